#pragma once

#include "support/client_test.h"
#include "support/journey.h"

namespace Corvane {

/// The client against a sandbox of its own.
using JourneyTest = Fixture<Journey>;

}  // namespace Corvane
