#pragma once

#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Registers the client's notification channel, and withdraws its notifications.
class LocalPushManager : public VantorSingletonMono<LocalPushManager> {
public:
    static constexpr char ChannelID[] = "Larkmoor";
    /// The reminder that a tournament is about to start.
    static constexpr char Msg[] = "등록하신 토너먼트가 곧 시작합니다.";

    void Init() override { Clear(); }
    void Clear();
    void CreateNotificationChannel();
};

}  // namespace Corvane
