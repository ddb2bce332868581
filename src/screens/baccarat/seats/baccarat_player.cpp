/*
 * Shows one seat: who sits there, their marks and chips, and the offer to sit down while it is
 * free. Each seat hears the model's events for the whole table and looks up its own player by seat
 * number. SetUI refreshes everything when the occupant changes, while UpdateMarks and UpdateChip
 * cover smaller changes. After a win the chip manager calls ReturnChip and RoundWin, and winEffect
 * holds back the final figure until the animation ends.
 */
#include "screens/baccarat/seats/baccarat_player.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/table/chat/chat_macro.h"
#include "screens/table/chat/emote.h"
#include "screens/table/widgets/player_win_amount.h"
#include "tables/table_focus.h"

namespace Corvane::Baccarat {
namespace {

constexpr int kNotEnoughGoldTerm = 31;

}  // namespace

Player* Player::At(SeatNum seat) {
    // The cast is to a reference, so a spot that is not a Player throws std::bad_cast instead of
    // giving a null pointer.
    return &dynamic_cast<Player&>(*Spot(Format("seat{0}", ToNumber(seat))));
}

// Looked up on every call, as players come and go; null while the seat is empty.
PlayerInfo* Player::Info() const {
    return Model().PlayerInfos.Find(SeatNum(seatNum()));
}

void Player::Start() {
    BaccaratDataManager& model = Model();
    const auto onBets = [this](SeatNum seat) {
        if (seat == SeatNum(seatNum())) UpdateChip();
    };
    model.OnBetting.Add(this, [onBets](SeatNum seat, BetType, int64_t, int64_t) { onBets(seat); });
    model.OnResetBet.Add(this, onBets);
    model.OnAddPlayer.Add(this, &Player::OnSeatsChanged);
    model.OnRemovePlayer.Add(this, &Player::OnSeatsChanged);
    model.OnBetComplete.Add(this, &Player::UpdateMarks);
    model.OnBetPass.Add(this, &Player::UpdateMarks);
    model.OnUpdateBookExit.Add(this, &Player::UpdateMarks);
    model.OnChangeGameState.Add(this, [this](Phase state) {
        if (state == Phase::BCR_DealCardMain) UpdateMarks();
        // The hand's end brings the server's own figures.
        if (state == Phase::BCR_EndGame && !winEffect) UpdateChip();
    });
    SetUI();
}

void Player::OnSeatsChanged() {
    canSit = !Info() && !Model().IsSitTable();
    // A change at another seat can alter canSit here, but the rest is redone only when this seat
    // has been filled or emptied.
    if (isTaken == (Info() != nullptr)) return;
    findChild<PlayerWinAmount*>()->Clear();
    winEffect = false;
    SetUI();
    if (!isTaken) return;
    seatEffect = 0;
    Animate(this).Number("seatEffect", 1, 0.6);
}

void Player::SetUI() {
    const PlayerInfo* info = Info();
    isTaken = info != nullptr;
    canSit = !info && !Model().IsSitTable();
    isMine = info && info == Model().MyPlayerInfo();
    // In this order the avatar never asks for one player's photo under another's key.
    avatarID = -1;
    userKey = info ? info->UserKey : QString();
    if (info) avatarID = ToNumber(info->AvatarID);
    playerName = info ? info->Name : QString();
    UpdateMarks();
    UpdateChip();
}

void Player::UpdateMarks() {
    const PlayerInfo* info = Info();
    ready = info && info->Ready;
    pass = info && info->Pass;
    bookExit = isMine && Model().BookExit();
}

void Player::UpdateChip() {
    if (const PlayerInfo* info = Info()) chip = CommonUtil::ConvertChipToString(info->Chips);
}

void Player::ReturnChip() {
    // Chips already includes the winnings, which have not reached the player on screen yet. With
    // 1,500 in Chips and 300 won, the seat shows 1,200 until RoundWin has run.
    if (const PlayerInfo* info = Info())
        chip = CommonUtil::ConvertChipToString(CommonUtil::SubtractAmounts(info->Chips, info->TotalWinAmount));
}

void Player::RoundWin() {
    PlayerInfo* info = Info();
    if (!info) return;
    Debug::Log("RoundWin");
    winEffect = true;
    findChild<PlayerWinAmount*>()->WinAmountAni(info->TotalWinAmount, [this] {
        winEffect = false;
        UpdateChip();
    });
    // Reset only after the animation has been given the amount, or it would count up to nothing.
    info->ResetTotalWinAmount();
}

void Player::Say(GameDefine::ChatID id) {
    // Macro_Start itself is not a macro: only ids above it go to ChatMacro.
    id > GameDefine::ChatID::Macro_Start ? findChild<ChatMacro*>()->Show(id) : findChild<Emote*>()->Play(id);
}

void Player::OnClickSitDown() {
    const TableFocus& table = TableFocus::Current();
    const int64_t gold = DataPool::MyInfo::Instance().Gold();
    const int64_t buyIn = DataPool::ChannelInfo::Instance().GetChannelBuyin(table.CID());
    Debug::LogFormat("OnClickSitDown MyChip: {0} BuyInMin: {1}", gold, buyIn);
    // Gold equal to the buy-in is enough. The click just sends a request; the seat fills when the
    // model reports the new player.
    if (gold >= buyIn) return GAME::SitTable::Instance().Send(table.CID(), table.TID(), seatNum);
    CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationInGame(kNotEnoughGoldTerm));
}

}  // namespace Corvane::Baccarat
