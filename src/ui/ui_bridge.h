#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "engine/property.h"
#include "engine/trackable.h"

namespace Corvane {

/// What the controls need from the layers below. Screens use the controls, not this.
class UiBridge : public QObject, public Trackable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    CORVANE_PROPERTY(double, pixelScale)
    /// Grows whenever the texts change, so that bindings can depend on it.
    CORVANE_PROPERTY(int, textRevision)
    CORVANE_PROPERTY(QQuickItem*, popupLayer)

public:
    UiBridge();

    Q_INVOKABLE QString Translate(const QString& term) const;
    Q_INVOKABLE QString ToHtml(const QString& markup) const;
    Q_INVOKABLE QString SkinPicture(const QString& name) const;
    Q_INVOKABLE QString CompanyPicture(const QString& location) const;
    Q_INVOKABLE QString PictureUrl(const QString& name, QSizeF pixels, double radius, const QColor& tint) const;
    Q_INVOKABLE void PlayCommonSound(const QString& name) const;
};

}  // namespace Corvane
