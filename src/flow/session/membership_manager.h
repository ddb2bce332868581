#pragma once

#include "foundation/vantor_callback.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

/// The login chain on an open connection (login, account creation, authentication, player record), the server's kick
/// and the logout. The connection itself is Sequence's.
///
/// Its hub raises "OnLogin", "OnAuth" and "OnDestory" with the whole packet, and "OnGetUserInfo" with whether tables
/// are to be re-entered.
class MembershipManager : public VantorSingletonMono<MembershipManager>, public IVantorCallback {
public:
    /// While a one-time password is held, the login request is skipped.
    void Login();
    /// Forgets the token and everything of the player's, and returns to the title screen.
    void Logout();

private:
    void Awake() override;

    void OnLogin(const Json& reply);
    void OnCreateAccount(const Json& reply);
    void OnAuth(const Json& reply);
    void OnAuthRefused(const Json& reply);
    void OnGetUserInfo(const Json& reply);
    void OnDeleteAccount(const Json& reply);
    void OnDestory(const Json& push);

    /// Logins since the last successful authentication that were made because the session had ended.
    int32_t retryCount_ = 0;
};

}  // namespace Corvane
