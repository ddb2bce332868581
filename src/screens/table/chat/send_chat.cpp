/*
 * Keeps the button's label in step with its chat id and, on a click, hides the popup around it and
 * sends the id as a macro or an emote.
 */
#include "screens/table/chat/send_chat.h"

#include "engine/popup.h"
#include "protocol/messages/user.h"
#include "screens/table/chat/chat_macro.h"
#include "screens/table/chat/emote.h"

namespace Corvane {

using GameDefine::ChatID;

void SendChat::Awake() {
    // The signal reports later changes only, so the direct call below labels an id that was set
    // before waking.
    connect(this, &SendChat::chatIdChanged, this, &SendChat::Relabel);
    Relabel();
}

bool SendChat::IsMacro() const {
    return ChatID(chatId()) > ChatID::Macro_Start;
}

void SendChat::Relabel() {
    text = IsMacro() ? ChatMacro::Phrase(ChatID(chatId())) : Emote::Face(ChatID(chatId()));
}

void SendChat::OnClick() {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* popup = qobject_cast<Popup*>(item)) popup->Hide();
    }
    USER::Chat::Instance().Send(IsMacro() ? NetCommon::CHAT_TYPE::chat_macro : NetCommon::CHAT_TYPE::emotion, chatId);
}

}  // namespace Corvane
