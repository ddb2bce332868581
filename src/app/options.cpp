#include "app/options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include "engine/application.h"

namespace Corvane {

Options Options::Parse(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("corvane");
    QCoreApplication::setApplicationVersion(Application::Instance().version);

    const QCommandLineOption config("config", "Read the settings from FILE, not from ~/.config/corvane/settings.json.",
                                    "FILE");
    const QCommandLineOption dataDir("data-dir", "Keep files in DIR, not in ~/.local/share/corvane.", "DIR");
    const QCommandLineOption developer("developer", "Show the developer's buttons and panels.");

    QCommandLineParser parser;
    parser.setApplicationDescription("The client of the Corvane card room.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataDir, developer});
    parser.process(application);

    return {
        .configFile = parser.isSet(config) ? parser.value(config)
                                           : QStandardPaths::locate(QStandardPaths::AppConfigLocation, "settings.json"),
        .dataFolder = parser.isSet(dataDir) ? parser.value(dataDir)
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .developer = parser.isSet(developer),
    };
}

}  // namespace Corvane
