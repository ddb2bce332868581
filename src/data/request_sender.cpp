/*
 * Gathers the sender's details for requests from the client, membership and player pools, afresh
 * at each call, so a changed token or nick shows up in the next one.
 */
#include "data/request_sender.h"

#include "data/client_info.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "protocol/request_context.h"

namespace Corvane::DataPool {
namespace {

Sender SenderFromPools() {
    const ClientInfo& client = ClientInfo::Instance();
    const MembershipInfo& member = MembershipInfo::Instance();
    const MyInfo& player = MyInfo::Instance();
    return {.protocolVer = client.ProtocolVer,
            .accountSite = client.AccountSite(),
            .marketType = ClientInfo::MarketType,
            .ip = client.IP,
            .deviceInfo = client.Info(),
            .token = member.Token(),
            .userSerial = member.UserSerial,
            .email = member.Email,
            .path = member.Path,
            .uuid = player.UUID(),
            .otp = player.OTP,
            .userKey = player.UserKey,
            .nick = player.Nick()};
}

}  // namespace

void ProvideRequestSender() {
    // Stores the function, not its result. Calling it here would ask for pools that are still
    // being constructed.
    RequestContext::Instance().sender = SenderFromPools;
}

}  // namespace Corvane::DataPool
