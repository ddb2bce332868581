#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "engine/clock.h"
#include "platform/json.h"

namespace Corvane {

/// One run of the sandbox on a free port, with its clock stopped. It ends with this object, or with this process.
class SandboxProcess {
public:
    SandboxProcess(DateTime startTime, int seed);
    ~SandboxProcess();

    /// Sends one control command and waits for its reply. Throws when the sandbox refuses it, dies or hangs.
    Json Ask(const Json& command);

    /// Like "http://127.0.0.1:40123".
    const QString& Address() const { return address_; }
    QString SettingsFile() const { return folder_.filePath("settings.json"); }

private:
    Json ReadLine();

    QTemporaryDir folder_;
    QProcess process_;
    QString address_;
};

}  // namespace Corvane
