#pragma once

#include <QString>

#include "engine/event.h"

namespace Corvane::CommonUtil {

/// The one way to change the scene. A request for the scene that is already loading is dropped, with its callback.
void LoadScene(const QString& sceneName, Action sceneLoaded = {});

void LoadTitleScene();
void LoadLobbyScene();
void LoadHoldemScene(Action sceneLoaded = {});
void LoadBaccaratScene(Action sceneLoaded = {});

}  // namespace Corvane::CommonUtil
