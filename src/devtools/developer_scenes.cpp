#include "devtools/developer_scenes.h"

#include "engine/scene_manager.h"
#include "foundation/popups.h"
#include "foundation/scenes.h"

namespace Corvane::DeveloperScenes {
namespace {

constexpr char kPurchase[] = "DebugBillingTest";

/// A purchase needs a player, so this panel comes up over the lobby after the usual sign-in.
void OpenPurchasePanel() {
    SceneManager& scenes = SceneManager::Instance();
    scenes.OnSceneLoaded.Add(&scenes, [](const QString& scene) {
        if (scene == "Lobby" && !CommonUtil::GetVisiblePopup(kPurchase)) CommonUtil::ShowPopup(kPurchase);
    });
    CommonUtil::LoadTitleScene();
}

}  // namespace

QStringList Names() {
    return {"LocalTest", "InGameTest", kPurchase};
}

void Open(const QString& name) {
    name == kPurchase ? OpenPurchasePanel() : CommonUtil::LoadScene(name);
}

}  // namespace Corvane::DeveloperScenes
