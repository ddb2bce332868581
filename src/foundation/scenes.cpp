/*
 * Routes scene changes through one shared loader, which remembers the name and the handle of the
 * latest load. That is how a repeated request is told from a new one; the helpers below only
 * supply a scene name.
 */
#include "foundation/scenes.h"

#include "engine/scene_manager.h"
#include "foundation/debug.h"

namespace Corvane::CommonUtil {
namespace {

struct SceneLoader : SingleInstance<SceneLoader> {
    QString sceneName;
    TaskHandle load;
};

}  // namespace

void LoadScene(const QString& sceneName, Action sceneLoaded) {
    SceneLoader& loader = SceneLoader::Instance();
    // Both tests count: once its load has ended, the same scene can be loaded again, and a
    // different name goes ahead even while a load is running.
    if (loader.load.IsRunning() && loader.sceneName == sceneName) {
        Debug::LogWarning("LoadScene Warning " + sceneName);
        return;
    }
    Debug::Log("LoadScene " + sceneName);
    loader.sceneName = sceneName;
    loader.load = SceneManager::Instance().LoadAsync(sceneName, std::move(sceneLoaded));
}

void LoadTitleScene() {
    LoadScene("Title");
}

void LoadLobbyScene() {
    LoadScene("Lobby");
}

void LoadHoldemScene(Action sceneLoaded) {
    LoadScene("Holdem", std::move(sceneLoaded));
}

void LoadBaccaratScene(Action sceneLoaded) {
    LoadScene("Baccarat", std::move(sceneLoaded));
}

}  // namespace Corvane::CommonUtil
