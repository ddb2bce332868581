/*
 * Keeps the membership token in step with protected storage and holds the profile. Start-up either
 * moves a token out of the plain preferences or asks the vault for it, whose answer comes through
 * a callback; tokenLoaded_ settles which value wins, since SetToken sets it too.
 */
#include "data/player/membership_info.h"

#include "data/fields.h"
#include "data/request_sender.h"
#include "engine/application.h"
#include "platform/preferences.h"
#include "platform/protected_storage.h"

namespace Corvane::DataPool {

void MembershipInfo::OnCreateInstance() {
    ProvideRequestSender();

    // Earlier versions kept the token among the plain preferences.
    const QString plainToken = Preferences::Instance().GetString(KeyToken);
    // Deleted before the early return, so the plain copy goes whichever way the token is then
    // obtained.
    Preferences::Instance().DeleteKey(KeyToken);
    if (!plainToken.isEmpty()) return SetToken(plainToken);

    ProtectedStorage::Instance().vault->Read(KeyToken, WhileAlive([this](const QString& stored) {
                                                 // A token set in the meantime is the newer one.
                                                 if (!std::exchange(tokenLoaded_, true)) token_ = stored;
                                             }));
}

void MembershipInfo::SetToken(const QString& token) {
    token_ = token;
    tokenLoaded_ = true;
    ProtectedStorage::Instance().vault->Write(KeyToken, token);
}

void MembershipInfo::SetLogout(bool logout) {
    logout_ = logout;
    if (!logout) return;
    // This also sets tokenLoaded_, so a vault read still under way cannot bring the old token
    // back.
    SetToken({});
    ProtectedStorage::Instance().vault->Delete(KeyToken);
}

void MembershipInfo::SetInfo(const Json& data) {
    const Fields fields(data);
    fields.Read("mb_id", ID);
    fields.Read("userSerial", UserSerial);
    fields.Read("accountno", Accountno);
    fields.Read("mb_name", Name);
    Nick = fields.GetOr<QString>("mb_nick");
    fields.Read("mb_email", Email);
    Sex = fields.GetOr<uint16_t>("mb_sex");
    Path = fields.GetOr("mb_10", Application::Instance().productName);
}

}  // namespace Corvane::DataPool
