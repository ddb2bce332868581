/*
 * Mails a hand's report as an attached HTML page. A click checks the address, writes the page into
 * a temporary folder and starts the send, and success and failure alike end in ShowResult. Init
 * has to come first, because value() throws while no hand is set.
 */
#include "screens/history/popup_hand_email.h"

#include <QTemporaryDir>

#include "data/player/membership_info.h"
#include "foundation/debug.h"
#include "foundation/send_email.h"
#include "foundation/terms.h"
#include "foundation/utilities.h"
#include "platform/files.h"
#include "screens/history/hand_report.h"

namespace Corvane {
namespace {

constexpr int kSentTerm = 59;
constexpr int kFailedTerm = 60;
constexpr double kResultTime = 2;
constexpr double kFadeTime = 0.25;

}  // namespace

void PopupHandEmail::Start() {
    accountEmail = DataPool::MembershipInfo::Instance().Email;
}

QString PopupHandEmail::UserEmail() const {
    return email().isEmpty() ? accountEmail() : email();
}

void PopupHandEmail::OnSendClicked() {
    if (!CommonUtil::IsValidEmail(UserEmail())) return ShowResult(false);

    const DetailHandInfo& hand = detailHandInfo_.value();
    const auto folder = std::make_shared<QTemporaryDir>();
    const QString path = folder->filePath("hand-report.html");
    // The report is only a fragment, and the file is written as UTF-8, so the page must declare
    // that for names outside ASCII to read properly.
    const QString page = "<!DOCTYPE html><meta charset='utf-8'>" + HandReport::CreateBody(hand);
    // The folder is tested first, so nothing is written when it could not be created.
    if (!folder->isValid() || !Files::WriteAtomically(path, page.toUtf8())) return ShowResult(false);

    // A failure shown just before may still be fading, and its completion would set canSend back
    // to true in the middle of this send.
    fade_.Kill();
    resultLine()->setOpacity(0);
    canSend = false;
    // The report's folder lasts as long as the send.
    const auto finish = [this, folder](const SmtpResult& completion) { OnSendCompleted(completion); };
    const QString body = Format(CommonUtil::GetTranslation("History/MailBody"), hand.HandId());
    SendEmail::SendEmailAsync({}, UserEmail(), hand.HandId(), body, WhileAlive(finish), path);
}

void PopupHandEmail::OnSendCompleted(const SmtpResult& completion) {
    if (!completion.IsSent()) Debug::Log("OnSendCompleted : " + completion.error);
    // A cancelled send counts as a failure, even if it is reported as sent.
    ShowResult(completion.IsSent() && !completion.cancelled);
}

void PopupHandEmail::ShowResult(bool success) {
    succeeded = success;
    result = success ? Format(CommonUtil::GetTranslationCommon(kSentTerm), UserEmail())
                     : CommonUtil::GetTranslationCommon(kFailedTerm);
    fade_.Kill();
    resultLine()->setOpacity(1);
    // The message stays for kResultTime and then fades. Only after that does the popup close, or
    // allow another try if the send failed.
    fade_ = Animate(resultLine).Fade(0, kFadeTime).SetDelay(kResultTime).OnComplete([this, success] {
        if (success) return Hide();
        canSend = true;
    });
}

}  // namespace Corvane
