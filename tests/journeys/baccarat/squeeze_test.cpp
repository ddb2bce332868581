/*
 * Drives the peeling of face-down baccarat cards, once as the player who leads the squeeze and
 * once as a watcher. Pull drags a card's edge, Lift reads how far the card has risen on screen,
 * and LastStep reads what was last reported to the server. Comparing the two shows that picture
 * and message agree. A card keeps its lift between drags, so the pulls in a test build on each
 * other and their order matters.
 */
#include "journeys/baccarat/baccarat_test.h"

namespace Corvane {
namespace {

class SqueezeTest : public BaccaratTest {
protected:
    // In this channel cards do not open by themselves, so there is something to squeeze.
    SqueezeTest() { cid = 22102; }

    /// Takes hold of a card's lower edge, `across` design pixels from its middle, and pulls it up.
    void Pull(const QString& view, double across, double rise) {
        // The grip lies 150 below the position of the peel item. A negative rise pushes the card
        // back down.
        const QPointF from = Transform::WorldPosition(Find(view + "/peel")) + QPointF(across, 150);
        Drag(from, from - QPointF(0, rise));
    }
    double Lift(const QString& view) { return Find(view + "/peel")->property("lift").toDouble(); }
    Json LastStep() { return LastRequest(CTOS::C_BCR_CARD_MENUAL_OPEN); }
};

TEST_F(SqueezeTest, TheLeaderTurnsAndPeelsTheCards) {
    Table({{"house", 0}});
    JoinAndSit();
    Stack("8H 6S 5D", "KD 7C");
    Tap("Player4");
    Tap("complete");
    WaitFor("squeeze1/guide");
    Picture("squeeze_offered");

    Tap("squeeze2/turn");
    Step(0.2);
    EXPECT_EQ(LastRequest(CTOS::C_BCR_CARD_STAND_CHANGE), Json({{"tid", "B102"}, {"card_idx", 12}, {"stand_type", 1}}));
    Pull("squeeze1", 0, 200);
    // Each pixel of lift counts 0.18 / 60 = 0.003, so 200 pixels report 0.6.
    EXPECT_NEAR(LastStep().at("val").get<double>(), 200 * 0.18 / 60, 0.01);
    EXPECT_NEAR(Lift("squeeze1"), 200, 3) << "the edge is under the pointer";
    Pull("squeeze2", 0, 260);
    EXPECT_EQ(LastStep().at("dir"), 0);
    Picture("squeeze_peeled");

    Pull("squeeze2", 0, -100);
    // The card stood at 260, and 100 down leaves 160: a drag continues from the present lift.
    EXPECT_NEAR(Lift("squeeze2"), 160, 5);
    // 200 + 120 = 320 opens the first card, while the second stayed closed at 260. Just one step
    // may report it as done.
    Pull("squeeze1", 0, 120);
    const auto steps = Requests(CTOS::C_BCR_CARD_MENUAL_OPEN);
    EXPECT_EQ(std::ranges::count_if(steps, [](const Json& step) { return step.at("isDone") == true; }), 1);
    Step(0.5);
    EXPECT_TRUE(Find("PlayerCard1/face"));
    // The points stay hidden until both cards are open, or they would give the second one away.
    EXPECT_FALSE(Find("PlayerPoint"));
    Picture("squeeze_one_open");
    Pull("squeeze2", 0, 200);
    WaitFor("PlayerPoint", 1);
    // 8 + 6 = 14 counts as 4, so Player draws. The third card, a 5, makes the 9 checked at the
    // end.
    EXPECT_EQ(TextOf("PlayerPoint"), "4");
    EXPECT_FALSE(Find("squeezePanel"));

    WaitFor("squeeze3/open");
    // Gripping 200 left of the middle takes the corner, reported as direction 2 instead of 0.
    Pull("squeeze3", -200, 170);
    EXPECT_EQ(LastStep().at("dir"), 2);
    Picture("squeeze_corner");
    // The server turns a card whose time has run out.
    WaitUntilGone("squeezePanel");
    Step(1);
    EXPECT_EQ(TextOf("PlayerPoint"), "9");
}

TEST_F(SqueezeTest, AWatcherSeesTheLeadersSqueeze) {
    Join();
    WaitFor("squeeze1/peel", 60);
    StepUntil([&] { return Lift("squeeze1") > 130; });
    Picture("squeeze_watched");
    EXPECT_THAT(TextOf("squeezeTitle").toStdString(), testing::EndsWith("is squeezing"));
    EXPECT_FALSE(Find("open") || Find("guide"));
    // A watcher may drag, but nothing must reach the server.
    Pull("squeeze2", 0, 300);
    EXPECT_TRUE(Requests(CTOS::C_BCR_CARD_MENUAL_OPEN).empty());

    WaitForPhase(Phase::BCR_Result);
    for (const Baccarat::Side& side : Model().Sides) {
        EXPECT_EQ(TextOf(side.Name + "Point"), QString::number(side.PointOf(3)));
    }
    EXPECT_FALSE(Find("back"));
}

}  // namespace
}  // namespace Corvane
