/*
 * Puts up three emotes after a hand and takes them down again. Show picks the set and starts the
 * timer; SendChat empties the list, whether the timer, a change of table or the hiding of the
 * balloon calls it.
 */
#include "screens/holdem/controls/emoticon_balloon.h"

#include "flow/game/game_manager.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using enum GameDefine::ChatID;

constexpr double kOfferTime = 5;
constexpr std::array kWin{Emoji_Smile, Emoji_Clap, Emoji_Heart};
constexpr std::array kLose{Emoji_Surprised, Emoji_Cry, Emoji_Angry};
constexpr std::array kFold{Emoji_Clap, Emoji_Surprised, Emoji_Angry};

}  // namespace

void EmoticonBalloon::Start() {
    // An emote goes to the table on screen, so an offer must not outlast its own.
    GameManager::Instance().OnPreMoveTable.Add(this, &EmoticonBalloon::SendChat);
}

void EmoticonBalloon::Show() {
    const HoldemDataManager& model = Model();
    if (!IsActiveInHierarchy() || model.IsObserver() || !model.IsInGameOrder(model.MySeatNum)) return;

    QList<int> ids;
    // Folding is tested first, so it decides the set whatever IsWinner says.
    for (const auto id : model.IsFolded() ? kFold : model.IsWinner() ? kWin : kLose) ids.append(ToNumber(id));
    emoji = ids;
    // Without this the timer of an earlier offer would cut the new one short.
    CancelInvoke("SendChat");
    Invoke("SendChat", kOfferTime, [this] { SendChat(); });
}

void EmoticonBalloon::SendChat() {
    CancelInvoke("SendChat");
    emoji = {};
}

}  // namespace Corvane::Holdem
