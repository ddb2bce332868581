#pragma once

#include "engine/popup.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The weekly rakeback rewards that were held when it opened.
class PopupRakeback : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)

private:
    void Start() override;
};

}  // namespace Corvane
