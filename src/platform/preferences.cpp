/*
 * Keeps all values in one JSON object in memory and mirrors it to a file. The file is read once,
 * at construction; getters use memory alone, and a change rewrites the whole file.
 */
#include "platform/preferences.h"

#include <QFile>

#include "platform/files.h"

namespace Corvane {

Preferences::Preferences() : path_(Files::DataPath("preferences.json")) {
    if (!QFile::exists(path_)) return;
    // An unreadable file counts as empty text, which does not parse, so it is set aside like a
    // damaged one and values_ stays an empty object.
    if (const auto stored = ParseJson(Files::Read(path_).value_or("")); stored && stored->is_object()) {
        values_ = *stored;
    } else {
        Files::SetAside(path_);
    }
}

bool Preferences::HasKey(const QString& key) const {
    return values_.contains(key.toStdString());
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    const Json& value = Optional(values_, key.toStdString());
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : fallback;
}

int Preferences::GetInt(const QString& key, int fallback) const {
    const Json& value = Optional(values_, key.toStdString());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::DeleteKey(const QString& key) {
    if (values_.erase(key.toStdString())) Files::WriteAtomically(path_, WriteJson(values_));
}

void Preferences::Set(const QString& key, const Json& value) {
    // A new key starts as null and so differs from any text or number; setting 5 over 5 writes
    // nothing.
    if (std::exchange(values_[key.toStdString()], value) != value) Files::WriteAtomically(path_, WriteJson(values_));
}

}  // namespace Corvane
