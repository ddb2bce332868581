#pragma once

#include "engine/single_instance.h"
#include "platform/json.h"

namespace Corvane {

/// Small values kept between runs, in plain text: never a secret. Every change is written at once.
class Preferences : public SingleInstance<Preferences> {
public:
    Preferences();

    bool HasKey(const QString& key) const;
    /// A value of the other kind counts as missing.
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;

    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    void DeleteKey(const QString& key);

private:
    void Set(const QString& key, const Json& value);

    QString path_;
    Json values_ = Json::object();
};

}  // namespace Corvane
