/*
 * Replaces the scene in a delayed call rather than at once, so the code that asks for a new scene
 * can finish first.
 */
#include "engine/scene_manager.h"

#include "engine/component.h"
#include "engine/stage.h"

namespace Corvane {

TaskHandle SceneManager::LoadAsync(const QString& name, Action loaded) {
    return Invoke("Load", 0, [this, name, loaded = std::move(loaded)] {
        // The pointer is cleared first, so ActiveScene is null until the new scene is made.
        Component::Destroy(std::exchange(scene_, nullptr));
        name_ = name;
        Stage& stage = Stage::Instance();
        scene_ = stage.Create(name + "Scene", stage.SceneLayer(),
                              {{"width", Stage::kCanvasSize.width()}, {"height", Stage::kCanvasSize.height()}});
        OnSceneLoaded.Raise(name);
        if (loaded) loaded();
    });
}

}  // namespace Corvane
