/*
 * Turns the table's events into sounds, popups and the scene's properties, and runs the ways out
 * of the table. Leaving is a chain of requests and replies: the bets are taken back if there are
 * any, then the table is left, then the channel, and last a tournament is entered if the player
 * accepted one. clickExit_ and tournamentEnterID_ carry the player's intention from one reply to
 * the next, while the model holds an exit that is booked for the hand's end.
 */
#include "screens/baccarat/baccarat_main.h"

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/application.h"
#include "engine/popup_manager.h"
#include "engine/random.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "screens/baccarat/baccarat_cheat.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/betting/place_bet.h"

namespace Corvane::Baccarat {
namespace {

using namespace CommonUtil;
using CommonDefine::Sound;
using NetEvent::GTOC;

constexpr char kScoreBoard[] = "PopupInGameScoreBoard";

constexpr int kKickedTerm = 30;
constexpr int kApologyTerm = 161;
constexpr int kLeaveTerm = 33;
constexpr int kStayTerm = 100;
constexpr int kTournamentStartsTerm = 104;
constexpr int kLaterTerm = 105;
constexpr int kEnterTerm = 106;
constexpr int kBetsResetTerm = 107;

bool CoinToss() {
    return Random::Range(0, 2) == 0;
}

void CountObservers() {
    GameManager::Instance().UpdateOberserverCount(Model().CurrentSitDownPlayer());
}

void SendLeave() {
    LOBBY::LeaveTable::Instance().Send(GameManager::Instance().TID());
}

}  // namespace

void BaccaratMain::Awake() {
    GameMain::Awake();
    // Before any view starts, since the location chooses the server clock that they read.
    DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Game);
    grade = Model().Grade();
    isDeveloper = Application::Instance().isDeveloper;
}

void BaccaratMain::Start() {
    HideLoading();
    Model().OnChangeGameState.Add(this, &BaccaratMain::OnChangeGameState);
    Model().OnUpdateCardLeft.Add(this, &BaccaratMain::OnUpdateCardLeft);
    // Second half of the automatic play: PlayByItself sends the bet, and once the model reports it
    // for the player's own seat, it is completed here.
    Model().OnBetting.Add(this, [this](SeatNum seat, BetType, int64_t, int64_t) {
        if (autoPlay && seat == Model().MySeatNum()) GAME::BACCARAT::BetComplete::Instance().Send();
    });
    VantorCallback& lobby = SequenceLobby::Instance().Callback();
    lobby.AddCallback("OnLeaveChannel", this, &BaccaratMain::OnLeaveChannel);
    lobby.AddCallback("OnWaitMoveTable", this, &BaccaratMain::OnWaitMoveTable);
    VantorCallback& game = SequenceGame::Instance().Callback();
    game.AddCallback("OnLeaveTable", this, &BaccaratMain::OnLeaveTable);
    game.AddCallback("OnTournamentNotiStart", this, &BaccaratMain::OnTournamentNotiStart);
    // Going back opens the menu only when no popup is visible, so the menu is not stacked on top
    // of another one.
    Application::Instance().OnBack.Add(this, [this] {
        if (PopupManager::Instance().VisiblePopups().isEmpty()) OnClickMenu();
    });

    betInfo = ConvertChipToString(Model().MainMinBet) + '/' + ConvertChipToString(Model().MainMaxBet);
    OnUpdateCardLeft();
    CountObservers();
}

void BaccaratMain::OnDestroy() {
    // Popups outlive a scene, but these two make no sense without their table.
    HidePopup(kScoreBoard);
    HidePopup("PopupInGameChipSelection");
    GameMain::OnDestroy();
}

// ---- Events of the table

void BaccaratMain::OnNotiGame(GTOC gtoc, const Json& pack) {
    // The scene reacts first and the views follow. They subscribe by the name of the enum value,
    // as the timer does with "BCR_TIME_BET_END".
    React(gtoc, pack);
    Callback().RaiseCallback(EnumName(gtoc), pack);
}

