#pragma once

#include "engine/popup.h"

namespace Corvane::Baccarat {

/// Shows the chip that one tap stakes, and opens the choice of another.
class SelectedBetChip : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// Its "picture" and its "text".
    CORVANE_PROPERTY(QVariantMap, chip)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Start() override;
};

/// The chips that suit the table's minimum. Choosing another than the one chosen closes it.
class PopupInGameChipSelection : public Corvane::Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Each has a "picture", a "text" and "selected".
    CORVANE_PROPERTY(QVariantList, chips)

public:
    Q_INVOKABLE void OnSelect(int index);

protected:
    void Awake() override;

private:
    std::vector<int64_t> betChipTable_;
};

}  // namespace Corvane::Baccarat
