/*
 * Shows the texts given to the banner until the timer starts its count, then clears them and
 * raises the flag; the end of the time hides the banner.
 */
#include "screens/holdem/popups/in_game_timer.h"

#include "foundation/popups.h"

namespace Corvane::Holdem {

void InGameTimer::Awake() {
    timer()->OnStartCountDown.Add(this, &InGameTimer::OnStartCountDown);
    timer()->OnTimeOver.Add(this, &InGameTimer::Stop);
    Stop();
}

void InGameTimer::SetText(const QString& newTitle, const QString& newContents) {
    title = newTitle;
    // An empty text keeps the old contents, so StartTimer changes the title alone.
    if (!newContents.isEmpty()) contents = newContents;
    SetActive(true);
}

void InGameTimer::StartTimer(const QString& newTitle, DateTime endTime) {
    SetText(newTitle, {});
    timer()->Set(endTime, true);
}

void InGameTimer::OnStartCountDown() {
    CommonUtil::HideCurrentVisiblePopup();
    title = contents = QString();
    isCountingDown = true;
}

void InGameTimer::OnDisable() {
    title = contents = QString();
    isCountingDown = false;
}

}  // namespace Corvane::Holdem
