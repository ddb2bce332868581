#pragma once

#include "data/tournament/show_list_info.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// One tab of the tournament lobby.
struct TABSetListInfo {
    explicit TABSetListInfo(const Json& data);

    bool IsOnlyVisibleOnChip() const { return TabSetShowType == NetCommon::TABSET_IS_SHOW_TYPE::chip_show; }
    bool IsOnlyVisibleOnGold() const { return TabSetShowType == NetCommon::TABSET_IS_SHOW_TYPE::gold_show; }
    /// Whether the tab belongs to this edition.
    bool CheckSkinSetID() const;

    uint16_t TabSetID = 0;
    uint16_t OrderSeq = 0;
    QString TABSetImg;
    NetCommon::TABSET_IS_SHOW_TYPE TabSetShowType{};
    uint16_t SkinSetID = 0;
};

/// The look of the tournament lobby as the server defines it: tabs, show entries and links.
class TournamentTemplateInfo : public VantorSingleton<TournamentTemplateInfo> {
public:
    /// Replaces the template, and has its pictures fetched ahead of the rows that show them.
    void SetData(const Json& data);

    /// In the order of the tab bar.
    std::vector<TABSetListInfo> TabSetList() const;
    bool IsExistTabSetListInfo() const;
    QString GetTournamentLinkInfo(const QString& id) const;
    /// The default entry for an unknown id.
    ShowListInfo GetTournamentShowListInfo(const QString& showID) const;
    std::optional<TABSetListInfo> GetTournamentTabSetListInfo(const QString& tabSetID) const;

    Event<> OnUpdateTemplateInfo;

private:
    void PrefetchPictures() const;

    OrderedMap<QString, QString> linkInfos_;
    OrderedMap<QString, ShowListInfo> showList_;
    OrderedMap<QString, TABSetListInfo> tabSetList_;
};

}  // namespace Corvane::DataPool
