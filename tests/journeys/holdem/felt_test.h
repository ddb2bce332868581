#pragma once

#include "data/settings/game_setting_info.h"
#include "foundation/convert.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/table/object_pool.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

/// Ada at a scripted table, for journeys that look at the felt and leave the buttons alone.
class FeltTest : public Fixture<HoldemJourney> {
protected:
    static constexpr int64_t kDollar = 1'000'000;
    static constexpr int kOmahaChannel = 10201;

    static HoldemDataManager& Model() { return HoldemDataManager::Instance(); }
    static Json Player(const char* name, int seat, const char* then, int64_t dollars = 100) {
        return {{"name", name}, {"seat", seat}, {"then", then}, {"chips", dollars * kDollar}};
    }

    /// Lays the table, with its dealing held, and signs in to it.
    void SitDown(Json table, const QString& cardOpen = "Off") {
        table.emplace("blinds", Json{{"sb", kDollar / 2}, {"bb", kDollar}});
        tid = SitAt(table);
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, cardOpen);
    }

    Json Command(const char* name, Json arguments = Json::object()) {
        arguments.update({{"cmd", name}, {"tid", tid}});
        return Control(arguments);
    }

    /// Deals one hand, and returns when the cards have been dealt.
    void Deal(const Json& deck = Json::object()) {
        HoldemJourney::Deal(tid, deck);
        WaitForPhase(GameDefine::GameState::DealHandEnd);
    }

    void WaitForPhase(GameDefine::GameState phase) {
        StepUntil([=] { return Model().GameState() == phase; }, 120, "the phase " + EnumName(phase));
    }

    /// The codes of the cards that lie face up in the item; with `litOnly`, of those that are lit as winners.
    QString FacesIn(const QString& name, bool litOnly = false) {
        QStringList codes;
        for (QQuickItem* item : FindAll(name + "/card")) {
            const auto* card = static_cast<Holdem::Card*>(item);
            if (card->faceUp() && (card->line() || !litOnly)) codes.append(card->Index());
        }
        codes.sort();
        return codes.join(' ');
    }

    void ExpectTheDealersStacks() {
        const Json state = TableState(tid);
        for (const Json& seat : state.at("seats")) {
            EXPECT_EQ(TextOf(Format("seat{0}/stack", seat.at("seat").get<int>())),
                      Holdem::TableAmountText(CommonUtil::ConvertTo<int64_t>(seat.at("chips"))))
                << seat.dump();
        }
    }

    QString tid;
};

}  // namespace Corvane
