/*
 * Fills the two id lists once, on waking: the emotes as a run of consecutive ids, the macros by
 * the focused table's game type.
 */
#include "screens/table/chat/popup_in_game_chat.h"

#include "rules/game_define.h"
#include "tables/table_focus.h"

namespace Corvane {

using GameDefine::ChatID;

void PopupInGameChat::Awake() {
    QList<int> ids;
    for (int id = ToNumber(ChatID::Emoji_Hello); id < ToNumber(ChatID::Emoji_End); ++id) ids.append(id);
    emotes = ids;

    ids.clear();
    for (ChatID id : GameDefine::ChatIDs(ToNumber(TableFocus::Current().GameType))) ids.append(ToNumber(id));
    macros = ids;
}

}  // namespace Corvane