void BaccaratMain::React(GTOC gtoc, const Json& pack) {
    switch (gtoc) {
        case GTOC::ADD_PLAYER:
        case GTOC::REMOVE_PLAYER:
            PlaySound(gtoc == GTOC::ADD_PLAYER ? Sound::SitDown : Sound::StandUp);
            // Sitting down and standing up also change the number of seated players, from which
            // the observers are counted.
            [[fallthrough]];
        case GTOC::ADD_MEMBER:
        case GTOC::REMOVE_MEMBER: CountObservers(); break;
        case GTOC::RELEASE_TABLE: LeaveOrBook(); break;
        case GTOC::INGAME_KICK:
            ShowPopupOneButton(GetTranslationInGame(kKickedTerm) + '\n' + GetTranslationCommon(kApologyTerm));
            break;
        case GTOC::BCR_BET_RESET:
            // The seat is compared first, so another player's reset leaves the flag waiting for
            // the player's own. The exchange clears it, so a later reset from the bet button does
            // not leave the table.
            if (Fields(pack).Get<SeatNum>("seatNum") == Model().MySeatNum() && std::exchange(clickExit_, false)) {
                SendLeave();
            }
            break;
        case GTOC::BCR_END_GAME:
            if (!Model().BookExit()) break;
            // Must come before OnClickExit. With the booking still set and the table not yet free
            // to leave, that call would count as a second tap and cancel the exit.
            Model().SetBookExit(false);
            OnClickExit();
            break;
        case GTOC::BCR_TIME_BET_START:
            if (DataPool::GameSettingInfo::Instance().IsBaccaratAutoOpen()) OnClickMiniBoard();
            PlaySound(CoinToss() ? Sound::BetPlease : Sound::PlaceYourBets);
            break;
        case GTOC::BCR_TIME_BET_END: OnBetEnd(pack); break;
        // The score board may have opened by itself when betting started; it makes way for the
        // cards.
        case GTOC::BCR_DEAL_CARD_MAIN: HidePopup(kScoreBoard); break;
        default: break;
    }
}

void BaccaratMain::OnBetEnd(const Json& pack) {
    if (Fields(pack).GetOr<bool>("bReset")) ShowToast(GetTranslationInGame(kBetsResetTerm));
    // The bets were not given back in time, so the waiting exit becomes a booking, which
    // BCR_END_GAME carries out. Clearing the flag also keeps a late reset from sending the leave.
    if (!std::exchange(clickExit_, false)) return;
    // Too late to take the bets back: the player sees the hand out.
    HideLoading();
    Model().SetBookExit(true);
}

void BaccaratMain::OnChangeGameState(Phase state) {
    // Both notices are set from the shoe's state at the hand's end and stay until betting opens
    // again.
    if (state == Phase::BCR_EndGame) {
        isLastHand = Model().ShoeState == GameDefine::BCR_SHOE_STATE::LAST_HAND;
        isShuffling = Model().ShoeState == GameDefine::BCR_SHOE_STATE::RESET;
    } else if (state == Phase::BCR_BetStart) {
        isLastHand = false;
        isShuffling = false;
        if (autoPlay && Model().IsSitTable()) PlayByItself();
    }
}

void BaccaratMain::OnUpdateCardLeft() {
    using GameDefine::BACCARAT_TOTAL_CARD;
    // The model counts the cards that remain while the text counts those dealt, so a full shoe
    // shows 0 first.
    cardLeft = Format("{0}/{1}", BACCARAT_TOTAL_CARD - Model().CardLeft(), BACCARAT_TOTAL_CARD);
}

void BaccaratMain::PlayByItself() {
    // Repeats the last main bet, cut to the chips in hand: after a bet of 5,000 with 3,000 left,
    // it stakes 3,000. Without a previous bet it stakes the selected chip.
    const int64_t previous = Model().PrevMainBetAmount();
    PlaceBet(CoinToss() ? BetType::main_player : BetType::main_banker,
             previous > 0 ? std::min(previous, Model().MyGameChip()) : Model().SelectedBetChip());
}

// ---- Buttons

