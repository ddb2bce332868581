/*
 * Brings the word in, waits, fades the background and hides the popup, after 1.2 seconds in all.
 */
#include "screens/holdem/popups/show_down_ani.h"

namespace Corvane::Holdem {

void ShowDownAni::Start() {
    Animate()
        .Sequence()
        .Append(Animate(this).Number("arrival", 1, 0.35).SetEase(Ease::OutBack))
        .AppendInterval(0.55)
        .Append(Animate(this).Number("bg", 0, 0.3))
        .OnComplete([this] { Hide(); });
}

}  // namespace Corvane::Holdem
