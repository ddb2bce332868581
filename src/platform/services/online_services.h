#pragma once

#include <QString>

#include "engine/single_instance.h"

namespace Corvane {

/// The platform's own online services. A desktop has none to reach, so starting them only settles the environment.
class OnlineServices : public SingleInstance<OnlineServices> {
public:
    /// Fails for an empty name, and for another than the one that they already run in.
    bool Initialize(const QString& environment) {
        if (environment_.isEmpty()) environment_ = environment;
        return !environment.isEmpty() && environment == environment_;
    }

private:
    QString environment_;
};

}  // namespace Corvane
