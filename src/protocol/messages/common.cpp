/*
 * Builds the bodies of the notice, alarm and profile requests from the caller's arguments.
 */
#include "protocol/messages/common.h"

#include "foundation/convert.h"
#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::COMMON {

using CommonUtil::ConvertTo;

void AnnounceList::Send(uint32_t reqPage) {
    SendData({{Key::REQPAGE, reqPage}});
}

void AnnounceDetail::Send(uint32_t id) {
    SendData({{Key::ID, id}});
}

void LiveWithAlarm::Send(const std::optional<QStringList>& tidList) {
    // The key is sent in either case: a missing list becomes JSON null.
    SendData({{Key::TIDLIST, tidList ? Json(*tidList) : Json()}});
}

void UserProfile::Send(const QString& targetUserkey) {
    // The keys are compared as text; only the body carries the target as a 64-bit number.
    const int isMy = targetUserkey == CurrentSender().userKey ? 1 : 0;
    SendData({{Key::IS_MY, isMy}, {Key::TARGETUSERKEY, ConvertTo<int64_t>(targetUserkey)}});
}

}  // namespace Corvane::COMMON
