#pragma once

#include "engine/component.h"

namespace Corvane {

/// The build date over the name of the server zone.
class ServerZoneText : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, serverZone)

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace Corvane
