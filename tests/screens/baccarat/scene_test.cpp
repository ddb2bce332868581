// The scene under orders and timings of events that the sandbox's dealer never produces.

#include <QQuickWindow>

#include "data/player/my_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "engine/transform.h"
#include "flow/game/game_manager.h"
#include "foundation/popups.h"
#include "platform/preferences.h"
#include "platform/sound_player.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/cards/baccarat_card.h"
#include "screens/baccarat/chips/baccarat_chip_stack.h"
#include "support/baccarat_samples.h"
#include "support/client_test.h"
#include "support/request_log.h"
#include "ui/widgets/road_picture.h"

namespace Corvane::Baccarat {
namespace {

using namespace Samples;
using enum NetEvent::GTOC;

// Seats the player "me" at a baccarat table in an open window. Tests feed server events through
// Play and let time pass with Step; what the scene does in return is read from its items, the
// request log and the names of the sounds played.
class BaccaratScene : public ClientTest {
protected:
    BaccaratScene() {
        OpenWindow();
        // The key is also the prefix of the player's stored settings, as in "me_GuideShowCnt"
        // below.
        DataPool::MyInfo::Instance().UserKey = "me";
        GameManager::Instance().GameType = NetCommon::GAME_TYPE::baccarat;
        SoundPlayer::Instance().OnPlay.Add(this, [this](const QString& name) { sounds.append(name); });
    }

    // Takes the path of a server notice through GameManager. The pack is a copy, stamped with the
    // table's id, which the scene's own requests carry as well.
    void Play(NetEvent::GTOC gtoc, Json pack = Json::object()) {
        pack["tid"] = "B1";
        GameManager::Instance().OnNotiGame({{"data", {{"gtoc", gtoc}, {"pack", pack}}}});
    }
    void Enter(const Json& game, bool isSqueezed = false) {
        // The snapshot is played before the scene loads, so the scene comes up in the middle of a
        // round. The squeeze choice is set between the two, after the snapshot and before any card
        // is built. A second call in one test loads the scene anew.
        Play(BACCARRAT_GAME_INFO, BaccaratSnapshot(game));
        Model().IsCardOpenAutoTable = !isSqueezed;
        SceneManager::Instance().LoadAsync("Baccarat");
        Step(0.05);
    }
    /// With 7.6 seconds left, and the player's 2,000 on the Player.
    void EnterBetting() { Enter(BaccaratHand(2, Json::array(), Json::array())); }
    // Seat 3 is the player's own. With isAuto the card turns by itself; without it someone
    // squeezes it.
    void Open(NetEvent::GTOC gtoc, bool isAuto) { Play(gtoc, {{"seatNum", 3}, {"isAuto", isAuto}}); }
    /// The amounts of the piles whose label shows.
    std::vector<int64_t> Piles() {
        std::vector<int64_t> amounts;
        // The label lies somewhere inside its stack, so the walk goes up through the parents. A
        // label without a stack yields -1, which fails a comparison instead of dropping out
        // unnoticed.
        for (const QQuickItem* item : FindAll("pile")) {
            while (item && !qobject_cast<const BaccaratChipStack*>(item)) item = item->parentItem();
            amounts.push_back(item ? static_cast<const BaccaratChipStack*>(item)->Amount : -1);
        }
        return amounts;
    }
    bool LiesInItsSlot(const QString& side, int card) {
        const QQuickItem* item = Find(Format("{0}Card{1}", side, card));
        const QPointF slot = Transform::WorldPosition(Spot(Format("{0}_Card{1}", side, card)));
        // Both points are in world coordinates, since card and slot may have different parents.
        // Less than one unit apart counts as in place, and a missing card as not.
        return item && (Transform::WorldPosition(item) - slot).manhattanLength() < 1;
    }

