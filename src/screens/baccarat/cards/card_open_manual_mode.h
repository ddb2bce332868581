#pragma once

#include "engine/component.h"
#include "platform/json.h"
#include "platform/sound_player.h"
#include "tables/baccarat/side.h"

namespace Corvane::Baccarat {

class Card;
class CardOpenManual;
class CardScore;

/// A table card that has been lent to the squeeze panel, and where it goes afterwards.
struct SqueezeCardInfo {
    void ReturnCard() const;
    void ForceReturnCard() const;

    Baccarat::Card* Card;
    /// The card's position in its hand, from 0.
    int Index;
    QQuickItem* ReturnPos;
    Baccarat::CardScore* CardScore;
    bool IsOpen = false;
};

/// The panel on which a side's leader squeezes its cards while the table looks on. Each card is hidden behind one of
/// the panel's three views until it is turned; when all are, they go back to their slots.
class CardOpenManualMode : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isShown)
    /// "Player" or "Banker".
    CORVANE_PROPERTY(QString, sideName)
    /// The leader's name, for everybody else, while the squeeze runs.
    CORVANE_PROPERTY(QString, leaderName)
    /// From 1 to 0. It only informs: the server ends a squeeze that takes too long.
    CORVANE_PROPERTY(double, timeGauge, 1)

public:
    void Show(const Side& side, const std::vector<SqueezeCardInfo>& records);
    void SqueezeStart();
    /// Ends whatever is on the panel at once. Its cards are put back face up, or else left to the caller.
    void Close(bool returnCards);

protected:
    void Start() override;
    void OnDisable() override { StopTimer(); }

private:
    CardOpenManual* ViewOf(const SqueezeCardInfo& record) const;
    SqueezeCardInfo* RecordOf(CardIdx cardIdx);
    void OnCardStandChange(const Json& pack);
    void OnComplete(CardIdx cardIdx, bool flip);
    void ReturnCardsIfAllOpen();
    void StopTimer();

    const Side* side_ = nullptr;
    std::vector<SqueezeCardInfo> squeezeCardInfoList_;
    Tween timeGaugeTween_;
    SoundController timerSound_;
};

}  // namespace Corvane::Baccarat
