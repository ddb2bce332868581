#pragma once

#include <QStringList>

/// The ways to start the client in place of the title screen. No player's screen leads to them.
namespace Corvane::DeveloperScenes {

QStringList Names();
void Open(const QString& name);

}  // namespace Corvane::DeveloperScenes
