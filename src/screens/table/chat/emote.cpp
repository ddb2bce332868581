/*
 * Maps a chat id to one emoji and plays it as a pop-in, a wobble and a shrink, all held in one
 * tween sequence.
 */
#include "screens/table/chat/emote.h"

namespace Corvane {

using GameDefine::ChatID;

QString Emote::Face(ChatID id) {
    // In the order of the ids.
    static const QStringList faces{"👋", "🙏", "😜", "😡", "👏", "😭", "💪", "👍", "😍", "🤫", "😄", "😲", "🤮", "🤔"};
    // An id past the end of the list also gives an empty string, as value() returns a default for
    // an index out of range.
    return id < ChatID::Emoji_Hello ? QString() : faces.value(ToNumber(id) - ToNumber(ChatID::Emoji_Hello));
}

void Emote::Play(ChatID id) {
    Clear();
    face = Face(id);
    if (face().isEmpty()) return;
    playing_ = Animate().Sequence().Append(Animate(this).Number("growth", 1, 0.3).SetEase(Ease::OutBack));
    // Five swings of 0.3 s end upright at 0; with the growth, pause and shrink, a run takes 0.3 +
    // 1.5 + 0.5 + 0.2 = 2.5 s.
    for (double angle : {-12, 12, -12, 12, 0}) {
        playing_.Append(Animate(this).Number("tilt", angle, 0.3).SetEase(Ease::InOutSine));
    }
    playing_.AppendInterval(0.5).Append(Animate(this).Number("growth", 0, 0.2)).OnComplete([this] { Clear(); });
}

void Emote::Clear() {
    playing_.Kill();
    face = {};
    growth = 0;
    tilt = 0;
}

}  // namespace Corvane
