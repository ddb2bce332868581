#pragma once

#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Picks the edition's pictures: "CORVANE" in a picture's name stands for the build's company name.
class SkinManager : public VantorSingletonMono<SkinManager> {
public:
    /// The name of the edition's picture, or the empty text when it has none.
    QString GetSprite(QString name) const;
    /// The edition's own picture for a place on the screens ("TableLogo", "FinalBanner"), or the empty text when it
    /// has none.
    QString ChangeImgByCompany(const QString& location) const;
    /// The company's name without its blanks, "_" and the place.
    static QString CompanyImageName(const QString& location);
};

}  // namespace Corvane
