/*
 * Wraps a Qt network reply so that a routine can co_await it. HttpRequest starts the request at
 * construction and shares an Exchange, which watches the reply and fills `response` once; the
 * awaiting routine resumes when it is there. Failures, including a refused address, arrive as a
 * response with an error text, not as exceptions.
 */
#include "platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "engine/actor.h"
#include "engine/format.h"
#include "engine/pending_work.h"
#include "engine/single_instance.h"

namespace Corvane {
namespace {

// Limits the time between two signs of progress, not the whole exchange, so a slow transfer may go
// on as long as it keeps moving.
constexpr double kSilenceLimit = 30;
// Far above any real reply, as the socket's largest frame; a server that sends without end would grow us until killed.
constexpr qint64 kLargestBody = 32 << 20;

struct Network : SingleInstance<Network> {
    QNetworkAccessManager access;
};

HttpRequest Send(const QString& url, const QByteArray& method, const QByteArray& contentType, const QByteArray& body) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return HttpRequest(request, method, body);
}

}  // namespace

// Owns one reply from the start to its end. Without a reply, the response is there from the
// beginning and the routine has nothing to wait for.
class HttpRequest::Exchange : public QObject, public Actor {
public:
    explicit Exchange(QNetworkReply* reply) : reply_(reply) {
        if (!reply) {
            response = HttpResponse{.error = "Not an http or https address"};
            return;
        }
        // Held while the request is under way and given back in Finish; a refused address does not
        // take it.
        work_.emplace();
        connect(reply, &QNetworkReply::finished, this, &Exchange::Finish);
        connect(reply, &QNetworkReply::downloadProgress, this, &Exchange::OnDownloadProgress);
        connect(reply, &QNetworkReply::uploadProgress, this, &Exchange::RestartWatchdog);
        RestartWatchdog();
    }

    ~Exchange() override {
        if (!reply_) return;
        // Must come before abort, which emits finished at once and would otherwise call Finish on
        // an object that is being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }

    // Empty until the exchange is over; await_suspend waits for it to hold a value.
    std::optional<HttpResponse> response;

private:
    void RestartWatchdog() {
        // Drops the earlier deadline before setting a new one, so just one is pending. When it
        // strikes, abort makes the reply emit finished, and Finish reports the error.
        CancelInvoke();
        if (!response) Invoke("TimeOut", kSilenceLimit, [reply = reply_] { reply ? reply->abort() : void(); });
    }

    void OnDownloadProgress(qint64 received, qint64 total) {
        // `total` is the size the server announces, or -1 if unknown. An announced 50 MiB is
        // refused at the first report, and an unannounced body once more than 32 MiB have come in.
        if (std::max(received, total) <= kLargestBody) return RestartWatchdog();
        // Set before abort, because abort runs Finish before it returns and Finish reads this
        // flag.
        tooLarge_ = true;
        reply_->abort();
    }

    void Finish() {
        CancelInvoke();
        work_.reset();
        response.emplace();
        response->status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Checks what is really waiting to be read, in case no progress report showed the excess.
        tooLarge_ |= reply_->bytesAvailable() > kLargestBody;
        if (tooLarge_) {
            response->error = Format("The reply is larger than {0} MiB", kLargestBody >> 20);
            return;
        }
        response->ok = reply_->error() == QNetworkReply::NoError;
        // An aborted reply is closed and cannot be read. The body of an error status is kept too,
        // since servers often explain themselves there.
        if (reply_->isReadable()) response->body = reply_->readAll();
        if (response->ok) return;
        // A 404 gives "HTTP status 404"; if no status came, as with an unknown host, it is Qt's
        // own description.
        response->error = response->status ? Format("HTTP status {0}", response->status) : reply_->errorString();
    }

    QPointer<QNetworkReply> reply_;
    std::optional<PendingWork> work_;
    bool tooLarge_ = false;
};

HttpRequest::HttpRequest(QNetworkRequest request, const QByteArray& method, const QByteArray& body) {
    QNetworkReply* reply = nullptr;
    // Any other address leaves the reply null, which Exchange turns into an error response.
    if (Http::IsWebAddress(request.url())) {
        QNetworkAccessManager& access = Network::Instance().access;
        reply = method == "GET" ? access.get(request) : access.sendCustomRequest(request, method, body);
    }
    exchange_ = std::make_shared<Exchange>(reply);
}

void HttpRequest::await_suspend(Routine::Handle routine) {
    // The bare pointer holds no share in the exchange; exchange_ in this request keeps it alive
    // during the wait.
    Until([exchange = exchange_.get()] { return exchange->response.has_value(); }).await_suspend(routine);
}

HttpResponse HttpRequest::await_resume() const {
    return exchange_->response.value();
}

HttpRequest Http::Get(const QString& url) {
    return HttpRequest(QNetworkRequest(QUrl(url)), "GET");
}

HttpRequest Http::PostForm(const QString& url, const Form& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        // Encoding each part keeps "&" and "=" inside a value from being taken for separators:
        // "a&b" is sent as "a%26b".
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return Send(url, "POST", "application/x-www-form-urlencoded", pairs.join('&'));
}

HttpRequest Http::PostJson(const QString& url, const Json& body) {
    return Send(url, "POST", "application/json", WriteJson(body));
}

bool Http::IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace Corvane
