/*
 * Small helpers over the platform classes: downloading and rendering pictures, checking a mail
 * address and reading the Android level.
 */
#include "foundation/utilities.h"

#include "foundation/debug.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/mail_message.h"
#include "platform/pictures.h"

namespace Corvane::CommonUtil {

Routine DownloadTexture(QString url, std::function<void(const QImage&)> onComplete) {
    Debug::Log("DownloadTexture url " + url);
    // The current time makes each address a new one, so no cache holds an answer for it. `url` is
    // the routine's own copy and may be changed.
    url += "?v=" + QString::number(Clock::UtcNow().time_since_epoch().count());
    const HttpResponse response = co_await Http::Get(url);
    if (!response.ok) Debug::LogWarning(response.error);
    onComplete(response.ok ? Pictures::Decode(response.body) : QImage());
}

QImage SpriteToTexture(const QString& sprite) {
    return Pictures::Instance().Render(sprite);
}

bool IsValidEmail(const QString& email) {
    // An address is valid if WireAddress can make something of it, so this check follows the same
    // rule as that conversion.
    return !WireAddress(email).isEmpty();
}

int GetAndroidSDKInt() {
    return Device::Instance().androidApiLevel;
}

}  // namespace Corvane::CommonUtil
