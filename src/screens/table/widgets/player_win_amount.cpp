/*
 * Shows a won amount that rises over a seat and clears itself after a short stay. Starting an
 * amount first completes the one still running, then stores number and text, shifts the label onto
 * the canvas and animates it. The stored number lets the text be rebuilt when the player switches
 * the unit.
 */
#include "screens/table/widgets/player_win_amount.h"

#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/application.h"
#include "engine/stage.h"
#include "foundation/debug.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

constexpr double kRiseTime = 0.25;
constexpr double kShownTime = 1.5;

}  // namespace

void PlayerWinAmount::Awake() {
    Application::Instance().OnPause.Add(this, [this](bool paused) {
        if (paused) tween_.Kill();
    });
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(this, [this](auto type, const QString&) {
        if (type == CommonDefine::GameSettingType::ViewBBUnit) FollowUnit();
    });
}

void PlayerWinAmount::WinAmountAni(int64_t amount, Action onDone) {
    WinAmountAni(amount, CommonUtil::ConvertChipToString(amount, false, true, true), std::move(onDone));
}

void PlayerWinAmount::WinAmountAni(int64_t amount, const QString& text, Action onDone) {
    // A second pot may arrive while the first is still shown; whoever waits for that one must not wait for ever.
    tween_.Complete();
    amount_ = amount;
    winAmount = text;
    offsetY = 0;
    KeepOnScreen();
    tween_ = Animate()
                 .Sequence()
                 .Append(Animate(this).Number("offsetY", -rise, kRiseTime).SetEase(Ease::OutQuart))
                 .AppendInterval(kShownTime)
                 .OnComplete([this, onDone] {
                     // Clearing comes first, since onDone may start the next amount, which a later
                     // Clear would wipe out.
                     Clear();
                     if (onDone) onDone();
                 });
}

void PlayerWinAmount::Clear() {
    tween_.Kill();
    amount_ = 0;
    winAmount = {};
}

// Measures the item on the canvas and sets offsetX in the item's own units. With 20 canvas units
// hanging over the left edge, and an item 50 wide that covers 100 on the canvas, offsetX is 20 *
// 50 / 100 = 10.
void PlayerWinAmount::KeepOnScreen() {
    const QRectF place = mapRectToItem(Stage::Instance().Canvas(), boundingRect());
    const double right = Stage::kCanvasSize.width();
    Debug::LogFormat("{0} {1} {2} {3}", place.center().x(), place.width() / 2, 0, right);
    const double shift = std::max(0.0, -place.left()) - std::max(0.0, place.right() - right);
    offsetX = place.width() > 0 ? shift * width() / place.width() : 0;
}

void PlayerWinAmount::FollowUnit() {
    // An amount_ of 0 means that nothing is shown, so a unit change cannot bring back an old
    // label.
    if (amount_ <= 0 || !TableFocus::Current().IsGameTypeHoldem()) return;
    const auto& model = HoldemDataManager::Instance();
    winAmount = CommonUtil::ConvertChipToString(amount_, model.BigBlind, true, model.IsTournamentChannel());
}

}  // namespace Corvane
