#pragma once

#include <deque>

#include "engine/component.h"
#include "platform/json.h"
#include "screens/baccarat/cards/peel_card.h"
#include "tables/baccarat/side.h"

namespace Corvane::Baccarat {

/// One card of the squeeze panel. The leader's pointer peels it, and each step goes to the server; everybody else
/// replays the steps that the server relays. Only the server's word turns the card for good.
class CardOpenManual : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Baccarat::PeelCard*, card)
    CORVANE_PROPERTY(bool, isUpright)
    /// The pointer may take hold of the card.
    CORVANE_PROPERTY(bool, isTouchable)
    /// The leader has not begun, and can still turn the card or simply open it.
    CORVANE_PROPERTY(bool, showButtons)
    CORVANE_PROPERTY(bool, showGuide)

public:
    /// Where the card is held: at the foot of an upright one; at the middle, left or right of a sideways one. FLIP
    /// turns it over at once. The numbers travel between the clients.
    CORVANE_NESTED_ENUM(AniState, uint16_t, VC, HC, HL, HR, FLIP);

    /// The angle of a card that lies sideways.
    static constexpr double kSideways = -90;

    /// `onComplete` is told whether the card still has to be turned over.
    void Show(CardIdx cardIdx, const QString& code, bool isLeader, std::function<void(bool flip)> onComplete);
    void SqueezeStart();
    void Stand(bool vertical);
    void Hide();

    /// `across` is the place on the card, from 0 at its left to 1; `y` is in design pixels.
    Q_INVOKABLE void OnTouchBegan(double across, double y);
    Q_INVOKABLE void OnTouchMoved(double y) { pointerY_ = y; }
    Q_INVOKABLE void OnTouchEnded();
    Q_INVOKABLE void OnClickOpen();
    Q_INVOKABLE void OnClickRotation();

protected:
    void Awake() override;

private:
    /// Counts the showing, if the player has not yet seen the hint often enough.
    bool TakeGuide();
    void FollowPointer();
    void OnCardManualOpen(const Json& pack);
    void Replay();
    void Finish(AniState dir);
    void Complete(bool flip);
    void LoseControl();
    void Pose();
    void Send(bool isDone) const;

    CardIdx cardIdx_ = CardIdx::player;
    std::function<void(bool)> onComplete_;
    AniState aniState_ = AniState::HC;
    /// From 0 to 1.
    double curFrame_ = 0;
    bool isLeader_ = false;
    /// What the leader last asked for; isUpright follows when the server agrees.
    bool horizon_ = true;
    bool isDone_ = false;
    /// How often the hint has been shown, as this card last knew it.
    int guideShowCnt_ = 0;
    /// The card may still offer its hint.
    bool isGuideShow_ = true;

    TaskHandle holding_;
    double pointerY_ = 0;
    double followedY_ = 0;
    /// Since the last step that was sent.
    double elapsedTime_ = 0;

    TaskHandle replaying_;
    std::deque<double> queAni_;
};

}  // namespace Corvane::Baccarat
