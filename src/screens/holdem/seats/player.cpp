/*
 * Turns the model's record of one seat into the texts and flags that the seat's view shows. Set
 * binds the view to a seat and enables it; OnEnable subscribes to the model and fills in the
 * current state, and from then on each event refreshes the part it concerns. Handlers look the
 * record up again by seat number and do nothing when there is none. The turn markers are driven by
 * the methods in player_turn.cpp, which OnEnable and OnDisable also call.
 */
#include "screens/holdem/seats/player.h"

#include <QLocale>

#include "data/server_info.h"
#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/application.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/turn_markers.h"
#include "screens/table/chat/chat_macro.h"
#include "screens/table/widgets/player_win_amount.h"
#include "tables/holdem/holdem_data_manager.h"
#include "ui/widgets/avatar.h"

namespace Corvane::Holdem {

using namespace GameDefine;

namespace {

/// A flag is the country's code, written in regional indicator letters.
QString FlagOf(const QString& countryCode) {
    const QString code = countryCode.toUpper();
    // A code that is not two characters long, or that Qt does not know, gives no flag.
    if (code.size() != 2 || QLocale::codeToTerritory(code) == QLocale::AnyTerritory) return {};
    constexpr char32_t kIndicatorA = 0x1F1E6;
    // For "KR", K is 10 and R is 17 past A, which gives U+1F1F0 and U+1F1F7; together they are
    // drawn as one flag.
    const char32_t letters[] = {kIndicatorA + code[0].unicode() - u'A', kIndicatorA + code[1].unicode() - u'A'};
    return QString::fromUcs4(letters, 2);
}

}  // namespace

// These children have to exist in the view, as later calls use the pointers without a null test.
void Player::Awake() {
    turnGauge_ = findChild<TurnGauge*>();
    shotClock_ = findChild<ShotClock*>();
    chatMacro_ = findChild<ChatMacro*>();
    playerWinAmount_ = findChild<PlayerWinAmount*>();
}

PlayerInfoPtr Player::Info() const {
    return HoldemDataManager::Instance().GetPlayerInfo(seatNum_);
}

bool Player::IsMySeat() const {
    return seatNum_ == HoldemDataManager::Instance().MySeatNum;
}

void Player::Set(const PlayerInfo& info, const SeatInfo& place) {
    // Hiding first ends the subscriptions made for the old seat. The new seat number must be in
    // place before the view is shown again, because OnEnable reads the record through it.
    SetActive(false);
    seatNum_ = info.SeatNum;
    mine = place.mine;
    leftPlayer = place.leftSide;
    Debug::LogFormat("PlayerName : {0}", info.Name);
    playerName = info.Name;
    flag = FlagOf(info.CountryCode);
    SetActive(true);
    findChild<Avatar*>()->SetAvatar(info.AvatarID, info.UserKey);
}

void Player::OnEnable() {
    Subscribe();
    FollowTurns();
    // Has to come before Betting, which fills in the action and the fold that this clears.
    ResetHand();
    Betting();
    // With false, a view enabled after the end of a hand shows the final stack at once, with no
    // payout to wait for.
    UpdateChip(false);
    UpdateState();
    if (!HoldemDataManager::Instance().RecvEndGame) OnUpdateHandRank();
}

void Player::OnDisable() {
    HideTurnMarkers();
    winner = false;
    chatMacro_->Clear();
    playerWinAmount_->Clear();
}

// Called at each enable, since these subscriptions last only while the view is enabled.
void Player::Subscribe() {
    HoldemDataManager& model = HoldemDataManager::Instance();
    model.OnResetPlayerInfo.AddWhileEnabled(this, [this] {
        OnResetPlayerInfo();
        ResetHand();
        // The next hand may cut a payout short, above all one that a switch of tables has started late.
        UpdateChip(true);
        if (!IsMySeat() || !HoldemDataManager::Instance().IsHandMaxChipLimit()) return;
        // Replaces the text that UpdateChip has just written, so the player's own seat shows the
        // limit instead of the larger stack.
        chip = CommonUtil::ConvertChipToString(DataPool::ServerInfo::Instance().HandMaxChipLimit);
    });
    model.OnUpdatePlayerInfo.AddWhileEnabled(this, [this] {
        if (const PlayerInfoPtr info = Info()) {
            Debug::LogFormat("PlayerChip OnUpdatePlayerInfo {0} {1}", seatNum_, info->Chips);
        }
        UpdateChip(true);
        UpdateState();
    });
    model.OnUpdatePlayerState.AddWhileEnabled(this, &Player::OnUpdatePlayerState);
    model.OnUpdateHandRank.AddWhileEnabled(this, &Player::OnUpdateHandRank);
    model.OnUpdateOddsInfo.AddWhileEnabled(this, &Player::OnUpdateOddsInfo);
    model.OnUpdateBettingInfo.AddWhileEnabled(this, &Player::OnAction);
    model.OnPlayerAllIn.AddWhileEnabled(this, &Player::OnAction);
    model.OnResetBet.AddWhileEnabled(this, [this](const PlayerInfoPtr& info) {
        if (info->SeatNum == seatNum_) Betting();
    });
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.AddWhileEnabled(
        this, [this](CommonDefine::GameSettingType type, const QString&) {
            if (type == CommonDefine::GameSettingType::ViewBBUnit) UpdateChip(true);
        });
    Application::Instance().OnPause.AddWhileEnabled(this, [this](bool paused) {
        if (paused) ResetHand();
    });
}

void Player::ResetHand() {
    Debug::Log("PlayerHandRanking Reset");
    betEffect = QString();
    handRank = QString();
    odds = QString();
    folded = false;
}

void Player::OnResetPlayerInfo() {
    Debug::Log("Player OnResetPlayerInfo");
    winner = false;
    if (IsMySeat() && HoldemDataManager::Instance().IsHandMaxChipLimit()) Q_EMIT exceededMaxAmount();
}

// Serves both betting updates and all-ins. The events reach every seat's view, so each one picks
// out its own.
void Player::OnAction(const PlayerInfoPtr& info) {
    if (info->SeatNum != seatNum_) return;
    if (info->Bet == Bet::Check) CommonUtil::PlaySound(CommonDefine::Sound::Check);
    Betting();
    UpdateChip(true);
}

void Player::Betting() {
    const PlayerInfoPtr info = Info();
    if (!info) return;
    Debug::LogFormat("Betting : {0}", info->Bet);
    // Values of Bet that come after Fold are not shown as actions.
    betEffect = info->Bet == Bet::None || info->Bet > Bet::Fold ? QString() : EnumName(info->Bet);
    folded = info->Folded;
    Debug::LogFormat("PlayerHandRanking Betting {0} {1} {2}", seatNum_, info->Bet, handRank());
    if (IsMySeat() && info->Bet == Bet::Fold) handRank = QString();
}

void Player::UpdateChip(bool ignoreRecvEndGame) {
    const PlayerInfoPtr info = Info();
    if (!info) return;
    const bool recvEndGame = HoldemDataManager::Instance().RecvEndGame;
    Debug::LogFormat("PlayerChip UpdateChip {0} {1} {2} {3} {4}", seatNum_, ignoreRecvEndGame, recvEndGame, info->Chips,
                     info->FinalChips);
    // FinalChips is used only when the hand has ended and the caller passes false; with true the
    // text is Chips even then.
    chip = TableAmountText(ignoreRecvEndGame || !recvEndGame ? info->Chips : info->FinalChips);
}

// Changes the text alone, not the record, so the next UpdateChip overwrites it.
void Player::ReturnChips(int64_t chips) {
    Debug::LogFormat("PlayerChip ReturnChips {0} {1}", seatNum_, chips);
    chip = TableAmountText(chips);
}

void Player::UpdateState() {
    const PlayerInfoPtr info = Info();
    if (!info) return;
    // Being away goes before waiting when both are true.
    userState = info->Away ? "InGame/53" : info->PlayState == PlayState::Waiting ? "InGame/55" : "";
    disconnected = info->Disconnected;
}

void Player::OnUpdatePlayerState(SeatNum seatNum, bool addChips) {
    if (seatNum != seatNum_) return;
    Debug::LogFormat("PlayerChip OnUpdatePlayerState {0} {1}", seatNum, addChips);
    if (addChips) Q_EMIT toppedUp();
    UpdateChip(true);
    UpdateState();
}

void Player::OnUpdateHandRank() {
    const PlayerInfoPtr info = Info();
    if (!info) return;
    Debug::LogFormat("PlayerHandRanking OnUpdateHandRank {0} {1}", seatNum_, info->HandRank);
    // Returning here keeps the text already shown; it is not cleared.
    if (info->HandRank.isEmpty() || info->Folded || info->HandCards.isEmpty()) return;
    if (HoldemDataManager::Instance().IsInGameOrder(seatNum_)) handRank = info->HandRank;
}

void Player::OnUpdateOddsInfo() {
    const PlayerInfoPtr info = Info();
    const bool isShowdown = HoldemDataManager::Instance().IsGameEndShowdown();
    // Odds belong to an all-in showdown only. A seat that fails the test keeps its old text until
    // ResetHand clears it.
    if (!isShowdown || !info || info->Folded || info->HandRank.isEmpty()) {
        return Debug::LogFormat("Calc OnUpdateOddsInfo {0} {1} {2}", isShowdown, !info, info && info->Folded);
    }
    Debug::LogFormat("Calc OnUpdateOddsInfo {0} {1} {2}", seatNum_, info->Odds.Best, info->Odds.Rate);
    bestOdds = info->Odds.Best;
    // Rate is a fraction: 0.253 is shown as "25%".
    odds = Format("{0:.0f}%", info->Odds.Rate * 100);
}

void Player::WinAmountAni(int64_t winAmount, Action completeCallback) {
    playerWinAmount_->WinAmountAni(winAmount, TableAmountText(winAmount, true), [this, completeCallback] {
        // The caller's step runs before the stack is refreshed, so changes it makes to the record
        // are included. The callback may be empty.
        if (completeCallback) completeCallback();
        UpdateChip(true);
        if (IsMySeat()) HoldemDataManager::Instance().UpdateMyChip();
    });
}

void Player::ShowMacro(ChatID id) {
    chatMacro_->Show(id);
}

}  // namespace Corvane::Holdem
