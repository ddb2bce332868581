#pragma once

#include <QQuickItem>
#include <memory>

#include "engine/event.h"
#include "engine/single_instance.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace Corvane {

/// The design canvas with its layers, the QML engine that fills it, and the window that shows it scaled to fit.
/// Everything but drawing and input works without the window.
class Stage : public QObject, public SingleInstance<Stage> {
public:
    static constexpr QSize kCanvasSize{1080, 1920};

    Stage();
    ~Stage() override;

    void OpenWindow(QSize size);
    QQuickWindow* Window() const { return window_.get(); }
    QQmlEngine& Qml() const { return *qml_; }

    QQuickItem* Canvas() const { return canvas_.get(); }
    // Bottom to top. Only the scene layer is emptied when the scene changes.
    QQuickItem* SceneLayer() const { return sceneLayer_; }
    QQuickItem* OverlayLayer() const { return overlayLayer_; }
    QQuickItem* PopupLayer() const { return popupLayer_; }

    /// Device pixels per design pixel.
    double PixelScale() const;
    Event<> OnPixelScaleChanged;

    /// Makes the item of `<file>.qml`, in whichever module that lies, as a child of `parent`. Throws if it cannot.
    template <class T = QQuickItem>
    T* Create(const QString& file, QQuickItem* parent, const QVariantMap& properties = {}) {
        return Create<T>(Load(file), parent, properties);
    }
    template <class T = QQuickItem>
    T* Create(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {}) {
        return static_cast<T*>(Instantiate(source, T::staticMetaObject, parent, properties));
    }

    /// Destroys what is on every layer.
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQmlComponent* Load(const QString& file);
    QQuickItem* Instantiate(QQmlComponent* source, const QMetaObject& type, QQuickItem* parent,
                            const QVariantMap& properties);
    void FitCanvas();
    bool TakenByFocus(const QKeyEvent& key) const;

    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> canvas_;
    QQuickItem* sceneLayer_;
    QQuickItem* overlayLayer_;
    QQuickItem* popupLayer_;
    QHash<QString, QQmlComponent*> loaded_;
};

}  // namespace Corvane
