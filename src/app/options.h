#pragma once

#include <QString>

namespace Corvane {

/// What the command line asks for.
struct Options {
    /// Answers --help and --version, and reports a wrong option, by exiting; none of that needs a display.
    static Options Parse(int argc, char** argv);

    /// Empty when none was named and the usual place holds none.
    QString configFile;
    QString dataFolder;
    bool developer = false;
    /// One of DeveloperScenes; empty for the title screen.
    QString scene;
};

}  // namespace Corvane
