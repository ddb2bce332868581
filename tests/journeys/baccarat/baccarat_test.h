/*
 * Shared ground for the baccarat tests: the constructor signs in, and the helpers sit Ada down,
 * stack the cards, wait for phases and compare the screen with the server's figures. Stack must
 * come before the round is dealt. The phase comes from the client's model, while gold and chips
 * are asked from the server.
 */
#pragma once

#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/scene_manager.h"
#include "engine/transform.h"
#include "foundation/terms.h"
#include "platform/sound_player.h"
#include "support/baccarat_journey.h"
#include "support/client_test.h"
#include "tables/baccarat/baccarat_data_manager.h"

namespace Corvane {

class BaccaratTest : public Fixture<BaccaratJourney> {
protected:
    using Phase = GameDefine::GameState;
    // Amounts are whole numbers, a million to the dollar, so a cent is 10,000.
    static constexpr int64_t kDollar = 1'000'000;

    /// Signs in, and keeps the score board from opening at every round.
    BaccaratTest() {
        Launch();
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::Baccarat_AutoOpen, "off");
        // The list is not emptied between rounds, so a sound found in it may come from an earlier
        // one.
        SoundPlayer::Instance().OnPlay.Add(this, [this](const QString& name) { sounds.append(name); });
    }

    static BaccaratDataManager& Model() { return BaccaratDataManager::Instance(); }

    /// Ada takes seat 4.
    void JoinAndSit() {
        Join();
        Tap("sitDown4");
        WaitFor("seat4");
    }

    void Stack(const QString& player, const QString& banker) {
        // Turns "4S 5H" into the list ["4S", "5H"].
        const auto cards = [](const QString& codes) {
            const QStringList list = codes.split(' ');
            return Json(std::vector<QString>(list.begin(), list.end()));
        };
        Table({{"player", cards(player)}, {"banker", cards(banker)}});
    }

    void WaitForPhase(Phase phase) {
        StepUntil([&] { return Model().GameState() == phase; }, 120, EnumName(phase));
    }
    void WaitForLobby() {
        StepUntil([] { return SceneManager::Instance().ActiveSceneName() == "Lobby"; }, 120, "the lobby");
    }
    // Without a "gold" entry the command leaves the balance as it is.
    int64_t Gold() { return Control({{"cmd", "account"}, {"name", "Ada"}}).at("gold").get<int64_t>(); }

    /// At the channel's standing table unless another is named.
    void ExpectTheSandboxsChips(const QString& tid = {}) {
        const Json table = tid.isEmpty() ? Table() : Control({{"cmd", "baccarat"}, {"tid", tid}});
        // Only seats that the server lists are compared.
        for (const Json& seat : table.at("seats")) {
            EXPECT_EQ(TextOf(Format("seat{0}/stack", seat.at("seatNum").get<int>())),
                      CommonUtil::ConvertChipToString(seat.at("chips").get<int64_t>()));
        }
    }
    void ExpectToast(int term) {
        // Lets the toast appear first; waiting for its end keeps the next check from reading it.
        Step(0.3);
        EXPECT_TRUE(TextOf("Toast").contains(CommonUtil::GetTranslationInGame(term))) << term;
        WaitUntilGone("Toast");
    }
    void Picture(const QString& name) { SavePicture("baccarat/" + name); }

    QStringList sounds;
};

}  // namespace Corvane
