/*
 * Sends a mail in a routine of its own. SendEmailAsync shows the loading indicator, gathers
 * account and message and starts Send on the Mailer, which awaits the transfer, logs the outcome,
 * hides the indicator and hands over the result. The Mailer also holds the fallback account, which
 * has to be set before a mail that depends on it.
 */
#include "foundation/send_email.h"

#include "engine/application.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "foundation/vantor_singleton.h"
#include "platform/cipher.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

CORVANE_ENUM(SmtpStatus, int32_t, GeneralFailure = 0, ServiceNotAvailable = 421, MailboxBusy = 450,
             LocalErrorInProcessing = 451, InsufficientStorage = 452, TemporarilyNotAuthenticated = 454,
             CommandUnrecognized = 500, SyntaxError = 501, CommandNotImplemented = 502, BadCommandSequence = 503,
             AuthenticationRequired = 530, AuthenticationFailed = 535, MailboxUnavailable = 550,
             ExceededStorageAllocation = 552, MailboxNameNotAllowed = 553, TransactionFailed = 554);

// Runs the sending routines and keeps the fallback account. The password stays here as it was
// given, enciphered; SendEmail::Password() deciphers it at each call.
struct Mailer : VantorSingletonMono<Mailer> {
    QString userName;
    QString password;
};

QString MailSetting(const char* name) {
    return Settings::Instance().Text(QString("mail.") + name);
}

SmtpAccount SupportAccount() {
    SmtpAccount account{.host = MailSetting("host"),
                        .userName = MailSetting("supportAddress"),
                        .password = MailSetting("password"),
                        .trustedCertificateFile = MailSetting("trustedCertificateFile")};
    account.port = Settings::Instance().Number("mail.port", account.port);
    // The settings come first, field by field: an address from the settings can go together with
    // the fallback password, and the other way round.
    if (account.userName.isEmpty()) account.userName = SendEmail::UserName();
    if (account.password.isEmpty()) account.password = SendEmail::Password();
    return account;
}

// The order of the tests matters: a cancelled transfer also counts as not sent, and would
// otherwise be logged as an SMTP error.
void LogOutcome(const SmtpResult& result) {
    if (result.IsSent()) {
        Debug::Log("SendEmail Email sent successfully!");
    } else if (result.cancelled) {
        Debug::LogError("SendEmail Timeout: Email sending took too long and was canceled.");
    } else {
        Debug::LogErrorFormat("SendEmail SMTP Error: {0} - {1}", SmtpStatus{result.status}, result.error);
    }
}

// The parameters are taken by value because the routine goes on after SendEmailAsync has returned
// and its locals are gone.
Routine Send(SmtpAccount account, MailMessage mail, SendEmail::Completion sendCompleted) {
    SmtpResult result;
    // Optional, so that a constructor that throws leaves it empty. The waiting then happens after
    // the handler, since C++ allows no co_await inside a catch block.
    std::optional<SmtpTransfer> transfer;
    try {
        transfer.emplace(account, mail);
    } catch (const std::exception& failure) {
        result.error = failure.what();
        Debug::LogError("SendEmail Unknown Error: " + result.error);
        Debug::LogException(failure);
    }

    if (transfer) {
        Debug::Log("SendEmail Sending email...");
        SmtpTransfer& underWay = *transfer;
        result = co_await underWay;
        LogOutcome(result);
    } else {
        // Nothing was sent, so nothing has been awaited yet. This wait keeps the completion out of
        // the frame in which the mail was requested.
        co_await NextFrame();
    }
    // The indicator goes first, so a completion that shows a loading indicator of its own does not
    // have it hidden again here.
    CommonUtil::HideLoading();
    if (sendCompleted) sendCompleted(result);
}

}  // namespace

void SendEmail::SendEmailAsync(const QString& /*from*/, const QString& to, const QString& subject, const QString& body,
                               Completion sendCompleted, const QString& attachment) {
    Debug::Log("SendEmail SendEmailAsync");
    CommonUtil::ShowLoading();
    const SmtpAccount account = SupportAccount();
    // The sender is the account's own address; the caller's `from` is ignored.
    const MailMessage mail{.from = account.userName,
                           .fromName = CommonUtil::GetTranslationCommon(1),
                           .to = to.isEmpty() ? account.userName : to,
                           .blindCopy = MailSetting("blindCopyAddress"),
                           .subject = '[' + Application::Instance().productName + "] " + subject,
                           .body = body,
                           .attachment = attachment};
    Mailer::Instance().StartRoutine(Send(account, mail, std::move(sendCompleted)));
}

QString SendEmail::UserName() {
    return Mailer::Instance().userName;
}

void SendEmail::SetUserName(const QString& userName) {
    Mailer::Instance().userName = userName;
}

QString SendEmail::Password() {
    const QString& enciphered = Mailer::Instance().password;
    return enciphered.isEmpty() ? QString() : Crypto::AESDecrypt(enciphered);
}

void SendEmail::SetPassword(const QString& enciphered) {
    Mailer::Instance().password = enciphered;
}

bool SendEmail::IsInit() {
    // Either half is enough. The password is deciphered for this test, so one that cannot be
    // deciphered counts as missing.
    return !UserName().isEmpty() || !Password().isEmpty();
}

QString Crypto::AESDecrypt(const QString& input) {
    try {
        // Blanks around the text are trimmed because the strict option rejects any character
        // outside the alphabet. Without that option Qt would skip such characters and decode the
        // rest into different bytes.
        const auto bytes =
            QByteArray::fromBase64Encoding(input.trimmed().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) throw std::invalid_argument("The enciphered text is not Base64");
        return QString::fromUtf8(
            Cipher::DecryptAes256Cbc(*bytes, MailSetting("cipherKey").toUtf8(), MailSetting("cipherIv").toUtf8()));
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        return {};
    }
}

}  // namespace Corvane
