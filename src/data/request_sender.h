#pragma once

namespace Corvane::DataPool {

/// From here on, requests take what they say about their sender from the pools. Those pools call it when they are made.
void ProvideRequestSender();

}  // namespace Corvane::DataPool
