#pragma once

namespace Corvane::DataPool {

/// For a logout: empties every pool that holds something of the player's, so that the next account sees none of it.
/// It raises no event, and leaves the membership token to the caller.
void ClearPlayerPools();

}  // namespace Corvane::DataPool
