/*
 * Passes quitting, pausing and the back key on as events, and takes the engine down in a fixed
 * order.
 */
#include "engine/application.h"

#include <QCoreApplication>

#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/popup_manager.h"
#include "engine/stage.h"

namespace Corvane {

Application::Application() : companyName(CORVANE_COMPANY), productName("Corvane"), version(CORVANE_VERSION) {}

void Application::Quit() {
    // The flag is set before the event, so a handler that calls Quit again returns here.
    if (std::exchange(quitting_, true)) return;
    Guarded([this] { OnQuit.Raise(); });
    QCoreApplication::quit();
}

void Application::SetPaused(bool paused) {
    if (paused != std::exchange(paused_, paused)) OnPause.Raise(paused);
}

void Application::PressBack() {
    if (!PopupManager::Instance().HandleBack()) OnBack.Raise();
}

void Application::Shutdown() {
    if (Stage::IsActive()) Stage::Instance().Clear();
    FrameLoop::Reset();
    Instances::DestroyAll();
    // Once more, for tasks that were queued while the instances were going.
    FrameLoop::Reset();
}

}  // namespace Corvane
