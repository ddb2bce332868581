#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// One page of the operator's notices. A notice's text and link are fetched when it is first opened.
class AnnounceInfo : public VantorSingleton<AnnounceInfo> {
public:
    struct Announce {
        bool IsTypeExist() const { return LinkType != 0; }
        /// Any other kind of link is a text to copy.
        bool IsTypeWeb() const { return LinkType == 1; }
        QString ToString() const;

        uint32_t ID = 0;
        QString Title;
        /// In local time.
        QDateTime RegTime;
        /// Above 0, its place on the home screen.
        uint16_t SortNum = 0;

        bool HasDetail = false;
        QString Content;
        uint16_t LinkType = 0;
        QString LinkAddr;
    };

    void SetAnnounceList(const Json& data);
    /// Completes a notice of the page, and opens it.
    void SetAnnounceDetail(const Json& data);

    std::vector<Announce> AnnounceHomeList() const;
    /// True while the notice's detail is still to be fetched, or there is no such notice.
    bool IsAnnounceContentsEmpty(uint32_t id, Announce& announce) const;

    std::vector<Announce> AnnounceList;
    int32_t currentPageIndex = -1;
    int32_t totalPageCount = 0;

    Event<> OnUpdateAnnounceList;
};

}  // namespace Corvane::DataPool
