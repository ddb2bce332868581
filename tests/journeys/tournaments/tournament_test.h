/*
 * Takes one tournament from its creation to the player's seat, tapping through the client while
 * asking the sandbox for the facts. Begin comes first: it stores the mttID that the detail popup
 * and the tournament commands need. TakeSeat then builds on Register, and WaitForMyTable learns
 * the table from the sandbox's entry rather than from the screen.
 */
#pragma once

#include "data/channels/channel_info.h"
#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/scene_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "support/holdem_journey.h"
#include "support/journey_test.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

using testing::HasSubstr;
using testing::StartsWith;

/// Ada, and one tournament made for her.
class TournamentTest : public Fixture<HoldemJourney> {
protected:
    static constexpr int kSecond = 1000;
    static constexpr int kMinute = 60 * kSecond;
    static constexpr int kDailyTicket = 1001;

    static HoldemDataManager& Model() { return HoldemDataManager::Instance(); }
    static std::string Money(const Json& amount) {
        return CommonUtil::ConvertChipToString(amount.get<int64_t>()).toStdString();
    }

    /// Creates the tournament, signs in and goes to the list. The house players only check and call.
    void Begin(Json settings) {
        // These two overwrite whatever the test passed under the same keys, so a test cannot
        // choose another housePlay here.
        settings.update({{"cmd", "tournament.create"}, {"housePlay", "call"}});
        mttID = Control(settings).at("mtt_id").get<uint32_t>();
        Launch();
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, "Off");
        Tap("goldTournaments");
        Step(0.5);
    }

    void OpenDetail() {
        CommonUtil::ShowPopupWith("PopupTournament", {{"mttID", mttID}});
        Step(0.3);
    }

    void Register() {
        // A test may already have opened the popup to look at it, and a second one is not wanted.
        if (!Find("PopupTournament")) OpenDetail();
        Tap("PopupTournament/register");
        Tap("PopupTournamentReg/confirm");
    }

    /// From a minute before the start, a registration leads straight to the table.
    void TakeSeat() {
        Register();
        WaitForMyTable();
    }

    void WaitForMyTable() {
        StepUntil([&] { return !MyTID().isEmpty(); }, 120, "a seat");
        WaitForTable(MyTID());
    }

    void WaitForLobby() {
        StepUntil([] { return SceneManager::Instance().ActiveSceneName() == "Lobby"; }, 30, "the lobby");
        Step(1);
    }

    /// Reads a one-button message, and closes it.
    std::string Dismiss() {
        WaitFor("PopupOneButton/message");
        // The text has to be read before the tap takes the popup away.
        const std::string message = Text("PopupOneButton/message");
        Tap("PopupOneButton/confirm");
        WaitUntilGone("PopupOneButton");
        return message;
    }

    // The sandbox's truth
    Json Command(const char* name, Json arguments = Json::object()) {
        // Written last, so the arguments cannot point the command at another tournament.
        arguments.update({{"cmd", std::string("tournament.") + name}, {"mtt_id", mttID}});
        return Control(arguments);
    }
    Json MyEntry() {
        const Json state = Command("state");
        Json mine;
        for (const Json& entry : state.at("entries")) {
            // A longer name that begins with Ada counts too. The last match wins, and without one
            // the result stays null.
            if (entry.at("name").get<std::string>().starts_with("Ada")) mine = entry;
        }
        return mine;
    }
    QString MyTID() { return CommonUtil::ConvertTo<QString>(Optional(MyEntry(), "tid")); }
    int64_t Gold() { return Control({{"cmd", "account"}, {"name", "Ada"}}).at("gold").get<int64_t>(); }

    std::string Text(const QString& name) { return TextOf(name).simplified().toStdString(); }
    void Picture(const QString& name) {
        Step(0.4);
        SavePicture("tournaments/" + name);
    }

    uint32_t mttID = 0;
};

}  // namespace Corvane
