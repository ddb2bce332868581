#pragma once

#include <QString>

#include "engine/event.h"
#include "engine/single_instance.h"

namespace Corvane {

/// The running program: who built it, where its files go, and what the user does to it as a whole.
class Application : public SingleInstance<Application> {
public:
    Application();

    /// Raises OnQuit, once, and leaves the event loop.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    /// Minimised or suspended is the background; losing the focus is not.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    /// The back key: the topmost popup that cares gets it, else OnBack.
    void PressBack();

    /// Ends the scene and the popups first, while everything that they use is still there, then every single instance.
    static void Shutdown();

    QString companyName;
    QString productName;
    QString version;
    /// The folder of everything that is kept between runs.
    QString persistentDataPath;
    /// Whether the developer's buttons and panels are present.
    bool isDeveloper = false;

    Event<bool> OnPause;
    Event<> OnQuit;
    Event<> OnBack;
    /// Any key or pointer going down.
    Event<> OnAnyInput;

private:
    bool quitting_ = false;
    bool paused_ = false;
};

}  // namespace Corvane
