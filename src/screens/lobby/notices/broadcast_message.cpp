/*
 * Shows broadcast lines in a bar that a screen places itself. A push is read into a line, Show
 * hands it to the marquee, and the marquee's onFinish leads to Hide.
 */
#include "screens/lobby/notices/broadcast_message.h"

#include "data/player/my_info.h"
#include "protocol/messages/common.h"
#include "screens/lobby/notices/broadcast_notice.h"

namespace Corvane {

void Marquee::SetMessageAndRun(const QString& value) {
    // Also cancels a Run still waiting from an earlier message, so only the latest one starts.
    Stop();
    if (!value.isEmpty()) message = value;
    Invoke("Run", 0.1, [this] { Run(); });
}

void Marquee::Run() {
    // The last copy has no gap after it: two copies of 300 with spacing 450 make 2 * 750 - 450 =
    // 1050, which takes 10.5 seconds at speed 100.
    const double contentWidth = times * (textWidth + spacing) - spacing;
    contentX = 0;
    run_ = Animate(this).Number("contentX", -contentWidth, speed).SetSpeedBased().SetEase(Ease::Linear).SetDelay(1);
    run_.OnComplete([this] { onFinish.Raise(); });
}

void Marquee::Stop() {
    CancelInvoke();
    run_.Kill();
}

void BroadcastMessage::Start() {
    COMMON::BroadcastNotice::Instance().AddRecvListener(this, &BroadcastMessage::OnBroadcastNotice);
    marquee()->onFinish.Add(this, &BroadcastMessage::OnMarqueeFinished);
    SetMode(!DataPool::MyInfo::Instance().IsInGame());
}

void BroadcastMessage::OnBroadcastNotice(const Json& push) {
    if (const auto line = BroadcastLine::Read(push)) Show(line->text, true);
}

void BroadcastMessage::Show(const QString& message, bool withCallback) {
    // Drops a pending Hide, which would otherwise take the new line away.
    CancelInvoke();
    isShown = true;
    marquee()->SetMessageAndRun(message);
    if (withCallback) onShow.Raise();
}

void BroadcastMessage::OnMarqueeFinished() {
    Debug::Log("OnMarqueeFinished");
    Hide(true);
}

void BroadcastMessage::Hide(bool withCallback) {
    Invoke("Hide", 1, [this, withCallback] {
        isShown = false;
        if (withCallback) onHide.Raise();
    });
}

void BroadcastMessage::SetMode(bool home) {
    isHomeMode = home;
    // Restarts the line on show from its beginning; the empty text keeps the message, and onShow
    // is not raised again.
    if (isShown) Show({}, false);
}

}  // namespace Corvane
