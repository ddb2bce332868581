/*
 * Collects an inquiry and mails it. Start and Reset fill the form, SetSending keeps canSubmit in
 * step with the text and the sending state, and OnClickSubmit checks the input before it goes to
 * SendEmailAsync. The answer arrives in OnSendCompleted, which either has the form cleared or
 * opens it for another try.
 */
#include "screens/account/inquiry/popup_inquiry.h"

#include <QFileInfo>

#include "data/client_info.h"
#include "data/player/membership_info.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/send_email.h"
#include "foundation/terms.h"
#include "foundation/utilities.h"
#include "platform/smtp.h"
#include "screens/account/pick_picture.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;
using CommonUtil::ShowToast;

constexpr int kBadAddressTerm = 60;
// Heads the first section of Body; the four terms after it head the other sections in order.
constexpr int kFirstHeadingTerm = 61;
constexpr std::array kCategoryTerms{66, 67, 68, 69};
constexpr int kNotSentTerm = 72;
constexpr int kNoPictureTerm = 73;
constexpr int kPictureTerm = 74;
constexpr int kSentTerm = 75;
constexpr int kPickerTitleTerm = 301;

}  // namespace

void PopupInquiry::Start() {
    QStringList names;
    for (const int term : kCategoryTerms) names.append(GetTranslationCommon(term));
    categories = names;
    Reset();
}

// Leaves a typed email as it is, so the next inquiry uses the same address.
void PopupInquiry::Reset() {
    placeholder = DataPool::MembershipInfo::Instance().Email;
    category = 0;
    context = QString();
    Attach({});
    SetSending(false);
}

void PopupInquiry::SetContext(const QString& text) {
    context = text;
    // The flag does not change; the call is for canSubmit, which depends on the text too.
    SetSending(sending_);
}

void PopupInquiry::SetSending(bool sending) {
    sending_ = sending;
    canSubmit = !sending && !context().trimmed().isEmpty();
}

void PopupInquiry::OnClickAttachment() {
    PickPicture(GetTranslationCommon(kPickerTitleTerm),
                WhileAlive([this](const QString& path, const QImage&) { Attach(path); }));
}

// An empty path removes the picture, since its file name is empty as well.
void PopupInquiry::Attach(const QString& path) {
    screenshotPath_ = path;
    screenshot = QFileInfo(path).fileName();
}

void PopupInquiry::OnClickSubmit() {
    const QString address = email().isEmpty() ? placeholder() : email();
    if (!CommonUtil::IsValidEmail(address)) return ShowToast(GetTranslationCommon(kBadAddressTerm), true);
    if (context().trimmed().isEmpty()) return ShowToast(GetTranslationCommon(kNotSentTerm), true);
    SetSending(true);
    SendEmail::SendEmailAsync(address, {}, categories().value(category), Body(address),
                              WhileAlive([this](const SmtpResult& result) { OnSendCompleted(result); }),
                              screenshotPath_);
}

QString PopupInquiry::Body(const QString& address) const {
    const QStringList values{address, categories().value(category),
                             GetTranslationCommon(screenshotPath_.isEmpty() ? kNoPictureTerm : kPictureTerm),
                             context().trimmed(), DataPool::ClientInfo::Instance().ToString()};
    QStringList sections;
    for (const QString& value : values) {
        // The size before the append picks the heading: the first value gets term 61, the fifth
        // 65.
        sections.append(GetTranslationCommon(kFirstHeadingTerm + sections.size()) + '\n' + value);
    }
    return sections.join("\n\n");
}

void PopupInquiry::OnSendCompleted(const SmtpResult& result) {
    if (result.IsSent() && !result.cancelled) {
        // The form is reset from the toast's callback, so sending_ stays true and canSubmit false
        // until then.
        return ShowToast(GetTranslationCommon(kSentTerm), false, WhileAlive([this] { Reset(); }));
    }
    Debug::LogWarning("OnSendCompleted Error : " + result.error);
    ShowToast(GetTranslationCommon(kNotSentTerm), true);
    // Text and picture are kept, so the player can submit again.
    SetSending(false);
}

}  // namespace Corvane
