/*
 * Alternates between checking the condition and handling events, for up to a minute.
 */
#include "support/serve_events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace Corvane {

using namespace std::chrono_literals;

void ServeEventsUntil(const std::function<bool()>& condition, const char* what) {
    if (condition()) return;
    const QDeadlineTimer patience(60s);
    // Ticks so that the blocking wait below returns, and condition and deadline are checked again,
    // even when nothing else happens.
    QTimer wakeUp;
    wakeUp.start(20ms);
    while (!condition()) {
        if (patience.hasExpired()) throw std::runtime_error(std::string("Gave up waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace Corvane
