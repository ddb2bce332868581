/*
 * Withdraws the application's notifications, both scheduled and displayed, and registers their
 * channel.
 */
#include "flow/session/local_push_manager.h"

#include "platform/services/notification_center.h"

namespace Corvane {

void LocalPushManager::Clear() {
    NotificationCenter& center = NotificationCenter::Instance();
    center.CancelAllScheduled();
    center.CancelAll();
    center.CancelAllDisplayed();
}

// Init only clears, so the channel is not registered until a caller asks for it here.
void LocalPushManager::CreateNotificationChannel() {
    NotificationCenter::Instance().RegisterChannel(
        {ChannelID, "Default Channel", "Generic notifications", NotificationCenter::Importance::High});
}

}  // namespace Corvane
