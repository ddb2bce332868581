/*
 * Reads and replaces whole files and moves damaged ones aside. Failed reads show only in the
 * result, while failed writes are also logged.
 */
#include "platform/files.h"

#include <QDir>
#include <QSaveFile>

#include "engine/application.h"
#include "engine/log.h"

namespace Corvane::Files {

std::optional<QByteArray> Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool WriteAtomically(const QString& path, const QByteArray& content) {
    // QSaveFile does not create missing folders, so this has to come first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The content goes to a temporary file, which commit puts in the place of the old one. If any
    // step fails, the old file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) return true;
    EngineLog::WriteWithTime(LogLevel::Error, "Cannot write " + path + ": " + file.errorString());
    return false;
}

void SetAside(const QString& path) {
    QString aside = path + ".damaged";
    // Looks for a free name, so earlier damaged copies survive: "a.json.damaged", then
    // "a.json.damaged2", "a.json.damaged3".
    for (int number = 2; QFile::exists(aside); ++number) aside = path + ".damaged" + QString::number(number);
    QFile::rename(path, aside);
    EngineLog::WriteWithTime(LogLevel::Warning, path + " is damaged and was set aside as " + aside);
}

QString DataPath(const QString& name) {
    return Application::Instance().persistentDataPath + '/' + name;
}

}  // namespace Corvane::Files
