#pragma once

#include "devtools/developer_scenes.h"
#include "engine/scene_manager.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"

namespace Corvane {

/// The client as `corvane --developer --scene NAME` starts it.
class PanelJourney : public Fixture<HoldemJourney> {
protected:
    void OpenPanel(const QString& name) {
        Application::Instance().isDeveloper = true;
        OpenWindow();
        DeveloperScenes::Open(name);
        Step(0.2);
    }

    template <class T>
    static T* Panel() {
        return qobject_cast<T*>(SceneManager::Instance().ActiveScene());
    }

    /// Picks the option of a drop-down that begins with the text.
    void Choose(const QString& dropDown, const QString& text) {
        const QStringList options = WaitFor(dropDown)->property("options").toStringList();
        const auto found = std::ranges::find_if(options, [&](const QString& it) { return it.startsWith(text); });
        if (found == options.end()) throw std::runtime_error("No option " + text.toStdString());
        const int index = static_cast<int>(found - options.begin());
        Tap(dropDown);
        // The open list makes only the options that are in sight.
        QQuickItem* list = WaitFor("option0")->parentItem()->parentItem();
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        Tap("option" + QString::number(index));
    }

    void WaitForScene(const QString& name) {
        StepUntil([&] { return SceneManager::Instance().ActiveSceneName() == name; }, 30, name);
        Step(1);
    }
};

}  // namespace Corvane
