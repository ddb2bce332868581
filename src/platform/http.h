#pragma once

#include <QNetworkRequest>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "platform/json.h"

namespace Corvane {

struct HttpResponse {
    /// False on a connection error, a time-out, an error status or a body beyond the ceiling.
    bool ok = false;
    /// 0 when no reply came.
    int status = 0;
    QByteArray body;
    /// Never holds the address, which may be a secret.
    QString error;
};

/// A request under way: `const HttpResponse response = co_await Http::Get(url);`. Destroying it abandons the request.
class [[nodiscard]] HttpRequest {
public:
    HttpRequest(QNetworkRequest request, const QByteArray& method, const QByteArray& body = {});

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    HttpResponse await_resume() const;

private:
    class Exchange;
    std::shared_ptr<Exchange> exchange_;
};

/// Only http and https addresses are fetched.
namespace Http {

using Form = std::vector<std::pair<QString, QString>>;

HttpRequest Get(const QString& url);
HttpRequest PostForm(const QString& url, const Form& fields);
HttpRequest PostJson(const QString& url, const Json& body);

bool IsWebAddress(const QUrl& url);

}  // namespace Http

}  // namespace Corvane
