/*
 * Builds the bodies of the account requests and hands them to SendData. Signing in and creating an
 * account draw on the values of CurrentSender(), while the two settings send just their argument.
 * Each method that needs the sender takes it once into a local, so all fields of a body come from
 * the same call.
 */
#include "protocol/messages/account.h"

#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::ACCOUNT {

void Login::Send() {
    const Sender me = CurrentSender();
    SendData({{Key::PROTOCOL, me.protocolVer},
              {Key::ACCOUNTSITE, me.accountSite},
              {Key::UUID, me.uuid},
              {Key::PASSTOKEN, me.token},
              {Key::INFO, me.deviceInfo}});
}

// Only the id comes from the caller; the token and the account site are still those of the current
// sender.
void Login::Send(const QString& uuid) {
    const Sender me = CurrentSender();
    SendData({{Key::PROTOCOL, me.protocolVer},
              {Key::ACCOUNTSITE, me.accountSite},
              {Key::UUID, uuid},
              {Key::PASSTOKEN, me.token}});
}

// Carries the one-time code where Login carries the token, and adds the IP.
void Auth::Send() {
    const Sender me = CurrentSender();
    SendData({{Key::PROTOCOL, me.protocolVer},
              {Key::ACCOUNTSITE, me.accountSite},
              {Key::OTP, me.otp},
              {Key::UUID, me.uuid},
              {Key::IP, me.ip}});
}

// The sex is always sent as 0 and the system as "Android", whatever the sender holds.
void CreateAccount::Send() {
    const Sender me = CurrentSender();
    SendData({{Key::PROTOCOL, me.protocolVer},
              {Key::USERSERIAL, me.userSerial},
              {Key::ACCOUNTSITE, me.accountSite},
              {Key::UUID, me.uuid},
              {Key::SEX, 0},
              {Key::EMAIL, me.email},
              {Key::PATH, me.path},
              {Key::DEVICE_OS, "Android"}});
}

void SetLoseChipInfo::Send(uint16_t limitChipID) {
    SendData({{Key::LIMIT_CHIP_ID, limitChipID}});
}

void SetSelfBlock::Send(uint16_t blockDay) {
    SendData({{Key::BLOCK_DAY, blockDay}});
}

}  // namespace Corvane::ACCOUNT
