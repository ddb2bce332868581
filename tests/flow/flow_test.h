/*
 * Lets flow tests play the server against the real lobby and game sequences without any real
 * screens. SetUp puts empty QML items in place of the scenes, follows scene changes and records
 * what is sent, then starts both sequences. A test feeds messages in with Reply, Refuse or
 * TableEvent, and looks at the scene name, the visible popups, the recorded table events and the
 * sent messages.
 */
#pragma once

#include <QQmlComponent>

#include "data/player/my_info.h"
#include "engine/popup_manager.h"
#include "engine/scene_manager.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"
#include "support/data_samples.h"
#include "support/journey.h"
#include "tables/game_main.h"

namespace Corvane {

using namespace std::chrono_literals;
using NetError::CODE;
using NetEvent::GTOC;
using Samples::SubType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The flow with empty scenes and popups in place of the screens.
template <class Base>
class FlowFixture : public Fixture<Base> {
protected:
    struct TableScene : GameMain {
        void OnNotiGame(GTOC gtoc, const Json&) override { events.push_back(gtoc); }
        std::vector<GTOC> events;
    };

    void SetUp() override {
        this->AllowError("Network Recv Error");
        for (const char* scene : {"LobbyScene", "HoldemScene", "BaccaratScene"}) StandIn(scene, "Item {}");
        SceneManager::Instance().OnSceneLoaded.Add(this, [](const QString& name) {
            const bool isTable = name != "Lobby";
            DataPool::MyInfo::Instance().SetLocation(isTable ? CommonDefine::Location::Game
                                                             : CommonDefine::Location::Lobby);
            // Loading any scene but the lobby adds a fresh TableScene under it, so the recorded
            // events begin empty at each table.
            if (isTable) Component::Create<TableScene>(SceneManager::Instance().ActiveScene());
        });
        NetworkManager::Instance().OnSend.Add(this,
                                              [this](CTOS ctos, const Json& data) { sent[ctos].push_back(data); });
        SequenceLobby::Instance().Init();
        SequenceGame::Instance().Init();
        this->StepFrame();
    }

    static void StandIn(const QString& file, const QByteArray& root) {
        QQmlEngine& qml = Stage::Instance().Qml();
        // The engine is also the parent and so owns the component. The object name and the URL
        // both carry the file name.
        auto* component = new QQmlComponent(&qml, &qml);
        component->setObjectName(file);
        component->setData("import QtQuick\nimport Corvane.Engine\n" + root, QUrl("qrc:/" + file + ".qml"));
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static QString SceneName() { return SceneManager::Instance().ActiveSceneName(); }
    // The cast checks nothing, so this holds only while GameMain is a TableScene; a null pointer
    // stays null.
    static TableScene* Scene() { return static_cast<TableScene*>(Game().GameMain); }

    /// Play a reply as if it had come from the server.
    static void Reply(STOC stoc, const Json& data) {
        NetworkManager::Instance().Recv({{"stoc", stoc}, {"data", data}});
    }
    static void Refuse(STOC stoc, CODE error = CODE::FAIL) {
        NetworkManager::Instance().Recv({{"stoc", stoc}, {"err", error}});
    }
    static void TableEvent(GTOC gtoc, const Json& pack) { Reply(STOC::S_NOTI_GAME, {{"gtoc", gtoc}, {"pack", pack}}); }

    static QString Term(int number) { return CommonUtil::GetTranslationCommon(number); }
    static bool IsLoading() { return CommonUtil::GetVisiblePopup("PopupLoading"); }

    /// Closes the popup and returns its labels, joined by "|"; empty when it is not shown.
    QString Dismiss(const QString& name = "PopupOneButton") {
        Popup* popup = CommonUtil::GetVisiblePopup(name);
        if (!popup) return {};
        // Read before the click, because the popup may no longer be there once it has closed. The
        // half second gives the closing time to run.
        const QString labels = popup->labels().join('|');
        popup->Click(0);
        this->Step(0.5);
        return labels;
    }

    // Filled by the OnSend handler, in the order of sending for each kind. Reading a kind that was
    // not sent with [] adds an empty list, so its size is 0.
    std::map<CTOS, std::vector<Json>> sent;
};

using FlowTest = FlowFixture<Harness>;

}  // namespace Corvane
