#pragma once

#include "engine/single_instance.h"
#include "platform/json.h"

namespace Corvane {

/// The deployment's settings file: addresses and accounts. A setting is named by its path, as in "mail.port".
class Settings : public SingleInstance<Settings> {
public:
    /// Throws, with a message fit for the user, when the file is missing or is no JSON object.
    void LoadFile(const QString& path);
    /// Lays `values` over what is held.
    void Merge(const Json& values) { values_.merge_patch(values); }

    /// Null when it is not set.
    const Json& Get(const QString& path) const;
    QString Text(const QString& path, const QString& fallback = {}) const;
    int Number(const QString& path, int fallback) const;

private:
    Json values_ = Json::object();
};

}  // namespace Corvane
