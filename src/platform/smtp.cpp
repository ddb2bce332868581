/*
 * Sends one mail through libcurl on a thread of its own and lets a coroutine wait for the outcome.
 * The constructor composes the mail and starts the thread, which runs Deliver, stores the result
 * in the Job and then sets isDone. await_suspend waits for that flag, and await_resume copies the
 * result. Destroying the transfer asks the thread to stop and joins it, so the Job outlives the
 * thread's use of it.
 */
#include "platform/smtp.h"

#include <QUrl>
#include <curl/curl.h>
#include <thread>

#include "engine/pending_work.h"

namespace Corvane {
namespace {

// A long, because curl_easy_setopt is variadic and reads this option as one.
constexpr long kTimeLimitSeconds = 100;

struct Upload {
    SmtpAccount account;
    QByteArray from;
    QByteArrayList recipients;
    QByteArray content;
    qsizetype offset = 0;
};

// Hands curl the next piece of the content. With 100,000 bytes and a buffer of 65,536, the calls
// return 65,536, then 34,464, then 0, which curl takes as the end of the mail.
size_t ReadContent(char* buffer, size_t size, size_t count, void* context) {
    auto& upload = *static_cast<Upload*>(context);
    const qsizetype length = std::min<qsizetype>(size * count, upload.content.size() - upload.offset);
    std::copy_n(upload.content.constData() + upload.offset, length, buffer);
    upload.offset += length;
    return length;
}

// A nonzero return makes curl abort the transfer, which is how a stop request ends a running
// curl_easy_perform.
int IsAbandoned(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

void SetAccount(CURL* curl, const SmtpAccount& account) {
    QUrl url;
    url.setScheme("smtp");
    url.setHost(account.host);
    url.setPort(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    // A proxy named by the environment is meant for the web.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Demands TLS: the transfer fails rather than go on in the clear when the server does not
    // offer it.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.userName));
    curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    // This replaces the system's bundle but not its certificate folder, so the usual authorities stay trusted.
    if (!account.trustedCertificateFile.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(account.trustedCertificateFile));
    }
}

SmtpResult Deliver(Upload upload, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "The mail client cannot start"};
    curl_slist* recipients = nullptr;
    for (const QByteArray& address : upload.recipients) {
        // curl copies the string, so the temporary may go, but the list itself must last until the
        // transfer is over.
        recipients = curl_slist_append(recipients, ("<" + address + ">").constData());
    }

    SetAccount(curl, upload.account);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ('<' + upload.from + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadContent);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Without this curl never calls the progress function, and a stop request would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);

    const CURLcode outcome = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    if (outcome == CURLE_OK) return {};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Only running out of time counts as cancelled. A last reply of 550 is passed on as status
    // 550, while 250 or no reply gives 0.
    return {.cancelled = outcome == CURLE_OPERATION_TIMEDOUT,
            .error = curl_easy_strerror(outcome),
            .status = status >= 400 ? static_cast<int>(status) : 0};
}

}  // namespace

struct SmtpTransfer::Job {
    SmtpResult result;
    std::atomic<bool> isDone = false;
    // Last, so that it has been joined before the rest goes.
    std::jthread thread;
};

SmtpTransfer::SmtpTransfer(const SmtpAccount& account, const MailMessage& mail) : job_(std::make_unique<Job>()) {
    // The static runs this once for the process, before the first transfer thread can touch curl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Composing checks every address first.
    QByteArray content = mail.Compose();
    Upload upload{account, WireAddress(mail.from), {WireAddress(mail.to)}, std::move(content)};
    if (!mail.blindCopy.isEmpty()) upload.recipients.append(WireAddress(mail.blindCopy));

    // The bare job pointer holds because the Job joins this thread before it goes; the upload is
    // the thread's own copy.
    job_->thread = std::jthread([job = job_.get(), upload, work = PendingWork()](std::stop_token stop) {
        job->result = Deliver(upload, stop);
        // Set after the result, since whoever sees the flag reads the result without a lock.
        job->isDone = true;
    });
}

SmtpTransfer::~SmtpTransfer() = default;

void SmtpTransfer::await_suspend(Routine::Handle routine) {
    Until([job = job_.get()] { return job->isDone.load(); }).await_suspend(routine);
}

SmtpResult SmtpTransfer::await_resume() const {
    return job_->result;
}

}  // namespace Corvane
