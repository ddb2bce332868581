#include "foundation/utilities.h"

#include <QRegularExpression>

#include "foundation/debug.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/pictures.h"

namespace Corvane::CommonUtil {

Routine DownloadTexture(QString url, std::function<void(const QImage&)> onComplete) {
    Debug::Log("DownloadTexture url " + url);
    url += "?v=" + QString::number(Clock::UtcNow().time_since_epoch().count());
    const HttpResponse response = co_await Http::Get(url);
    if (!response.ok) Debug::LogWarning(response.error);
    onComplete(response.ok ? Pictures::Decode(response.body) : QImage());
}

QImage SpriteToTexture(const QString& sprite) {
    return Pictures::Instance().Render(sprite);
}

bool IsValidEmail(const QString& email) {
    static const QString quoted = R"re("([^"\r\\]|\\["\r\\])*")re";
    static const QString plain = R"(([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)+)";
    static const QString domain = R"([a-z0-9]([\w.-]*[a-z0-9])?\.[a-z][a-z.]*[a-z])";
    static const QRegularExpression address(
        R"(\A(?!\.)()" + quoted + '|' + plain + R"()(?<!\.)@)" + domain + R"(\z)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return address.match(email).hasMatch();
}

int GetAndroidSDKInt() {
    return Device::Instance().androidApiLevel;
}

}  // namespace Corvane::CommonUtil
