/*
 * Builds the script that gives a page its functions, and reads back the addresses those functions
 * navigate to. Script puts a fresh key into the prefix, and Read accepts only addresses that begin
 * with that prefix, so the latest script must be the one running in the page. The Form decides
 * both how the script spells a message and which reader decodes it, so the two must change
 * together.
 */
#include "platform/services/page_bridge.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>
#include <array>

#include "platform/json.h"

namespace Corvane {
namespace {

// %1 is the prefix, inside quotes; %2 is a JavaScript expression over message and data; %3 names
// the functions without an argument and %4 those that pass one.
constexpr char kScript[] = R"((function () {
    const send = (message, data) => { window.location = '%1' + %2; };
    const bridge = {};
    for (const name of [%3]) bridge[name] = () => send(name);
    for (const name of [%4]) bridge[name] = (data) => send(name, data);
    window.Zaduvavadu = bridge;
})();)";

constexpr char kSharedFunctions[] = "'exit_webview', 'sns_login_google', 'sns_login_facebook', 'sns_login_apple'";

// A value that is no string is handed on as its JSON text, so the number 5 becomes "5"; null
// counts as absent.
std::optional<QString> TextOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromUtf8(WriteJson(value));
}

std::optional<PageBridge::Message> ReadJson(const QString& encoded) {
    const Json object = ParseJson(QByteArray::fromPercentEncoding(encoded.toUtf8())).value_or(Json());
    const std::optional<QString> name = TextOf(Optional(object, "message"));
    if (!name) return std::nullopt;
    return PageBridge::Message{name, TextOf(Optional(object, "data"))};
}

/// In lower case, since an address's host is.
QString NewKey() {
    // Four words of 4 bytes make 16 random bytes, or 32 hexadecimal digits.
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

// The script writes "<scheme>://<key>/<host>?msg=...".
PageBridge::Message ReadQuery(const QString& address) {
    const QUrl url(address);
    const QUrlQuery query{url};
    const auto valueOf = [&](const QString& key) -> std::optional<QString> {
        // Keeps an absent item apart from one that is present but empty.
        if (!query.hasQueryItem(key)) return std::nullopt;
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };
    // The key stands in the host's place, so the host for the log is the first segment of the
    // path.
    return {valueOf("msg"), valueOf("data"), url.scheme(), url.path().section('/', 1, 1)};
}

}  // namespace

PageBridge::PageBridge(Form form) : form_(form), key_(NewKey()) {}

QString PageBridge::Scheme() const {
    return form_ == Form::Json ? "corvane-message:" : "dozazawebview://";
}

QString PageBridge::Script() {
    key_ = NewKey();
    if (form_ == Form::Json) {
        // One call fills all the places at once, so a percent sign in a filled-in text is not
        // taken for another place.
        return QString(kScript).arg(Prefix(), "encodeURIComponent(JSON.stringify({message, data}))",
                                    kSharedFunctions + QString(", 'delete_account'"), "'login_ok', 'OpenURL'");
    }
    return QString(kScript).arg(
        Prefix(), "'host?msg=' + message + (data === undefined ? '' : '&data=' + encodeURIComponent(data))",
        kSharedFunctions, "'login_ok'");
}

std::optional<PageBridge::Message> PageBridge::Read(const QString& address) const {
    if (!address.startsWith(Prefix())) return std::nullopt;
    return form_ == Form::Json ? ReadJson(address.mid(Prefix().size())) : ReadQuery(address);
}

}  // namespace Corvane
