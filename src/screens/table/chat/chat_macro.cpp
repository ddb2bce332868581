#include "screens/table/chat/chat_macro.h"

#include "foundation/terms.h"

namespace Corvane {
namespace {

using GameDefine::ChatID;

constexpr double kFoldTime = 0.2;
constexpr double kShownTime = 3;

}  // namespace

QString ChatMacro::Phrase(ChatID id) {
    // The id comes from another player, who must not be able to quote any other in-game text.
    if (id <= ChatID::Macro_Start || id >= ChatID::Macro_End) return {};
    return CommonUtil::GetTranslationInGame(ToNumber(id) - ToNumber(ChatID::Macro_Start));
}

void ChatMacro::Show(ChatID id) {
    Clear();
    chat = Phrase(id);
    if (chat().isEmpty()) return;
    showing_ = Animate()
                   .Sequence()
                   .Append(Animate(this).Number("openness", 1, kFoldTime))
                   .AppendInterval(kShownTime)
                   .Append(Animate(this).Number("openness", 0, kFoldTime));
}

void ChatMacro::Clear() {
    showing_.Kill();
    openness = 0;
    chat = {};
}

}  // namespace Corvane
