#pragma once

#include <cstdint>

/// The gold Hold'em channels are numbered in three runs of the same twelve stakes: for six, nine and seven seats.
namespace Corvane::FreeRingChannel {

constexpr uint32_t kFirst = 10601;
constexpr uint32_t kSteps = 12;
/// The lobby lists no table below this stake.
constexpr uint32_t kLowestListedStep = 4;

/// From 1.
constexpr uint32_t StepOf(uint32_t cid) {
    return (cid - kFirst) % kSteps + 1;
}

constexpr uint32_t Of(uint32_t step, int seats) {
    const uint32_t run = seats == 9 ? 1 : seats == 7 ? 2 : 0;
    return kFirst + run * kSteps + step - 1;
}

}  // namespace Corvane::FreeRingChannel