    RequestLog requests;
    QStringList sounds;
};

TEST_F(BaccaratScene, TheCountdownJoinsLateAndEndsWithoutBeingTold) {
    EnterBetting();
    EXPECT_EQ(TextOf("countdown"), "8");
    EXPECT_NEAR(Find("countdown")->property("timeGauge").toDouble(), 0.4, 0.01);
    // Entering took 0.05 seconds, so 7.55 are left. This step leaves 5.05, still without the
    // ticking; the next leaves 0.35, which rounds up to "1"; the last passes zero, and the
    // countdown goes though no event has ended the betting.
    Step(2.5);
    EXPECT_FALSE(sounds.contains("Timer"));
    Step(4.7);
    EXPECT_EQ(TextOf("countdown"), "1");
    EXPECT_EQ(sounds.count("Timer"), 1);
    Step(1);
    EXPECT_FALSE(Find("countdown"));
}

TEST_F(BaccaratScene, AResetOrALeaveLeavesNoPhantomPileAndForgetsNoBet) {
    EnterBetting();
    for (const auto gtoc : {BCR_BET_RESET, REMOVE_PLAYER}) {
        Play(BCR_BET, BaccaratBet(5, 2, 3000));
        // A tenth of a second is too short for the chips to land, so the bet is withdrawn in
        // flight. Only the player's own 2,000 may remain afterwards.
        Step(0.1);
        Play(gtoc, BaccaratBet(5, 0, 0));
        Step(2);
        EXPECT_EQ(Piles(), std::vector<int64_t>{2000}) << "the bet was still in the air";
    }

    // The reset takes back the 2,000, and the two bets that follow at once must add up on one
    // pile: 1,000 and 100 make 1,100.
    Play(BCR_BET_RESET, BaccaratBet(3, 0, 0));
    Play(BCR_BET, BaccaratBet(3, 1, 1000));
    Play(BCR_BET, BaccaratBet(3, 1, 100));
    Step(2);
    EXPECT_EQ(Piles(), std::vector<int64_t>{1100});
    EXPECT_EQ(Model().GameState(), Phase::BCR_BetStart);

    // The same reset after the betting has closed still clears the pile, but the phase has to
    // stay.
    Play(BCR_TIME_BET_END);
    Play(BCR_BET_RESET, BaccaratBet(3, 0, 0));
    Step(2);
    EXPECT_TRUE(Piles().empty());
    EXPECT_EQ(Model().GameState(), Phase::BCR_BetEnd) << "a late reset does not reopen the betting";
}

TEST_F(BaccaratScene, AnExitThatComesTooLateIsBookedAndAReleaseKeepsIt) {
    EnterBetting();
    // With money on the table, leaving first asks for the bet back and waits for the answer.
    Tap("exit");
    EXPECT_EQ(requests.Take(), R"(C_BCR_BET_RESET {"tid":"B1"})");
    // This reset is for seat 5, so it does not answer the player's request. The betting then ends
    // with the request still open, and the exit is booked for later.
    Play(BCR_BET_RESET, BaccaratBet(5, 0, 0));
    Play(BCR_TIME_BET_END);
    EXPECT_TRUE(Model().BookExit());
    WaitUntilGone("PopupLoading", 1);

    Play(RELEASE_TABLE);
    EXPECT_TRUE(Model().BookExit());
    // A second tap withdraws the booking. The own reset in the next round must therefore not set
    // off a departure.
    Tap("exit");
    Play(BCR_END_GAME);
    Play(BCR_TIME_BET_START);
    Play(BCR_BET_RESET, BaccaratBet(3, 0, 0));
    EXPECT_EQ(requests.Take(), "") << "the player chose to stay, so a later reset is only a reset";
}

TEST_F(BaccaratScene, TheBackKeyOpensTheMenuOnlyWhileNoPopupShows) {
    EnterBetting();
    // A toast counts as a popup here. The press made while it shows is not kept for later: the
    // menu needs a second one.
    CommonUtil::ShowToast("Too much");
    PressBack();
    EXPECT_FALSE(CommonUtil::GetVisiblePopup("PopupInGameMenu"));
    CommonUtil::HidePopup("Toast");
    PressBack();
    EXPECT_TRUE(CommonUtil::GetVisiblePopup("PopupInGameMenu"));
}

TEST_F(BaccaratScene, TheCardsAreLaidOutAsTheRoundHasThem) {
    // The points are the player's and the banker's texts joined, so "97" means 9 against 7. The
    // rounds are numbered stages of a sample hand, and the same stage, 106, shows three faces
    // without a squeeze and four with one.
    const struct {
        int round;
        bool isSqueezed;
        int faces;
        QString points;
    } cases[]{
        {100, false, 0, ""}, {102, false, 1, ""}, {106, false, 3, "9"}, {101, true, 2, "9"}, {106, true, 4, "97"}};
    for (const auto& [round, isSqueezed, faces, points] : cases) {
        SCOPED_TRACE(round);
        Enter(BaccaratHand(round), isSqueezed);
        Step(0.5);
        EXPECT_EQ(FindAll("face").size(), faces);
        // Four cards are on the table at every stage here, so those without a face must show a
        // back.
        EXPECT_EQ(FindAll("back").size(), 4 - faces);
        QString shown;
        for (const char* point : {"PlayerPoint", "BankerPoint"}) shown += Find(point) ? TextOf(point) : "";
        EXPECT_EQ(shown, points);
        // At stage 102 the first Player card is the one being opened, so it is away from its slot.
        EXPECT_EQ(LiesInItsSlot("Player", 1), round != 102);
    }
    // Joining late lays the cards out silently; sounds belong to events seen live.
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(BaccaratScene, ACardCodeThatNamesNoCardShowsTheBack) {
    const QString back = GameCommon::CardBackName();
    const struct {
        // The code is Json rather than text so that the bare number 7 can be sent too.
        Json code;
        QString picture;
    } cases[]{{7, back}, {"ZZ", back}, {"-1", back}, {"", back}, {"4S", "CardNP_4S"}};
    for (const auto& [code, picture] : cases) {
        SCOPED_TRACE(code.dump());
        Enter(BaccaratHand(106, {code, "5H"}));
        Step(0.5);
        // The face itself is up at this stage; only the picture on it falls back. The second card
        // shows that a bad code does not spoil its neighbour.
        const QQuickItem* face = Find("PlayerCard1/face");
        ASSERT_TRUE(face && face->isVisible());
        EXPECT_EQ(face->property("name").toString(), picture);
        EXPECT_EQ(Find("PlayerCard2/face")->property("name").toString(), "CardNP_5H");
    }
}

TEST_F(BaccaratScene, TheDealtCardsStayOnTopThePointComesHalfASecondLateAndTheDiscardShrinksToNothing) {
    const QStringList cards{"PlayerCard1", "PlayerCard2", "BankerCard1", "BankerCard2"};
    EnterBetting();
    // Four and five make nine with two cards, which is the natural announced below. A king counts
    // nothing, so the banker has seven.
    Play(BCR_DEAL_CARD_MAIN, {{"playerCards", {"4S", "5H"}}, {"bankerCards", {"KD", "7C"}}});
    Step(2);
    for (const QString& card : cards) EXPECT_EQ(Find(card)->z(), Card::SORTING_ORDER_HIGH) << card.toStdString();

    Open(BCR_CARD_OPEN_PLAYER_1, true);
    Step(1.5);
    Open(BCR_CARD_OPEN_PLAYER_2, true);
    StepUntil([&] { return sounds.contains("Player_9_Natural"); }, 6, "the point's call");
    const QQuickItem* disc = Find("PlayerPointDisc");
    ASSERT_TRUE(disc) << "the disc comes with the call";
    EXPECT_GT(disc->scale(), 1.5) << "and bounces in at once";
    EXPECT_FALSE(Find("PlayerPoint"));
    // Measured from the call, 0.45 seconds is just short of the half second and the next 0.1 goes
    // just past it.
    Step(0.45);
    EXPECT_FALSE(Find("PlayerPoint"));
    Step(0.1);
    ASSERT_TRUE(Find("PlayerPoint"));
    EXPECT_EQ(disc->scale(), 1) << "the number shows on a disc that has settled";

    Play(BCR_END_GAME);
    // Just before the flight ends the cards still exist, but must already be shrunk and faded to
    // nothing; a tenth of a second later they are gone.
    Step(0.58);
    for (const QString& card : cards) {
        SCOPED_TRACE(card.toStdString());
        const QQuickItem* flying = Find(card);
        ASSERT_TRUE(flying);
        EXPECT_EQ(flying->scale(), 0);
        EXPECT_EQ(flying->property("faceAlpha"), QVariant(0.0));
    }
    Step(0.1);
    EXPECT_FALSE(Find("back"));
}

TEST_F(BaccaratScene, AThirdCardLandsSquareAndFullSizeOnItsSlot) {
    Enter(BaccaratHand(108));
    // Unlike the first four cards, which come with the deal, the third arrives in the very event
    // that opens it.
    Play(BCR_CARD_OPEN_PLAYER_3, {{"seatNum", 3}, {"isAuto", true}, {"cards", {"2C"}}});
    const QQuickItem* card = Find("PlayerCard3");
    ASSERT_TRUE(card);
    // Dropping back to the normal order marks the end of the flight. Position, rotation and scale
    // are compared from that moment, with no further time to settle.
    StepUntil([&] { return card->z() == Card::SORTING_ORDER_NORMAL; }, 1, "the landing");
    const QQuickItem* slot = Spot("Player_Card3");
    EXPECT_TRUE(LiesInItsSlot("Player", 3));
    EXPECT_EQ(card->rotation(), slot->rotation());
    EXPECT_EQ(card->scale(), slot->scale());
}

TEST_F(BaccaratScene, AnEventThatOvertakesAnAnimationCutsItShort) {
    Enter(BaccaratHand(100));
    Open(BCR_CARD_OPEN_PLAYER_1, true);
    Step(0.5);
    // Arrives half a second after the first opening, which needs longer than that. The point has
    // to be there another half second later.
    Open(BCR_CARD_OPEN_PLAYER_2, true);
    Step(0.5);
    EXPECT_EQ(TextOf("PlayerPoint"), "9");
    // Long enough for anything left of the cut animations to run on. It must neither move a card
    // out of its slot nor repeat the call.
    Step(3.6);
    EXPECT_TRUE(LiesInItsSlot("Player", 1) && LiesInItsSlot("Player", 2));
    EXPECT_EQ(sounds.count("Player_9_Natural"), 1);
}

TEST_F(BaccaratScene, ANewSqueezeFirstPutsBackTheCardsOfTheLast) {
    // Hints stop at a count of 10, so 9 leaves a single showing, and both cards must still get it.
    Preferences::Instance().SetInt("me_GuideShowCnt", 9);
    Enter(BaccaratHand(100), true);
    Open(BCR_CARD_OPEN_PLAYER_1, false);
    Step(1);
    Open(BCR_CARD_OPEN_PLAYER_2, false);
    EXPECT_EQ(FindAll("guide").size(), 2) << "each card counts its own hints";
    // The tap only sends a request. The card is opened by the server's message of the same name,
    // which the next step plays.
    Tap("squeeze1/open");
    EXPECT_EQ(requests.Take(), R"(C_BCR_CARD_MENUAL_OPEN {"tid":"B1","card_idx":11,"dir":4,"val":0,"isDone":true})");

    Play(BCR_CARD_MENUAL_OPEN, {{"info", {{"card_idx", 11}, {"dir", 4}, {"val", 0}, {"isDone", true}}}});
    // Only one Player card was reported open. The Banker's squeeze needs the same views, so both
    // Player cards must go back to their slots face up, with their point.
    Open(BCR_CARD_OPEN_BANKER_1, false);
    Step(1);
    EXPECT_TRUE(LiesInItsSlot("Player", 1) && LiesInItsSlot("Player", 2));
    EXPECT_EQ(FindAll("face").size(), 2);
    EXPECT_EQ(TextOf("PlayerPoint"), "9");

    Open(BCR_CARD_OPEN_BANKER_2, false);
    Play(BCR_CARD_MENUAL_OPEN, {{"info", {{"card_idx", 0}, {"dir", 1}, {"val", 0.7}, {"isDone", true}}}});
    Step(2);
    EXPECT_EQ(TextOf("BankerPoint"), "7") << "index 0 means both cards";
}

TEST_F(BaccaratScene, TheScoreBoardShowsAShortRoadFromItsFirstColumnAndALongOneUpToItsNewest) {
    // Walks the tree of visual items and keeps the roads that are visible. The lambda calls
    // itself, so it is held in a std::function.
    const auto roadsOf = [](QQuickItem* item) {
        QList<const RoadPicture*> roads;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (const auto* road = qobject_cast<const RoadPicture*>(at); road && road->isVisible()) roads.append(road);
            for (QQuickItem* child : at->childItems()) visit(child);
        };
        visit(item);
        return roads;
    };
    for (const bool detail : {false, true}) {
        // Set before the scene is loaded below. With details five roads show, without them two.
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::Baccarat_ShowDetail,
                                                  detail ? "on" : "off");
        // Player and Banker in turn: one column of the big road each.
        for (const int games : {3, 12, 60}) {
            SCOPED_TRACE(Format("{0} games, details {1}", games, detail).toStdString());
            Json snapshot = BaccaratSnapshot(BaccaratHand(2, Json::array(), Json::array()));
            for (int game = 1; game <= games; ++game) {
                snapshot["table"]["fortuneArray"].push_back(
                    {{"seq", game}, {"m_type", 1 + game % 2}, {"m_val", 6}, {"pair_p", false}, {"pair_b", false}});
            }
            Play(BACCARRAT_GAME_INFO, snapshot);
            SceneManager::Instance().LoadAsync("Baccarat");
            Step(0.05);
            Tap("miniBoard");
            Step(0.5);

            const QList<const RoadPicture*> roads = roadsOf(Find("PopupInGameScoreBoard"));
            EXPECT_EQ(roads.size(), detail ? 5 : 2);
            for (const RoadPicture* road : roads) {
                SCOPED_TRACE(QMetaEnum::fromType<RoadPicture::Style>().valueToKey(int(road->style())));
                // Of the two steps up, the first reaches the item that moves with the scrolling
                // and the second the strip that clips it. The width the road has beyond the strip
                // is the part out of sight.
                const QQuickItem* strip = road->parentItem()->parentItem();
                const double hidden = road->width() - strip->width();
                const double contentX = strip->property("contentX").toDouble();
                // Every road here has room for a dozen games; a longer one shows its newest column at the right.
                if (games <= 12) {
                    EXPECT_LE(hidden, 0.5) << "the board is as long as the columns that fit";
                    EXPECT_EQ(contentX, 0) << "from the first column";
                } else {
                    EXPECT_GT(hidden, 0);
                    // Scrolled by exactly the hidden width, the road's right edge meets the
                    // strip's, so the newest column is in view.
                    EXPECT_NEAR(contentX, hidden, 0.5);
                }
            }
            CommonUtil::HidePopup("PopupInGameScoreBoard");
        }
    }
}

TEST_F(BaccaratScene, EachCardCountsTheHintsItShowsFromTheCountItFoundAtTheStart) {
    // Each call loads the scene again, so the new cards read the stored count afresh. Gives the
    // number of hints on show.
    const auto squeeze = [this] {
        Enter(BaccaratHand(100), true);
        Open(BCR_CARD_OPEN_PLAYER_1, false);
        Step(1);
        Open(BCR_CARD_OPEN_PLAYER_2, false);
        return FindAll("guide").size();
    };
    Preferences::Instance().SetInt("me_GuideShowCnt", 8);
    // Both cards find 8 and each writes 9. Had the second read the count after the first had
    // stored it, one squeeze would have used up two showings.
    EXPECT_EQ(squeeze(), 2);
    EXPECT_EQ(Preferences::Instance().GetInt("me_GuideShowCnt"), 9) << "a squeeze of two cards spends one showing";
    EXPECT_EQ(squeeze(), 2) << "the last showing, on each card";
    EXPECT_EQ(Preferences::Instance().GetInt("me_GuideShowCnt"), 10);
    EXPECT_EQ(squeeze(), 0);
    EXPECT_EQ(Preferences::Instance().GetInt("me_GuideShowCnt"), 10);
}

TEST_F(BaccaratScene, ACardThatShowedAnotherPlayersSqueezeOffersNoMoreHints) {
    Preferences::Instance().SetInt("me_GuideShowCnt", 8);
    Json hand = BaccaratHand(100);
    // "other" squeezes the Player cards, and the player the Banker cards, on the same two views.
    hand["chipMaster"] = {{"player", R"({"seat":5})"}, {"banker", R"({"seat":3})"}};
    // Each chipMaster entry is JSON written as text inside a string, naming the seat that leads
    // the squeeze of that side.
    Enter(hand, true);
    Open(BCR_CARD_OPEN_PLAYER_1, false);
    Step(1);
    Open(BCR_CARD_OPEN_PLAYER_2, false);
    // Index 0 finishes both of the other player's cards at once, which frees the views for the
    // Banker's.
    Play(BCR_CARD_MENUAL_OPEN, {{"info", {{"card_idx", 0}, {"dir", 4}, {"val", 0}, {"isDone", true}}}});
    Step(1);

    Open(BCR_CARD_OPEN_BANKER_1, false);
    Step(1);
    Open(BCR_CARD_OPEN_BANKER_2, false);
    ASSERT_TRUE(Find("squeeze1/open")) << "the player leads this squeeze";
    EXPECT_THAT(FindAll("guide"), testing::IsEmpty());
    // Hints that were not shown are not counted either.
    EXPECT_EQ(Preferences::Instance().GetInt("me_GuideShowCnt"), 8);
}

TEST_F(BaccaratScene, TappingTheChipAlreadyChosenChangesNothing) {
    EnterBetting();
    Tap("chooseChip");
    // This first tap does change the chip, to 10,000, and so closes the choice. Only the second
    // tap on the same one is the case under test.
    Tap("chip2");
    EXPECT_FALSE(Find("PopupInGameChipSelection"));
    EXPECT_EQ(Model().SelectedBetChip(), 10'000);

    Tap("chooseChip");
    Tap("chip2");
    // Leaves time for a closing animation, so a popup on its way out would not pass as open.
    Step(0.5);
    EXPECT_TRUE(Find("PopupInGameChipSelection")) << "the choice stays open";
    Tap("chip0");
    EXPECT_FALSE(Find("PopupInGameChipSelection"));
    EXPECT_EQ(Model().SelectedBetChip(), 100);
}

TEST_F(BaccaratScene, APullIsMeasuredInDesignPixelsWhateverTheWindowAndTheFrameRate) {
    Enter(BaccaratHand(100), true);
    Open(BCR_CARD_OPEN_PLAYER_1, false);
    Step(1);
    Open(BCR_CARD_OPEN_PLAYER_2, false);
    // Empties the log, so that only what the pull sends is read below.
    requests.Take();

    // The same card, pulled on in steps: each window, letterboxed or not, and each pace gives the same progress.
    const struct {
        QSize window;
        double seconds;
        double lift;
    } cases[]{{{540, 960}, 0.3, 60}, {{1080, 1920}, 0.05, 120}, {{900, 1000}, 1, 180}};
    // The scene is not loaded again between the cases, so the pulls of 60 add up to lifts of 60,
    // 120 and 180. The first two windows have the same proportions; the third is wider, with empty
    // bars at its sides.
    for (const auto& [window, seconds, lift] : cases) {
        SCOPED_TRACE(window.width());
        Stage::Instance().Window()->resize(window);
        Step(0.05);
        // Taken anew for each window, because the edge has moved with the last pull and is what
        // the pointer has to grab.
        const QPointF from = Transform::WorldPosition(Find("squeeze1/peel")) + QPointF(0, 150);
        Drag(from, from - QPointF(0, 60), seconds);
        // A drag reports its progress several times and the last report counts. Each line is a
        // name, a space and the JSON.
        const QString step = requests.Take().split('\n').last();
        const Json sent = ParseJson(step.section(' ', 1).toUtf8()).value_or(Json());
        // Sixty design pixels are worth 0.18, so the three lifts give 0.18, 0.36 and 0.54.
        EXPECT_NEAR(sent.at("val").get<double>(), lift * 0.18 / 60, 0.005);
        EXPECT_NEAR(Find("squeeze1/peel")->property("lift").toDouble(), lift, 3) << "the edge stays under the pointer";
    }
}

TEST_F(BaccaratScene, AutoPlayIsForDevelopersOnly) {
    EnterBetting();
    EXPECT_FALSE(Find("autoPlay") || Find("nextCards"));

    Application::Instance().isDeveloper = true;
    // The scene is loaded again because the developer's buttons were absent from the first one.
    Enter(Json::object());
    Tap("autoPlay");
    Play(BCR_TIME_BET_START);
    // The side varies, hence the pattern; the last dot stands for the closing brace.
    EXPECT_THAT(requests.Take().toStdString(), testing::MatchesRegex(R"(C_BCR_BET .*"type":[12],"chip":1000.)"));
    // The own bet coming back from the server, not the sending of it, is what makes auto play
    // declare the betting complete.
    Play(BCR_BET, BaccaratBet(3, 1, 1000));
    EXPECT_EQ(requests.Take(), R"(C_BCR_BET_COMPLETE {"tid":"B1"})");
}

TEST_F(BaccaratScene, TheNextCardsPanelKeepsItsChoiceUntilSentAndGoesWithItsTable) {
    using testing::MatchesRegex;
    Application::Instance().isDeveloper = true;
    EnterBetting();
    Tap("nextCards");
    // The first rank goes to the player and the second to the banker, as the texts below show. The
    // suit is not chosen here, so the patterns accept all four.
    Tap("BaccaratCheat/rankA");
    Tap("BaccaratCheat/rankK");
    // A tap elsewhere and the back key would close an ordinary popup. Here the key opens the game
    // menu instead, which is hidden again.
    TapAt({540, 300});
    PressBack();
    CommonUtil::HidePopup("PopupInGameMenu");
    Step(0.5);
    EXPECT_TRUE(Find("BaccaratCheat")) << "only its button hides it";
    Tap("nextCards");
    EXPECT_FALSE(Find("BaccaratCheat"));
    Tap("nextCards");
    // The panel was hidden and shown again in between, and the choice must have survived.
    EXPECT_THAT(TextOf("BaccaratCheat/playerData").toStdString(), MatchesRegex(".* A[SDHC]"));
    EXPECT_THAT(TextOf("BaccaratCheat/bankerData").toStdString(), MatchesRegex(".* K[SDHC]"));

    requests.Take();
    Tap("BaccaratCheat/send");
    EXPECT_THAT(requests.Take().toStdString(),
                MatchesRegex(R"(C_BCR_CHEAT \{"tid":"B1","pc":\["A[SDHC]"\],"bc":\["K[SDHC]"\]\})"));
    EXPECT_FALSE(Find("BaccaratCheat"));
    Tap("nextCards");
    EXPECT_FALSE(Find("BaccaratCheat/send")->isEnabled()) << "a send empties it";

    Tap("BaccaratCheat/rank9");
    // The nine chosen just before was never sent. Loading the table anew must drop both the panel
    // and that choice, so the send button is disabled again.
    Enter(Json::object());
    EXPECT_FALSE(Find("BaccaratCheat")) << "it goes with its table";
    Tap("nextCards");
    EXPECT_FALSE(Find("BaccaratCheat/send")->isEnabled());
}

// Below $10,000 cents appear only when there are some. From there on the units are 万 for ten
// thousand, 億 for a hundred million and 兆 for a million million, with at most one decimal: 12,345
// dollars read 1.2万. The largest int64_t is about 9.2 million million dollars and must not
// overflow on the way.
TEST(BaccaratPile, ASmallPileShowsItsMoneyAndALargeOneWholeDollarsInGroupsOfFourDigits) {
    // Amounts are in millionths of a dollar: a $5 bet must not read as five million.
    for (const auto& [amount, text] : std::map<int64_t, QString>{{100'000, "$0.10"},
                                                                 {5'000'000, "$5"},
                                                                 {9'999'990'000, "$9,999.99"},
                                                                 {10'000'000'000, "$1万"},
                                                                 {12'345'000'000, "$1.2万"},
                                                                 {250'000'000'000'000, "$2.5億"},
                                                                 {INT64_MAX, "$9.2兆"}}) {
        EXPECT_EQ(BaccaratChipStack::AmountText(amount), text);
    }
}

}  // namespace
}  // namespace Corvane::Baccarat
