#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "support/sandbox_process.h"

namespace Corvane {

/// The built program itself, in real time, on an X display and with a sandbox of its own.
class RealProgram {
public:
    RealProgram();
    ~RealProgram();

    /// Starts it with the stored token of an account of that name, and ends the run before it.
    void Start(const QString& name);
    /// Reads its log until that holds the text. Throws when the program ends first, or takes a minute.
    void WaitForLog(const QString& text);
    const QString& Log() const { return log_; }

    /// The libraries that it has loaded, among other things.
    QString MemoryMap() const { return ReadProcFile("maps"); }
    double ResidentMegabytes() const;

    SandboxProcess sandbox;

private:
    QString ReadProcFile(const QString& name) const;

    QTemporaryDir folder_;
    QProcess display_;
    QProcess program_;
    QString log_;
};

}  // namespace Corvane
