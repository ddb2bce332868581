/*
 * Holds JSON settings in one tree and looks them up by dotted path.
 */
#include "platform/settings.h"

#include <QStringList>

#include "platform/files.h"

namespace Corvane {

void Settings::LoadFile(const QString& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path.toStdString());
    const auto values = ParseJson(*text);
    if (!values || !values->is_object()) {
        throw std::runtime_error("the settings file " + path.toStdString() + " is not a JSON object");
    }
    // Reached only once the file has proved valid, so a failed load leaves the earlier settings
    // untouched.
    Merge(*values);
}

const Json& Settings::Get(const QString& path) const {
    const Json* value = &values_;
    // "mail.port" takes two steps: the member "mail", then "port" inside it.
    for (const QString& key : path.split('.')) value = &Optional(*value, key.toStdString());
    return *value;
}

QString Settings::Text(const QString& path, const QString& fallback) const {
    const Json& value = Get(path);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : fallback;
}

int Settings::Number(const QString& path, int fallback) const {
    const Json& value = Get(path);
    // Only a JSON integer counts: both "587" in quotes and 587.0 give the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

}  // namespace Corvane
