/*
 * Asks the server for one player's gold-table record and turns the reply into display texts. Start
 * sends the request for the key set by the opener, OnGoldProfile fills the properties or closes
 * the popup, and OnClickAddFriend sends a friend request only after a confirmation.
 */
#include "screens/table/popups/popup_in_game_gold_profile.h"

#include <QLocale>

#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "flow/social/friend_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/user.h"

namespace Corvane {

using namespace CommonUtil;

void PopupInGameGoldProfile::Start() {
    // Without a key there is nobody to ask about, so the popup closes before any loading sign
    // appears.
    if (userKey().isEmpty()) return Hide();
    ShowLoading();
    // The listener goes in before the request, so the reply cannot be missed.
    USER::GoldProfile::Instance().AddRecvListener(this, &PopupInGameGoldProfile::OnGoldProfile);
    USER::GoldProfile::Instance().Send(userKey);
}

void PopupInGameGoldProfile::OnGoldProfile(const Json& reply) {
    HideLoading();
    if (reply.contains("err")) return Hide();

    const Json profile = Embedded(reply.at("data").at("profile"));
    const Json info = Embedded(profile.at("info"));
    const auto total = ConvertTo<int64_t>(info.at("total"));
    const auto won = ConvertTo<uint32_t>(info.at("win"));
    gameState = Format(GetTranslation("Table/GamesPlayed"), QLocale(QLocale::English).toString(qint64(total)));
    winRate = Format("({0}%)", PercentOneDecimal(won, std::max<int64_t>(total, 0)));

    if (userKey() == DataPool::MyInfo::Instance().UserKey) {
        const auto result = ConvertTo<int64_t>(info.at("gold"));
        gold = ConvertChipToString(ConvertTo<int64_t>(profile.at("UserGold")));
        // Breaking even leaves the amount empty, and isLoss is set only below zero.
        goldAmount = result == 0 ? QString() : ConvertChipToString(result);
        isLoss = result < 0;
    } else {
        showAddFriend = true;
        canAddFriend = ConvertTo<bool>(profile.at("isPublicProfile")) && FriendManager::Instance().IsAddable(userKey);
    }
}

void PopupInGameGoldProfile::OnClickAddFriend() {
    ShowPopupTwoButton(GetTranslation("Table/AskFriend"), GetTranslationCommon("CANCEL"),
                       GetTranslationCommon("CONFIRM"), {}, WhileAlive([this] {
                           // Turned off before sending, so the popup does not go on offering the
                           // same request.
                           canAddFriend = false;
                           FRIEND::AddFriendAsk::Instance().Send(userKey);
                       }));
}

}  // namespace Corvane
