#pragma once

#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The membership token, which is kept between runs in protected storage, and the profile that it stands for.
class MembershipInfo : public VantorSingleton<MembershipInfo> {
public:
    static constexpr char KeyToken[] = "Membership_Token";

    /// The keychain answers in its own time: start-up waits for this before it reads the token.
    bool IsTokenLoaded() const { return tokenLoaded_; }
    /// A credential: never log it.
    const QString& Token() const { return token_; }
    void SetToken(const QString& token);

    bool Logout() const { return logout_; }
    /// Logging out also forgets the token, here and in storage.
    void SetLogout(bool logout);

    /// Takes "data" of the web API's "userinfo" reply.
    void SetInfo(const Json& data);

    int32_t UserSerial = 0;
    QString ID;
    QString Accountno;
    QString Name;
    QString Nick;
    QString Email;
    QString Path;
    uint16_t Sex = 0;

    /// Something below the membership manager wants the player logged out.
    Event<> OnLogoutRequested;

private:
    void OnCreateInstance() override;

    QString token_;
    bool tokenLoaded_ = false;
    bool logout_ = false;
};

}  // namespace Corvane::DataPool
