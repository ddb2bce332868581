#pragma once

#include "engine/component.h"

namespace Corvane {

/// How many people are watching the table. Sit-and-go and friend tables have no audience, and no count.
class ObserverCount : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, text)

protected:
    void Start() override;

private:
    void OnUpdateObserverCount(int32_t count);
};

/// The id of the hand being played or, between hands, of the table: what a player quotes to support.
class TableIDText : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, text)

protected:
    void Start() override;

private:
    void OnUpdateHandID(const QString& handID);
    void OnUpdateTID();
};

}  // namespace Corvane
