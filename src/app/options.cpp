/*
 * Turns the command line into Options, using a short-lived core application so that no display is
 * needed. A wrong use of --scene is thrown as an exception for the caller to report, and paths
 * that were not given fall back to the standard folders.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include "devtools/developer_scenes.h"
#include "engine/application.h"

namespace Corvane {

Options Options::Parse(int argc, char** argv) {
    // Qt allows one application object at a time; this one is gone on return, before the caller
    // makes the one with windows.
    const QCoreApplication application(argc, argv);
    // The standard paths below include this name, so it must be set before they are asked for.
    QCoreApplication::setApplicationName("corvane");
    QCoreApplication::setApplicationVersion(Application::Instance().version);

    const QCommandLineOption config("config", "Read the settings from FILE, not from ~/.config/corvane/settings.json.",
                                    "FILE");
    const QCommandLineOption dataDir("data-dir", "Keep files in DIR, not in ~/.local/share/corvane.", "DIR");
    const QCommandLineOption developer("developer", "Show the developer's buttons and panels.");
    const QString sceneNames = DeveloperScenes::Names().join(", ");
    const QCommandLineOption scene("scene", "With --developer, start at the panel NAME: " + sceneNames + ".", "NAME");

    QCommandLineParser parser;
    parser.setApplicationDescription("The client of the Corvane card room.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataDir, developer, scene});
    parser.process(application);
    if (parser.isSet(scene) && !parser.isSet(developer)) throw std::runtime_error("--scene needs --developer");
    if (parser.isSet(scene) && !DeveloperScenes::Names().contains(parser.value(scene))) {
        throw std::runtime_error("--scene takes one of " + sceneNames.toStdString());
    }

    // For the defaults, locate gives an existing file or an empty string, whereas writableLocation
    // names a folder that may not exist yet.
    return {
        .configFile = parser.isSet(config) ? parser.value(config)
                                           : QStandardPaths::locate(QStandardPaths::AppConfigLocation, "settings.json"),
        .dataFolder = parser.isSet(dataDir) ? parser.value(dataDir)
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .developer = parser.isSet(developer),
        .scene = parser.value(scene),
    };
}

}  // namespace Corvane
