/*
 * Lists the shop ids once when the panel starts, and on a click sends the one at the chosen
 * position, or an empty id when that position is outside the list.
 */
#include "devtools/panels/request_panels.h"

#include "data/catalog/in_app_product_info.h"
#include "protocol/messages/shop.h"

namespace Corvane {

void DebugBillingTest::Start() {
    QStringList ids;
    for (const auto& [id, entry] : DataPool::InAppProductInfo::Instance().ShopDefines) ids.append(id);
    shopIDs = ids;
}

void DebugBillingTest::OnClickDebugBillingBtn() const {
    SHOP::DebugBilling::Instance().Send(shopIDs().value(shopID));
}

}  // namespace Corvane
