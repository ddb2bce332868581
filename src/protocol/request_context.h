#pragma once

#include "engine/event.h"
#include "engine/single_instance.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane {

/// What requests say about the device, the member and the player.
struct Sender {
    QString protocolVer;
    NetCommon::ACCOUNT_SITE accountSite{};
    NetCommon::MARKET_TYPE marketType{};
    QString ip;
    Json deviceInfo;

    QString token;
    int32_t userSerial = 0;
    QString email;
    QString path;

    QString uuid;
    uint32_t otp = 0;
    QString userKey;
    QString nick;
};

/// What the message classes need from the layers after them, which fill it in. It is asked at the moment of sending.
class RequestContext : public SingleInstance<RequestContext> {
public:
    /// Answered by the data pools.
    std::function<Sender()> sender = [] { return Sender(); };
    /// The table that the player is at or entering. Answered by GameManager.
    std::function<QString()> tid = [] { return QString(); };

    /// Raised just before each TournamentEnter goes out; GameManager sets IsEntringTournament on it.
    Event<> OnEnteringTournament;
};

inline Sender CurrentSender() {
    return RequestContext::Instance().sender();
}

inline QString CurrentTableId() {
    return RequestContext::Instance().tid();
}

}  // namespace Corvane
