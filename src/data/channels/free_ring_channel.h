#pragma once

#include <cstdint>

/// The gold Hold'em channels are numbered in three runs of the same twelve stakes: for six, nine and seven seats.
namespace Corvane::FreeRingChannel {

constexpr uint32_t kBase = 10600;
constexpr uint32_t kSteps = 12;
/// The lobby lists no table below this stake.
constexpr uint32_t kLowestListedStep = 4;

/// From 1 to 12 within a run.
constexpr uint32_t StepOf(uint32_t cid) {
    const uint32_t stake = cid % kBase;
    return stake > 2 * kSteps ? stake - 2 * kSteps : stake > kSteps ? stake - kSteps : stake;
}

constexpr uint32_t Of(uint32_t step, int seats) {
    const uint32_t run = seats == 9 ? 1 : seats == 7 ? 2 : 0;
    return kBase + run * kSteps + step;
}

}  // namespace Corvane::FreeRingChannel
