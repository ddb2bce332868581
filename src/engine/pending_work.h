#pragma once

#include <atomic>

namespace Corvane {

/// Held while something outside the frame loop is under way (an HTTP request, a background task), until its result has
/// been delivered. A stopped clock is only stepped when there is none, so real time never decides a test.
class PendingWork {
public:
    PendingWork() { ++count_; }
    PendingWork(const PendingWork&) { ++count_; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --count_; }

    static bool Any() { return count_ > 0; }

private:
    static inline std::atomic<int> count_ = 0;
};

}  // namespace Corvane
