#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>

#include "app/options.h"
#include "devtools/developer_scenes.h"
#include "engine/application.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "foundation/debug.h"
#include "foundation/scenes.h"
#include "foundation/skin_manager.h"
#include "platform/pictures.h"
#include "platform/settings.h"
#include "ui/widgets/physical_drag_threshold.h"

namespace Corvane {
namespace {

[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "corvane: %s\n", reason);
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv) {
    // The web engine starts much later, but this must be set now.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Shapes have no smooth edges without it.
    QSurfaceFormat format;
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);

    // Qt's own answer to a missing display is a page of advice and an abort.
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg) Fail("cannot open a display");
        });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}

void OpenWindow() {
    const QImage emblem = Pictures::Instance().Render(SkinManager::Instance().GetSprite("CORVANE_LOGO"), {128, 128});
    QGuiApplication::setWindowIcon(QPixmap::fromImage(emblem));
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    Stage::Instance().OpenWindow(Stage::kCanvasSize.scaled(room, Qt::KeepAspectRatio));
    Component::Create<PhysicalDragThreshold>(Stage::Instance().OverlayLayer());
}

/// Logs the moment at which each scene is first on screen, which is what a slow start is measured by.
void LogScenesAsShown() {
    const QQuickWindow* window = Stage::Instance().Window();
    SceneManager::Instance().OnSceneLoaded.Add(&Stage::Instance(), [window](const QString& name) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [name] { Debug::Log("Showing " + name); },
            Qt::SingleShotConnection);
    });
}

int Run(int argc, char** argv) {
    const Options options = Options::Parse(argc, argv);
    Application::Instance().persistentDataPath = options.dataFolder;
    Application::Instance().isDeveloper = options.developer;
    if (!options.configFile.isEmpty()) Settings::Instance().LoadFile(options.configFile);

    const auto application = ConnectToDisplay(argc, argv);
    OpenWindow();
    LogScenesAsShown();
    options.scene.isEmpty() ? CommonUtil::LoadTitleScene() : DeveloperScenes::Open(options.scene);
    const int status = application->exec();
    Application::Shutdown();
    return status;
}

}  // namespace
}  // namespace Corvane

int main(int argc, char** argv) {
    try {
        return Corvane::Run(argc, argv);
    } catch (const std::exception& failure) {
        Corvane::Fail(failure.what());
    }
}
