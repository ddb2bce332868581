#pragma once

#include <QString>
#include <optional>

namespace Corvane {

/// The object `window.Zaduvavadu`, through which a page speaks to the client. Each of its functions navigates to an
/// address that begins with Prefix(); the web view does not load that address, but hands it to Read.
///
/// The prefix holds a random key that only the script knows: a frame of another origin inside the page may navigate
/// the page to our scheme, but cannot read the page's script, so it cannot speak as the page.
class PageBridge {
public:
    /// How a message is spelled after the prefix.
    enum class Form { Json, Query };

    struct Message {
        std::optional<QString> name;
        /// May be the membership token: never log it, nor the address that carried it.
        std::optional<QString> data;
        /// Where the page addressed it, for the log. The script's key is no part of the host.
        QString scheme;
        QString host;
    };

    static constexpr char kExit[] = "exit_webview";
    static constexpr char kLoginOk[] = "login_ok";
    static constexpr char kOpenUrl[] = "OpenURL";

    explicit PageBridge(Form form);

    /// Every navigation to it is meant for the client.
    QString Scheme() const;
    QString Prefix() const { return Scheme() + key_ + '/'; }
    /// Defines the object; to be run in every page that has loaded. Each script has a key of its own, and messages
    /// with an earlier one are no longer read.
    QString Script();
    /// Takes the whole address, still percent-encoded. Nothing for one that is no message.
    std::optional<Message> Read(const QString& address) const;

private:
    Form form_;
    QString key_;
};

}  // namespace Corvane
