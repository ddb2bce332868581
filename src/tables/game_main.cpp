#include "tables/game_main.h"

#include "foundation/debug.h"
#include "tables/table_focus.h"

namespace Corvane {

GameMain::~GameMain() {
    Unregister();
}

void GameMain::Awake() {
    Debug::Log("GameMain Awake");
    TableFocus::Current().GameMain = this;
}

void GameMain::OnDestroy() {
    Debug::Log("GameMain OnDestroy");
    Callback().ClearCallback();
    Unregister();
}

void GameMain::Unregister() {
    // The next scene may have taken the place already.
    if (TableFocus::Exists() && TableFocus::Current().GameMain == this) TableFocus::Current().GameMain = nullptr;
}

}  // namespace Corvane
