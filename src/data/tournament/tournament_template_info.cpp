#include "data/tournament/tournament_template_info.h"

#include "data/fields.h"
#include "data/img_download_manager.h"
#include "foundation/common_define.h"

namespace Corvane::DataPool {
namespace {

/// The key is required, but whatever is no list counts as an empty one.
const Json& ListOrNone(const Json& data, const char* key) {
    static const Json kNone = Json::array();
    const Json& value = data.at(key);
    return value.is_array() ? value : kNone;
}

}  // namespace

TABSetListInfo::TABSetListInfo(const Json& data) {
    const Fields fields(data);
    fields.Read("tabset_id", TabSetID);
    fields.Read("order_seq", OrderSeq);
    fields.Read("tabset_img", TABSetImg);
    fields.Read("is_show", TabSetShowType);
    fields.Read("skin_set_id", SkinSetID);
}

bool TABSetListInfo::CheckSkinSetID() const {
    return std::ranges::count(CommonDefine::AppSkinSetID, SkinSetID) > 0;
}

void TournamentTemplateInfo::SetData(const Json& data) {
    linkInfos_.Clear();
    showList_.Clear();
    tabSetList_.Clear();

    for (const Json& entry : ListOrNone(data, "list")) {
        const auto id = Fields(entry).GetOr<QString>("id");
        const auto link = Fields(entry).GetOr<QString>("link");
        if (!id.isEmpty() && !link.isEmpty()) linkInfos_.Set(id, link);
    }
    for (const Json& entry : ListOrNone(data, "showList")) {
        showList_.Set(Fields(entry).Get<QString>("mtt_show_id"), ShowListInfo(entry));
    }
    for (const Json& entry : ListOrNone(data, "tabsetList")) {
        tabSetList_.Set(Fields(entry).Get<QString>("tabset_id"), TABSetListInfo(entry));
    }
    PrefetchPictures();
    OnUpdateTemplateInfo.Raise();
}

void TournamentTemplateInfo::PrefetchPictures() const {
    auto& pictures = ImgDownloadManager::Instance();
    for (const TABSetListInfo& tab : tabSetList_.Values()) {
        if (tab.TABSetImg.isEmpty()) continue;
        pictures.Download(ImgDownloadManager::Type::TournamentTab, QString::number(tab.TabSetID), tab.TABSetImg);
    }
    for (const auto picture : {&ShowListInfo::BGImg, &ShowListInfo::OffInfoImg, &ShowListInfo::TableImg}) {
        QStringList names;
        for (const ShowListInfo& show : showList_.Values()) names.append(show.*picture);
        names.removeDuplicates();
        for (const QString& name : names) pictures.Download(ImgDownloadManager::Type::Tournament, name, name);
    }
}

std::vector<TABSetListInfo> TournamentTemplateInfo::TabSetList() const {
    std::vector<TABSetListInfo> tabs = tabSetList_.ToList();
    std::ranges::stable_sort(tabs, {}, &TABSetListInfo::OrderSeq);
    return tabs;
}

bool TournamentTemplateInfo::IsExistTabSetListInfo() const {
    return !tabSetList_.empty();
}

QString TournamentTemplateInfo::GetTournamentLinkInfo(const QString& id) const {
    return linkInfos_.ValueOr(id);
}

ShowListInfo TournamentTemplateInfo::GetTournamentShowListInfo(const QString& showID) const {
    return showList_.ValueOr(showID);
}

std::optional<TABSetListInfo> TournamentTemplateInfo::GetTournamentTabSetListInfo(const QString& tabSetID) const {
    const TABSetListInfo* tab = tabSetList_.Find(tabSetID);
    return tab ? std::optional(*tab) : std::nullopt;
}

}  // namespace Corvane::DataPool
