/*
 * Turns points into a smooth Catmull-Rom curve through all of them, stored as samples with their
 * distances from the start. Lookups search by distance, so equal steps of the fraction cover equal
 * lengths of the path. At least one point is required; at(0) throws otherwise.
 */
#include "engine/spline.h"

#include <QLineF>
#include <algorithm>

namespace Corvane {
namespace {

constexpr int kSamplesPerSegment = 16;

}  // namespace

Spline::Spline(const std::vector<QPointF>& points) : samples_{points.at(0)}, distances_{0} {
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, which gives the first and last segments the neighbours they
    // lack.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int segment = 0; segment < last; ++segment) {
        const QPointF a = point(segment - 1), b = point(segment), c = point(segment + 1), d = point(segment + 2);
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const double t = static_cast<double>(step) / kSamplesPerSegment;
            const QPointF sample = b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
            distances_.push_back(distances_.back() + QLineF(samples_.back(), sample).length());
            samples_.push_back(sample);
        }
    }
}

size_t Spline::SampleBefore(double distance) const {
    // With distances 0, 5 and 9, a distance of 6 gives index 1. Among equal distances the last is
    // taken, so PointAt never divides by zero.
    return std::ranges::upper_bound(distances_, std::max(distance, 0.0)) - distances_.begin() - 1;
}

QPointF Spline::PointAt(double fraction) const {
    const double distance = fraction * Length();
    const size_t i = SampleBefore(distance);
    if (i + 1 == samples_.size()) return samples_.back();
    return QLineF(samples_[i], samples_[i + 1])
        .pointAt((distance - distances_[i]) / (distances_[i + 1] - distances_[i]));
}

int Spline::SegmentsDone(double fraction) const {
    // Sample 40 lies in the third segment, so 40 / 16 gives 2 done.
    return static_cast<int>(SampleBefore(fraction * Length()) / kSamplesPerSegment);
}

}  // namespace Corvane
