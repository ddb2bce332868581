/*
 * Keeps the destroy functions of the instances in order of creation and runs them from the back.
 */
#include "engine/single_instance.h"

#include <vector>

namespace Corvane {
namespace {

std::recursive_mutex registryMutex;
std::vector<void (*)()> destroyers;

}  // namespace

void Instances::Register(void (*destroy)()) {
    const std::lock_guard lock(registryMutex);
    destroyers.push_back(destroy);
}

void Instances::DestroyAll() {
    const std::lock_guard lock(registryMutex);
    while (!destroyers.empty()) {
        // Taken off before the call, as a destructor may register another instance, which the loop
        // then destroys too.
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace Corvane
