#pragma once

#include "platform/json.h"

namespace Corvane {

/// A message as JSON text fit for the log: tokens, passwords and coupon codes read "***", however deep they lie.
QString MaskCredentials(const Json& message);

}  // namespace Corvane
