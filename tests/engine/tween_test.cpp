/*
 * Checks tweens, sequences, paths and timelines by stepping time and reading the item's
 * properties. Note() supplies callbacks that append a letter, so the string shows which of them
 * ran and in what order. Values in mid-flight are compared with a tolerance, but end values
 * exactly, since a finished tween must land on its target.
 */
#include "engine/component.h"
#include "engine/timeline.h"
#include "engine/transform.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

class Tweens : public ClientTest {
protected:
    static QQuickItem* Item(QRectF place) {
        auto* item = Component::Create<Component>(Stage::Instance().SceneLayer());
        item->setPosition(place.topLeft());
        item->setSize(place.size());
        return item;
    }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Actor actor;
    QQuickItem* card = Item({0, 0, 100, 140});
    std::string notes;
};

// The start value is read when the delay ends, at 1 second, and is then 100. Half a second into
// the move from 100 to 300, x is 200.
TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
    actor.Animate(card).Number("x", 300, 1).SetDelay(1).SetEase(Ease::Linear).OnStart(Note('s')).OnComplete(Note('c'));
    Step(0.5);
    card->setX(100);
    Step(1);
    EXPECT_NEAR(card->x(), 200, 0.01);
    Step(1);
    EXPECT_EQ(card->x(), 300);
    EXPECT_EQ(notes, "sc");
}

TEST_F(Tweens, AZeroDurationStillCompletes) {
    actor.Animate(card).Fade(0.25, 0).OnComplete(Note('c'));
    StepFrame();
    EXPECT_EQ(card->opacity(), 0.25);
    EXPECT_EQ(notes, "c");
}

// A plain kill leaves the scale at 1 and makes no call. Killing with true skips even the delay of
// 5 seconds, sets the rotation to 90 and calls OnComplete. A tween whose item is deleted ends
// silently.
TEST_F(Tweens, KillingIsSilentAndCompletingJumpsToTheEnd) {
    actor.Animate(card).Scale(2, 1).OnComplete(Note('k'));
    KillTweens(card);
    actor.Animate(card).Rotate(90, 1).SetDelay(5).OnComplete(Note('c'));
    KillTweens(card, true);
    QQuickItem* doomed = Item({});
    actor.Animate(doomed).Fade(0, 1).OnComplete(Note('d'));
    delete doomed;
    Step(10);
    EXPECT_EQ(card->scale(), 1);
    EXPECT_EQ(card->rotation(), 90);
    EXPECT_EQ(notes, "c");
}

// Speed-based, the 100 is units per second, so 200 units take 2 seconds. The second loop runs
// backwards: at 2.5 seconds x is 200 - 50 = 150, and it ends at 0.
TEST_F(Tweens, LoopAndKeepASpeed) {
    actor.Animate(card)
        .Number("x", 200, 100)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(2, true)
        .OnComplete(Note('c'));
    Step(2.5);
    EXPECT_NEAR(card->x(), 150, 0.01);
    Step(2);
    EXPECT_EQ(card->x(), 0);
    EXPECT_EQ(notes, "c");
}

// One loop lasts 2 seconds: j at 0.5, a at 1, and b after the interval at 2. At 2.25 the second
// loop has moved x from 0 again, to 25. "!" comes once, after both loops.
TEST_F(Tweens, ASequenceRunsItsStepsInOrderOnEveryLoop) {
    actor.Animate()
        .Sequence()
        .Append(actor.Animate(card).Number("x", 100, 1).SetEase(Ease::Linear).OnComplete(Note('a')))
        .Join(actor.Animate(card).Fade(0, 0.5).OnComplete(Note('j')))
        .AppendInterval(1)
        .AppendCallback(Note('b'))
        .SetLoops(2)
        .OnComplete(Note('!'));
    Step(2.25);
    EXPECT_NEAR(card->x(), 25, 0.01);
    Step(5);
    EXPECT_EQ(notes, "jabjab!");
}

TEST_F(Tweens, APathPassesEachOfItsPoints) {
    const std::vector<QPointF> points{{500, 100}, {500, 600}, {100, 900}};
    actor.Animate(card).Path(points, 2, [&](int index) {
        notes += std::to_string(index);
        EXPECT_LT(QLineF(Transform::WorldPosition(card), points.at(index)).length(), 30);
    });
    Step(3);
    EXPECT_EQ(notes, "012");
    EXPECT_EQ(Transform::WorldPosition(card), points.back());
}

// World positions are those of an item's centre, so the card of 100 by 140 is at (50, 70). The
// anchor's scale of 0.5 and turn of 30 are undone by 2 and -30. A local move to (0, 0) goes to the
// anchor's centre, (410, 810).
TEST_F(Tweens, ReparentingKeepsThePlaceOnScreen) {
    OpenWindow();
    QQuickItem* anchor = Item({400, 800, 20, 20});
    anchor->setScale(0.5);
    anchor->setRotation(30);
    Transform::Reparent(card, anchor);
    EXPECT_LT(QLineF(Transform::WorldPosition(card), {50, 70}).length(), 1e-6);
    EXPECT_EQ(card->scale(), 2);
    EXPECT_EQ(card->rotation(), -30);

    actor.Animate(card).LocalMove({0, 0}, 0.2);
    Step(1);
    EXPECT_LT(QLineF(Transform::WorldPosition(card), {410, 810}).length(), 1e-6);
}

// Keys and events are placed by fraction of the length: 0.75 lies halfway between 10 and 110,
// which gives 60. The remaining quarter of 2 seconds takes 0.1 second at speed 5, so z comes
// between 0.09 and 0.11. The event at 0.1 was passed by Pose and stays silent.
TEST_F(Tweens, ATimelineIsPosedSilentlyAndPlaysOnFromThere) {
    double peel = 0;
    Timeline timeline(2);
    timeline.AddTrack([&](double value) { peel = value; }, {{0, 0}, {0.5, 10}, {1, 110}});
    timeline.AddEvent(0.1, Note('a'));
    timeline.AddEvent(1, Note('z'));
    timeline.Pose(0.75);
    EXPECT_EQ(peel, 60);

    timeline.Play(timeline.Time(), 5);
    Step(0.09);
    EXPECT_EQ(notes, "");
    Step(0.02);
    EXPECT_EQ(peel, 110);
    EXPECT_EQ(notes, "z");
    EXPECT_FALSE(timeline.IsPlaying());
}

}  // namespace
}  // namespace Corvane
