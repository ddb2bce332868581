#pragma once

#include "engine/component.h"
#include "engine/property.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// Opens a friend table at one of the stakes that the player can afford. The game sequence takes it from the reply.
class OneOnOneCreate : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Gold stakes, or else chip stakes.
    CORVANE_PROPERTY(bool, gold, true)
    /// 0 while no stake is chosen.
    CORVANE_PROPERTY(int, selectedCID)
    CORVANE_PROPERTY(QString, buyin)
    CORVANE_LIST(stakes)

public:
    Q_INVOKABLE void SetGold(bool isGold);
    Q_INVOKABLE void OnToggleValueChanged(int cid, bool on);
    Q_INVOKABLE void OnClickCreate() const;

private:
    void Start() override;
    void OnEnable() override;
    void SetToggles();
    void Reset();

    std::map<int, int64_t> buyInValue_;
    bool init_ = false;
};

/// The keypad for the pass of a friend's table.
class OneOnOneJoin : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, password)
    /// The digits rest and enter works.
    CORVANE_PROPERTY(bool, isComplete)

public:
    Q_INVOKABLE void OnNumberClicked(const QString& number);
    Q_INVOKABLE void OnEraserClicked();
    Q_INVOKABLE void OnEnterClicked() const;
};

}  // namespace Corvane
