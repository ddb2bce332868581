#pragma once

#include "engine/clock.h"
#include "engine/component.h"

// The two shows of a tournament table. Each lies hidden in the scene until the controller calls for it.
namespace Corvane::Holdem {

/// Ends when another table takes the screen.
class TournamentCeremony : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Awake() override;
    /// Shows it, in place of a run that is still going.
    void Perform(Routine show);
    void End() { SetActive(false); }
};

/// Counts the last minute before the start, by the server's clock.
class TournamentStartCount : public Corvane::Holdem::TournamentCeremony {
    Q_OBJECT
    QML_ELEMENT

    /// 0 once the tournament has begun.
    CORVANE_PROPERTY(int, secondsLeft)
    /// The last seconds, which close the popups and take all taps.
    CORVANE_PROPERTY(bool, block)

private:
    void Awake() override;
    Routine StartCount(DateTime endTime);
};

/// Draws the final table's first dealer: a reel of names stops on the one that the server has chosen, the button goes
/// to that seat, and a short count leads to the first hand.
class TournamentFinalTableSlot : public Corvane::Holdem::TournamentCeremony {
    Q_OBJECT
    QML_ELEMENT

    /// The dealer first, and once more at the end, where the reel closes.
    CORVANE_PROPERTY(QStringList, names)
    /// Which of the names stands in the window.
    CORVANE_PROPERTY(double, reelPosition)
    CORVANE_PROPERTY(double, reelOpacity)
    CORVANE_PROPERTY(bool, isDrawn)
    /// 0 unless it is counting.
    CORVANE_PROPERTY(int, countDown)

private:
    void Awake() override;
    void OnDisable() override { movement_.Kill(); }
    Routine Draw();
    Routine Spin();
    Tween Slide(Property<double>& value, double from, double to, double seconds);

    Tween movement_;
    bool isButtonPlaced_ = false;
};

}  // namespace Corvane::Holdem
