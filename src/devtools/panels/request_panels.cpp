#include "devtools/panels/request_panels.h"

#include "data/catalog/in_app_product_info.h"
#include "engine/random.h"
#include "protocol/messages/game.h"
#include "protocol/messages/shop.h"
#include "rules/game_util.h"

namespace Corvane {

void DebugBillingTest::Start() {
    QStringList ids;
    for (const auto& [id, entry] : DataPool::InAppProductInfo::Instance().ShopDefines) ids.append(id);
    shopIDs = ids;
}

void DebugBillingTest::OnClickDebugBillingBtn() const {
    SHOP::DebugBilling::Instance().Send(shopIDs().value(shopID));
}

void BaccaratCheat::OnClickNumberBtn(const QString& rank) {
    const auto& suits = GameUtil::kSuitLetters;
    const char suit = suits.at(Random::Range(0, static_cast<int>(suits.size())));
    (inputPlayer ? playerCard_ : bankerCard_).append(rank + suit);
    ShowCards();
}

void BaccaratCheat::OnClickReset() {
    playerCard_.clear();
    bankerCard_.clear();
    ShowCards();
}

void BaccaratCheat::OnClickSendButton() {
    GAME::BACCARAT::Cheat::Instance().Send(playerCard_, bankerCard_);
    OnClickReset();
    Hide();
}

void BaccaratCheat::ShowCards() {
    playerData = playerCard_.join(' ');
    bankerData = bankerCard_.join(' ');
    inputPlayer = playerCard_.size() == bankerCard_.size();
    hasCards = !playerCard_.isEmpty();
}

}  // namespace Corvane
