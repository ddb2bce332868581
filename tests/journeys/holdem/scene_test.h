/*
 * Gives the hold'em scene tests a shared base on top of the journey fixture: ready-made tables and
 * decks, waits for requests and for the lobby, and comparisons of the screen with the dealer's own
 * state. A test usually lays out a table from Three, deals Aces to it and then waits for what the
 * client shows or sends.
 */
#pragma once

#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/scene_manager.h"
#include "foundation/convert.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {

using CommonDefine::GameSettingType;
using NetEvent::GTOC;
using testing::ElementsAre;

class HoldemSceneTest : public Fixture<HoldemJourney> {
protected:
    static HoldemDataManager& Model() { return HoldemDataManager::Instance(); }
    static void SetSetting(GameSettingType type, const QString& value) {
        DataPool::GameSettingInfo::Instance().Set(type, value);
    }

    /// Ada, Bo and Cy at seats 1 to 3.
    static Json Three(const QStringList& bo = {}, const QStringList& cy = {}, int cid = kRingChannel) {
        // Another cid puts the same three players into another channel, which tests with several
        // tables at once rely on.
        return {{"cid", cid}, {"players", {Me(), Caller("Bo", bo), Caller("Cy", cy)}}};
    }
    /// With that button Ada is the first to act before the flop and the last after it. Her aces hold.
    static Json Aces(int button = 1) {
        return {{"button", button},
                {"hands",
                 {{"Ada", Json::array({"AS", "AH"})},
                  {"Bo", Json::array({"KD", "QD"})},
                  {"Cy", Json::array({"7C", "2H"})}}},
                {"board", {"AD", "TS", "7H", "4C", "9S"}}};
    }

    /// The cards open by themselves, so that they do not cover the table.
    void Deal(const QString& tid, const Json& deck) {
        SetSetting(GameSettingType::CardOpen, "off");
        // Hides the base version, so the qualifier is needed to keep this from calling itself. The
        // setting has to be in place before the cards arrive.
        HoldemJourney::Deal(tid, deck);
    }

    size_t CountOf(CTOS request) { return Requests(request).size(); }
    void WaitForRequest(CTOS request, size_t count = 1) {
        // Counts the requests recorded so far, so an earlier one of the same kind satisfies the
        // wait at once.
        StepUntil([&] { return CountOf(request) >= count; }, 60, EnumName(request));
    }
    void WaitForLobby() {
        StepUntil([] { return SceneManager::Instance().ActiveSceneName() == "Lobby"; }, 30, "the lobby");
    }
    void Picture(const QString& name) {
        // Taking a picture moves time on by 0.4, which counts towards whatever the test measures
        // next.
        Step(0.4);
        SavePicture("holdem/" + name);
    }
    QRectF PlaceOf(const QString& name) {
        // Mapped to canvas coordinates, so that items with different parents can be compared.
        const QQuickItem* item = WaitFor(name);
        return item->mapRectToItem(Stage::Instance().Canvas(), item->boundingRect());
    }
    void ExpectMyStackIsTheDealers(const QString& tid) {
        EXPECT_EQ(TextOf("myPlace/stack"), CommonUtil::ConvertChipToString(SeatOf(tid).at("chips").get<int64_t>()));
    }
};

}  // namespace Corvane
