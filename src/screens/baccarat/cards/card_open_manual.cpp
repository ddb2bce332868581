#include "screens/baccarat/cards/card_open_manual.h"

#include "data/fields.h"
#include "data/player/my_info.h"
#include "platform/preferences.h"
#include "protocol/messages/game.h"
#include "screens/baccarat/baccarat_main.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/cards/baccarat_card.h"

namespace Corvane::Baccarat {
namespace {

using AniState = CardOpenManual::AniState;

/// From here on the card falls over by itself.
constexpr double kCheckTime = 0.7;
constexpr double kSendInterval = 0.025;
/// Progress a second.
constexpr double kReplaySpeed = 0.7;
constexpr double kFinishSpeed = 1.1;
constexpr int Max_Guide_Show = 10;

struct Grip {
    /// Progress for each design pixel of drag, times 60: the same on any window and at any frame rate.
    double power;
    /// Degrees by which the pull leans away from straight up.
    double lean;
};

Grip GripOf(AniState state) {
    switch (state) {
        case AniState::VC: return {0.15, 0};
        case AniState::HL: return {0.22, 38};
        case AniState::HR: return {0.22, -38};
        default: return {0.18, 0};
    }
}

double ProgressPerPixel(AniState state) {
    return GripOf(state).power / 60;
}

QString GuideShowCntKey() {
    return CommonUtil::GetPlayerPrefsKey("GuideShowCnt");
}

}  // namespace

void CardOpenManual::Awake() {
    // Each card keeps its own count from here on, so the two cards of a squeeze both show the hint.
    guideShowCnt_ = Preferences::Instance().GetInt(GuideShowCntKey());
}

bool CardOpenManual::TakeGuide() {
    if (!isGuideShow_ || guideShowCnt_ >= Max_Guide_Show) return false;
    Preferences::Instance().SetInt(GuideShowCntKey(), ++guideShowCnt_);
    return true;
}

void CardOpenManual::Show(CardIdx cardIdx, const QString& code, bool isLeader, std::function<void(bool)> onComplete) {
    Debug::LogFormat("스퀴즈 {0} 카드 노출", cardIdx);
    cardIdx_ = cardIdx;
    onComplete_ = std::move(onComplete);
    isLeader_ = isLeader;
    isDone_ = false;
    horizon_ = true;
    isUpright = false;
    aniState_ = AniState::HC;
    curFrame_ = 0;
    card()->SetPictures(Card::GetCardSprite(code, true), GameCommon::CardBackName());
    card()->angle = kSideways;
    Pose();
    SetActive(true);
    Hub().AddCallbackWhileEnabled("BCR_CARD_MENUAL_OPEN", this, &CardOpenManual::OnCardManualOpen);
}

void CardOpenManual::Hide() {
    LoseControl();
    KillTweens(this);
    SetActive(false);
}

void CardOpenManual::LoseControl() {
    holding_.Stop();
    replaying_.Stop();
    queAni_.clear();
    isLeader_ = false;
    isTouchable = false;
    showButtons = false;
    showGuide = false;
}

void CardOpenManual::SqueezeStart() {
    if (!isLeader_) {
        // A card that has shown another player's squeeze offers its hint no more.
        isGuideShow_ = false;
        return;
    }
    isTouchable = true;
    showButtons = true;
    showGuide = TakeGuide();
    if (BaccaratMain::Instance()->autoPlay) OnClickOpen();
}

void CardOpenManual::Pose() {
    // The lifted edge keeps pace with the pointer.
    const double lift = std::min(curFrame_, kCheckTime) / ProgressPerPixel(aniState_);
    card()->SetPeel(GripOf(aniState_).lean, lift, std::max(curFrame_ - kCheckTime, 0.0) / (1 - kCheckTime));
}

void CardOpenManual::Send(bool isDone) const {
    GAME::BACCARAT::CardManualOpen::Instance().Send(cardIdx_, ToNumber(aniState_), static_cast<float>(curFrame_),
                                                    isDone);
}

// ---- The leader

void CardOpenManual::OnTouchBegan(double across, double y) {
    Debug::LogFormat("CardOpenManual 0 OnTouchBegan: {0} {1} {2}", cardIdx_, across, y);
    if (!isTouchable || holding_.IsRunning()) return;
    // The first touch chooses the grip for the whole squeeze.
    if (showButtons) {
        showButtons = false;
        showGuide = false;
        aniState_ = isUpright ? AniState::VC : across < 0.3 ? AniState::HL : across > 0.7 ? AniState::HR : AniState::HC;
        Debug::LogFormat("CardOpenManual 1 OnTouchBegan: {0} {1}", cardIdx_, aniState_);
        Send(false);
    }
    Debug::LogFormat("CardOpenManual 2 OnTouchBegan: {0} {1}", cardIdx_, aniState_);
    elapsedTime_ = 0;
    pointerY_ = followedY_ = y;
    holding_ = EveryFrame([this] { FollowPointer(); });
}

void CardOpenManual::FollowPointer() {
    const double rise = std::exchange(followedY_, pointerY_) - pointerY_;
    // A frame in which the pointer stood still is no move.
    if (rise == 0) return;
    Debug::LogFormat("CardOpenManual OnTouchMoved: {0} {1} {2}", cardIdx_, rise, curFrame_);
    curFrame_ = std::clamp(curFrame_ + rise * ProgressPerPixel(aniState_), 0.0, 1.0);
    Pose();
    elapsedTime_ += FrameLoop::DeltaTime();
    if (curFrame_ >= kCheckTime) {
        LoseControl();
        Send(true);
    } else if (elapsedTime_ > kSendInterval) {
        elapsedTime_ = 0;
        Send(false);
    }
}

void CardOpenManual::OnTouchEnded() {
    if (holding_.IsRunning()) FollowPointer();
    // That last stretch may have finished the card.
    if (!holding_.IsRunning()) return;
    holding_.Stop();
    Debug::LogFormat("CardOpenManual Ended: {0} {1}", cardIdx_, curFrame_);
    Send(false);
}

void CardOpenManual::OnClickOpen() {
    if (isDone_) return;
    showButtons = false;
    showGuide = false;
    GAME::BACCARAT::CardManualOpen::Instance().Send(cardIdx_, ToNumber(AniState::FLIP), 0, true);
}

void CardOpenManual::OnClickRotation() {
    horizon_ = !horizon_;
    GAME::BACCARAT::CardStandChange::Instance().Send(cardIdx_, horizon_);
}

// ---- What the server relays

void CardOpenManual::Stand(bool vertical) {
    Debug::LogFormat("CardOpenManual OnCardStandChange {0}", vertical);
    isUpright = vertical;
    aniState_ = vertical ? AniState::VC : AniState::HC;
    Animate(card()).Number("angle", vertical ? 0 : kSideways, 0.1);
    Pose();
}

void CardOpenManual::OnCardManualOpen(const Json& pack) {
    // A card that the server has finished plays on by itself at its own speed.
    Debug::LogFormat("CardOpenManual OnCardManualOpen {0} ani.speed {1}", cardIdx_, isDone_ ? kFinishSpeed : 0);
    const Fields info(pack.at("info"));
    // An index of 0 means every card.
    const auto cardIdx = info.GetOr<int32_t>("card_idx");
    Debug::LogFormat("CardOpenManual OnCardManualOpen CardIdx: {0} cardIdx {1}", cardIdx_, cardIdx);
    if (isDone_ || (cardIdx > 0 && cardIdx != ToNumber(cardIdx_))) return;

    const auto dir = info.Get<AniState>("dir");
    if (info.Get<bool>("isDone")) return Finish(dir);
    // The leader's own card is ahead of its echo.
    if (isLeader_ || curFrame_ >= kCheckTime) return;
    aniState_ = dir;
    queAni_.push_back(std::clamp(info.Get<double>("val"), 0.0, 1.0));
    if (!replaying_.IsRunning()) replaying_ = EveryFrame([this] { Replay(); });
}

void CardOpenManual::Replay() {
    // Steps come faster than frames can take one each, so what is left of a frame goes on to the next step.
    double reach = kReplaySpeed * FrameLoop::DeltaTime();
    while (!queAni_.empty() && std::abs(queAni_.front() - curFrame_) <= reach) {
        reach -= std::abs(queAni_.front() - curFrame_);
        curFrame_ = queAni_.front();
        queAni_.pop_front();
    }
    if (queAni_.empty()) {
        replaying_.Stop();
    } else {
        curFrame_ += std::copysign(reach, queAni_.front() - curFrame_);
    }
    Pose();
}

void CardOpenManual::Finish(AniState dir) {
    isDone_ = true;
    LoseControl();
    if (dir == AniState::FLIP) return Complete(true);
    const auto show = [this](double progress) {
        curFrame_ = progress;
        Pose();
    };
    Animate(this).Value(curFrame_, 1, (1 - curFrame_) / kFinishSpeed, show).OnComplete([this] { Complete(false); });
}

void CardOpenManual::Complete(bool flip) {
    Hide();
    std::exchange(onComplete_, {})(flip);
}

}  // namespace Corvane::Baccarat
