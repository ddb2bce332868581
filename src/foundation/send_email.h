#pragma once

#include <functional>

#include "platform/smtp.h"

namespace Corvane {

/// Mail from the support account, which the settings under "mail" describe.
namespace SendEmail {

using Completion = std::function<void(const SmtpResult&)>;

/// Returns at once and shows the loading indicator. `sendCompleted` runs exactly once, in a later frame, whatever went
/// wrong; a screen wraps it in WhileAlive. The sender is always the support address, which also gets a mail whose `to`
/// is empty. `attachment` is the path of a file.
void SendEmailAsync(const QString& from, const QString& to, const QString& subject, const QString& body,
                    Completion sendCompleted = {}, const QString& attachment = {});

// The account as the environment data table gives it; it serves where the settings name no address or no password.
QString UserName();
void SetUserName(const QString& userName);
/// Deciphered.
QString Password();
void SetPassword(const QString& enciphered);
bool IsInit();

}  // namespace SendEmail

namespace Crypto {

/// Deciphers a Base64 text with the settings "mail.cipherKey" and "mail.cipherIv". A failure is logged and gives "".
QString AESDecrypt(const QString& input);

}  // namespace Crypto

}  // namespace Corvane
