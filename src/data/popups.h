#pragma once

#include <QString>

#include "engine/event.h"
#include "foundation/common_define.h"

/// The shared popups that read a pool or send a request. A callback runs when its popup has finished hiding.
namespace Corvane::CommonUtil {

/// Announces a reward. The weekly bonus or wheel that gave it closes with it.
void ShowPopupReceive(const QString& recvValueMsg, CommonDefine::RecvType recvType, Action callback = {});
void ShowPopupReceive(int64_t amount, CommonDefine::RecvType recvType = CommonDefine::RecvType::Chip,
                      Action callback = {});
/// A product that the catalog lacks is logged and shows nothing, but `callback` still runs.
void ShowPopupReceive(const QString& product_uid, Action callback = {});

/// Asks whether to take a tournament seat now. With `leave`, a yes runs that in place of the request.
void ShowTournamentEnterPopup(uint32_t mttID, bool addQueue = false, Action leave = {});

/// Fetches the notice's text first if need be; the popup then opens when the text arrives.
void ShowPopupAnnounceDetail(uint32_t id);

/// Says until when the player may not play. The date type is for a blocked account, and ends in a logout.
void ShowPopupLimitNotice(DateTime targetTime, bool typeDate = false);

}  // namespace Corvane::CommonUtil
