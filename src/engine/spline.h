#pragma once

#include <QPointF>
#include <vector>

namespace Corvane {

/// A Catmull-Rom curve through one or more points, walked by the fraction of its length.
class Spline {
public:
    explicit Spline(const std::vector<QPointF>& points);

    double Length() const { return distances_.back(); }
    QPointF PointAt(double fraction) const;
    /// How many points after the first lie behind that fraction.
    int SegmentsDone(double fraction) const;

private:
    size_t SampleBefore(double distance) const;

    std::vector<QPointF> samples_;
    std::vector<double> distances_;
};

}  // namespace Corvane
