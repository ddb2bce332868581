/*
 * Runs three independent entries of the in-game menu, each of which decides on waking whether it
 * is shown. The away and move entries read the shared Hold'em model and send requests to the
 * server, while the sound entry reads and writes a local setting. A move takes two steps: the
 * click sends the request, and the callback does the rest once the answer is in.
 */
#include "screens/table/popups/menu_entries.h"

#include "data/settings/game_setting_info.h"
#include "flow/game/game_manager.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "tables/game_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using GameDefine::GameState;
using GameDefine::PlayState;

HoldemDataManager& Model() {
    return HoldemDataManager::Instance();
}

bool IsHoldem() {
    return GameManager::Instance().IsGameTypeHoldem();
}

}  // namespace

void PopupInGameMenuAwayBtn::Awake() {
    if (!IsHoldem() || Model().IsSitGOTournamentChannel()) return SetActive(false);
    Model().OnChangePlayState.Add(this, &PopupInGameMenuAwayBtn::Relabel);
    Relabel();
    setEnabled(!Model().IsObserver());
}

void PopupInGameMenuAwayBtn::Relabel() {
    // A booked sit-out counts as being out, so the label changes at the click and not at the end
    // of the hand.
    const bool isOut = Model().MyPlayState() == PlayState::Away || Model().ReserveToAway;
    text = CommonUtil::GetTranslationInGame(isOut ? 61 : 35);
}

void PopupInGameMenuAwayBtn::OnClick() {
    HoldemDataManager& model = Model();
    const bool isAway = model.MyPlayState() == PlayState::Away;
    const bool inHand = model.GameState() >= GameState::NewRound && model.GameState() <= GameState::ShowWinCard;
    // Outside a hand the opposite of the present state is sent at once; otherwise the click only
    // changes the booking below.
    if (!inHand || !model.IsGamePlaying()) return GAME::HOLDEM::ResoveEmptyGame::Instance().Send(model.TID, !isAway);

    // A second click in the same hand takes the booking back. The play state itself does not
    // change here, hence the direct Relabel.
    model.ReserveToAway = !model.ReserveToAway;
    HoldemTableManager::Instance().SetReserverToAway(model.TID, model.ReserveToAway);
    Relabel();
}

void PopupInGameMenuMoveBtn::Awake() {
    if (!IsHoldem() || !Model().IsRingOmahaChannel()) return SetActive(false);
    SequenceLobby::Instance().Callback().AddCallback("OnWaitMoveTable", this, &PopupInGameMenuMoveBtn::OnWaitMoveTable);
    // Without a scene there are no round events, and the button keeps the state set by the call at
    // the end.
    if (GameMain* scene = GameManager::Instance().GameMain) {
        scene->Callback().AddCallback("NEW_ROUND", this, &PopupInGameMenuMoveBtn::OnNewRound);
        scene->Callback().AddCallback("END_GAME", this, [this] { setEnabled(true); });
    }
    OnNewRound();
}

void PopupInGameMenuMoveBtn::OnNewRound() {
    setEnabled(Model().IsEnableLeaveTable());
}

void PopupInGameMenuMoveBtn::OnClick() {
    CommonUtil::ShowLoading();
    LOBBY::WaitMoveTable::Instance().Send(Model().CID);
}

void PopupInGameMenuMoveBtn::OnWaitMoveTable(const Json& success) {
    if (!CommonUtil::ConvertTo<bool>(success)) return CommonUtil::HideLoading();

    // Copied before MoveTable, after which the model may describe another table; both calls below
    // need the old id.
    const QString tid = Model().TID;
    GameManager::Instance().MoveTable();
    // The new table takes this one's place in the switch bar.
    HoldemTableManager::Instance().OnHoldTable.Raise(tid, true, false);
    LOBBY::LeaveTable::Instance().Send(tid);
}

void PopupInGameMenuSoundEffectToggle::Awake() {
    SetActive(!IsHoldem());
    // Any level above 0 shows as on, but switching off and on again stores Default_Percent and not
    // the earlier level.
    isOn = DataPool::GameSettingInfo::Instance().SoundEffect() > 0;
}

void PopupInGameMenuSoundEffectToggle::OnValueChanged(bool on) {
    const QString level = on ? CommonDefine::Default_Percent : CommonDefine::Zero;
    isOn = on;
    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::SoundEffect, level);
    Debug::LogFormat("PopupInGameMenuSoundEffectToggle {0} {1}", on, level);
}

}  // namespace Corvane
