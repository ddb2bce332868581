#pragma once

#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Picks the edition's pictures: "CORVANE" in a picture's name stands for the build's company name.
class SkinManager : public VantorSingletonMono<SkinManager> {
public:
    /// The name of the edition's picture, or the empty text when it has none.
    QString GetSprite(QString name) const;
};

}  // namespace Corvane
