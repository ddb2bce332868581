#pragma once

#include <QString>
#include <optional>

namespace Corvane {

/// The object `window.Zaduvavadu`, through which a page speaks to the client. Each of its functions navigates to an
/// address that begins with Prefix(); the web view does not load that address, but hands it to Read.
class PageBridge {
public:
    /// How a message is spelled after the prefix.
    enum class Form { Json, Query };

    struct Message {
        std::optional<QString> name;
        /// May be the membership token: never log it, nor the address that carried it.
        std::optional<QString> data;
    };

    static constexpr char kExit[] = "exit_webview";
    static constexpr char kLoginOk[] = "login_ok";
    static constexpr char kOpenUrl[] = "OpenURL";

    explicit PageBridge(Form form) : form_(form) {}

    QString Prefix() const;
    /// Defines the object; to be run in every page that has loaded.
    QString Script() const;
    /// Takes the whole address, still percent-encoded. Nothing for one that is no message.
    std::optional<Message> Read(const QString& address) const;

private:
    Form form_;
};

}  // namespace Corvane
