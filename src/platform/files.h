#pragma once

#include <QString>
#include <optional>

namespace Corvane::Files {

std::optional<QByteArray> Read(const QString& path);

/// Replaces the file whole or not at all, making its folder if need be. A failure is logged.
bool WriteAtomically(const QString& path, const QByteArray& content);

/// Renames a damaged file out of the way, so that starting afresh destroys nothing.
void SetAside(const QString& path);

/// The path of a file in the persistent data folder.
QString DataPath(const QString& name);

}  // namespace Corvane::Files
