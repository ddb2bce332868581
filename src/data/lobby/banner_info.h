#pragma once

#include <vector>

#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The home and lobby banners. The list only grows, and a banner stays as it was first seen.
class BannerInfo : public VantorSingleton<BannerInfo> {
public:
    struct Banner {
        explicit Banner(const Json& entry);
        bool operator==(const Banner& other) const { return BID == other.BID; }

        uint32_t BID;
        uint32_t Link_Type;
        QString Link_Addr;
        QString Img_Home;
        QString Img_Lobby;
        uint16_t SortNum;
    };

    /// Adds the banners that are new, and starts fetching their pictures.
    void SetBannerList(const Json& list);
    void Dispose() { BannerInfos.clear(); }

    /// By SortNum.
    std::vector<Banner> BannerInfos;

    Event<> OnUpdateBannerList;
};

}  // namespace Corvane::DataPool
