#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/actor.h"
#include "engine/single_instance.h"

namespace Corvane {

/// Shows one scene at a time. The scene "Lobby" is the file LobbyScene.qml.
class SceneManager : public SingleInstance<SceneManager, Actor> {
public:
    /// In the next frame destroys the current scene, makes the new one and calls `loaded`, before its components start.
    TaskHandle LoadAsync(const QString& name, Action loaded = {});

    /// Empty before the first scene.
    const QString& ActiveSceneName() const { return name_; }
    QQuickItem* ActiveScene() const { return scene_; }

    Event<QString> OnSceneLoaded;

private:
    QString name_;
    QPointer<QQuickItem> scene_;
};

}  // namespace Corvane
