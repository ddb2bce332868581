#pragma once

#include "engine/component.h"

namespace Corvane::Baccarat {

/// Keeps one road of the table on screen ready for a RoadView.
class ScoreBoardAdapter : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { BigRoad, BeadPlate, BigEyeRoad, SmallRoad, CockroachRoad };
    Q_ENUM(Type)

    CORVANE_PROPERTY(Corvane::Baccarat::ScoreBoardAdapter::Type, type)
    /// How many columns the view shows; a shorter road is filled up with empty ones.
    CORVANE_PROPERTY(int, boardLength)
    CORVANE_PROPERTY(QVariant, road)

protected:
    void Start() override;

private:
    void OnUpdateScoreBoardInfo();
};

}  // namespace Corvane::Baccarat
