/*
 * Shows server broadcasts in one overlay bar that is created with the first line to be shown. A
 * push is parsed by BroadcastLine::Read, then the bar is placed, shown and given its text; when
 * the text has passed, the bar is hidden. Each change of visibility is announced through
 * OnShowBroadcastNotice, and the position follows the player's location and the lobby's view.
 */
#include "screens/lobby/notices/broadcast_notice.h"

#include "data/player/my_info.h"
#include "engine/stage.h"
#include "foundation/convert.h"
#include "protocol/messages/common.h"

namespace Corvane {
namespace {

constexpr double GAP = 120;
constexpr double SPEED = 100;
constexpr double kOvershoot = 20;
constexpr double kDelay = 0.5;

}  // namespace

std::optional<BroadcastLine> BroadcastLine::Read(const Json& push) {
    const Json& data = Optional(push, "data");
    if (!data.contains("nType") || !data.contains("msg")) return {};
    const auto type = CommonUtil::ConvertTo<int32_t>(data.at("nType"));
    if (type == kHidden) return {};
    return BroadcastLine{type, CommonUtil::ConvertTo<QString>(data.at("msg")).simplified()};
}

// For a text 300 wide, the copy stands at 420 and the end lies at -(420 + 300 + 20) = -740, so
// both copies have left. That takes 7.4 seconds after the half-second delay.
void BroadcastNoticeItem::SetText(const QString& line) {
    move_.Kill();
    text = line;
    textX = 0;
    copyDistance = textWidth + GAP;
    const double end = -(copyDistance + textWidth + kOvershoot);
    move_ = Animate(this).Number("textX", end, SPEED).SetSpeedBased().SetEase(Ease::Linear).SetDelay(kDelay);
    move_.OnComplete([this] { OnComplete.Raise(); });
}

void BroadcastNotice::Awake() {
    COMMON::BroadcastNotice::Instance().AddRecvListener(this, &BroadcastNotice::OnBroadcastNotice);
    DataPool::MyInfo::Instance().OnLocationUpdate.Add(this, [this](CommonDefine::Location location) {
        SetPosition(location == CommonDefine::Location::Game ? Position::Game_Top : Position::Lobby_Center);
    });
}

void BroadcastNotice::OnBroadcastNotice(const Json& push) {
    const auto line = BroadcastLine::Read(push);
    if (!line) return;
    if (!item_) {
        Stage& stage = Stage::Instance();
        item_ = stage.Create<BroadcastNoticeItem>("BroadcastNoticeItemView", stage.OverlayLayer());
        item_->OnComplete.Add(this, [this] { SetShown(false); });
    }
    // A protected line runs to its end and newer lines are dropped meanwhile; any other line is
    // replaced at once.
    if (isShow_ && item_->Type == BroadcastLine::kProtected) return;
    // Positions set before the bar existed were only stored, so the stored one is applied now.
    SetPosition(currentPosition_);
    SetShown(true);
    item_->Type = line->type;
    item_->SetText(line->text);
}

void BroadcastNotice::SetPosition(Position position) {
    currentPosition_ = position;
    if (item_) item_->place = ToNumber(position);
}

// Needs item_ to exist: it is called only after the bar's creation or from the bar's own
// completion.
void BroadcastNotice::SetShown(bool shown) {
    isShow_ = shown;
    item_->SetActive(shown);
    OnShowBroadcastNotice.Raise(shown);
}

}  // namespace Corvane