void BaccaratMain::OnClickMenu() {
    Popup* menu = ShowPopup("PopupInGameMenu");
    // One button both leaves and takes a booking back, so its label depends on the booking at the
    // time the menu opens.
    menu->SetButtonLabel(1, GetTranslationInGame(Model().BookExit() ? kStayTerm : kLeaveTerm));
    menu->SetButtonAction(0, [menu] {
        menu->Hide();
        ShowPopup("PopupSetting");
    });
    // This action needs the scene, which the popup can outlive, hence WhileAlive. The other two
    // capture only the menu.
    menu->SetButtonAction(1, WhileAlive([this, menu] {
                              menu->Hide();
                              OnClickExit();
                          }));
    menu->SetButtonLabel(2, GetTranslation("Table/Move"));
    menu->SetPicture(2, "move");
    menu->SetButtonAction(2, [menu] {
        menu->Hide();
        ShowLoading();
        LOBBY::WaitMoveTable::Instance().Send(GameManager::Instance().CID());
    });
}

void BaccaratMain::OnClickMiniBoard() {
    if (!GetVisiblePopup(kScoreBoard)) ShowPopup(kScoreBoard);
}

void BaccaratMain::OnClickChat() {
    ShowPopup("PopupInGameChat");
}

void BaccaratMain::OnClickCheat() {
    // Without a panel in the scene the tap does nothing.
    if (auto* panel = SceneInstance<BaccaratCheat>::Instance()) panel->SetActive(!panel->isVisible());
}

// ---- Leaving

void BaccaratMain::OnClickExit() {
    // A tap cancels a booked exit only while the table cannot be left and no tournament waits. If
    // the player accepts a tournament with an exit already booked, the id is set, so the booking
    // stays instead of being cancelled.
    const bool takesBack = Model().BookExit() && !Model().IsEnableLeaveTable() && tournamentEnterID_ == 0;
    takesBack ? Model().SetBookExit(false) : LeaveOrBook();
}

void BaccaratMain::LeaveOrBook() {
    // There are three outcomes. A player who is not free to leave gets a booking, one without bets
    // leaves at once, and one with bets asks for them back and leaves when BCR_BET_RESET arrives
    // for the own seat.
    if (!Model().IsEnableLeaveTable()) return Model().SetBookExit(true);
    ShowLoading();
    if (!Model().IsDidBet()) return SendLeave();
    clickExit_ = true;
    GAME::BACCARAT::BetReset::Instance().Send();
}

void BaccaratMain::OnLeaveTable() {
    LOBBY::LeaveChannel::Instance().Send(GameManager::Instance().CID());
    // With a tournament waiting the game stays loaded, because OnLeaveChannel still has to send
    // the entry.
    if (tournamentEnterID_ == 0) GameManager::Instance().UnLoadGame();
}

void BaccaratMain::OnLeaveChannel() {
    // Taking the id also zeroes it, so a repeated reply cannot enter the tournament twice. Zero
    // means a plain exit, for which OnLeaveTable has already unloaded the game.
    const uint32_t mttID = std::exchange(tournamentEnterID_, 0);
    if (mttID == 0) return;
    TOURNAMENT::TournamentEnter::Instance().Send(mttID, DataPool::ChannelInfo::Instance().GetMTTReEntrySeq(mttID));
}

// The server moves the player. The other table's snapshot follows the join, and the views, which know only the table
// they started with, start again from it in a scene of their own.
void BaccaratMain::OnWaitMoveTable(const Json& success) {
    // A refused move only takes away the loading screen that the menu's button put up; the player
    // stays at this table.
    if (!ConvertTo<bool>(success)) return HideLoading();
    GameManager::Instance().ReloadGame(false);
}

void BaccaratMain::OnTournamentNotiStart(const Json& id) {
    const auto mttID = ConvertTo<uint32_t>(id);
    const QString title = DataPool::ChannelInfo::Instance().GetMTTTitle(mttID);
    ShowPopupTwoButton(Format(GetTranslationInGame(kTournamentStartsTerm), title), GetTranslationInGame(kLaterTerm),
                       GetTranslationInGame(kEnterTerm), {}, WhileAlive([this, mttID] {
                           // Stored before OnClickExit, which reads it to tell this exit from a
                           // tap that takes a booking back.
                           tournamentEnterID_ = mttID;
                           OnClickExit();
                       }));
}

}  // namespace Corvane::Baccarat
