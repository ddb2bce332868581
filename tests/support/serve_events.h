#pragma once

#include <functional>

namespace Corvane {

/// Serves Qt's events until the condition holds, with the clock standing still. Real time only decides when to throw.
void ServeEventsUntil(const std::function<bool()>& condition, const char* what = "the network");

}  // namespace Corvane
