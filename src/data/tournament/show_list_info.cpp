/*
 * Fills a tournament's lobby look from a JSON record; no column is read as optional, so the
 * defaults in the struct serve objects made without a record.
 */
#include "data/tournament/show_list_info.h"

#include "data/fields.h"

namespace Corvane::DataPool {

ShowListInfo::ShowListInfo(const Json& data) {
    const Fields fields(data);
    fields.Read("top_type", IsTopType);
    fields.Read("font_color", FontColor);
    fields.Read("bg_img", BGImg);
    fields.Read("off_info_img", OffInfoImg);
    fields.Read("table_img", TableImg);
    fields.Read("tabset_type", TabSetType);
    fields.Read("tabset_id", TabSetID);
    fields.Read("mtt_popup_link", LinkID);
    fields.Read("is_personal", IsPersonal);
}

}  // namespace Corvane::DataPool
