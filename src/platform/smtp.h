#pragma once

#include <memory>

#include "engine/routine.h"
#include "platform/mail_message.h"

namespace Corvane {

struct SmtpAccount {
    QString host;
    int port = 587;
    QString userName;
    QString password;
    /// A certificate to trust besides the system's; may be empty.
    QString trustedCertificateFile;
};

struct SmtpResult {
    /// The transfer took too long and was given up.
    bool cancelled = false;
    /// Empty when the mail was sent.
    QString error;
    /// The server's code when it refused; 0 when the failure lies elsewhere.
    int status = 0;

    bool IsSent() const { return error.isEmpty(); }
};

/// One mail on its way, on a thread of its own: `const SmtpResult result = co_await transfer;`. It goes only over
/// STARTTLS, to a server whose certificate holds. Destroying it abandons the mail.
class SmtpTransfer {
public:
    /// Throws when the mail cannot be composed.
    SmtpTransfer(const SmtpAccount& account, const MailMessage& mail);
    ~SmtpTransfer();

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    SmtpResult await_resume() const;

private:
    struct Job;
    std::unique_ptr<Job> job_;
};

}  // namespace Corvane
