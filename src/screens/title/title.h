#pragma once

#include <QPointer>

#include "engine/component.h"
#include "engine/property.h"
#include "flow/session/gateway.h"
#include "platform/http.h"

namespace Corvane {

class WebView;

/// The first scene, to which a logout returns. It makes the managers, asks the gateway, signs the player in with the
/// stored token or on the sign-in page, and follows the login chain up to the lobby.
class Title : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(double, loadingBar)
    CORVANE_PROPERTY(QString, loadingText)
    CORVANE_PROPERTY(QString, versionText)

public:
    // The steps that the developer's start scene takes too.

    /// They must be listening before the first reply comes.
    static void CreateManagers();
    static Routine GetIPAddress(QString url);
    static HttpRequest AskGateway(const QString& ip);
    /// Puts the zone's addresses in force. Throws when the gateway has not named it.
    static void UseAddresses(const ServerZones& zones);

private:
    enum class Step { Gateway, Membership, Connected, Authenticated };

    void Awake() override;
    void Start() override;
    Routine StartUp();
    void ShowProgress(Step step);

    // title_gateway.cpp
    Routine ConnectGateway();
    /// Each of these returns whether start-up stops there.
    bool CheckGatewayReply(const Json& reply);
    bool CheckMaintenance(const Json& maintenance);
    bool CheckUpdate(const QString& version);
    void OnSheetRefreshed(bool receivedNewData);
    void ShowMaintenance();

    Routine SignIn();
    void Login();
    void OnWebViewCallback(const QString& message, const QString& data);
    void OnCheckToken(const Json& isValid);
    void ConnectedToServer();
    void OnGetUserInfo(const Json& restoresTables);
    Routine LoadingLobbyScene();

    QPointer<WebView> webView_;
    Tween barTween_;
    int32_t reconnectGateWay_ = 0;
    /// A notice that waits for its translation.
    std::optional<MaintenanceInfo> maintenanceInfo_;
};

}  // namespace Corvane
