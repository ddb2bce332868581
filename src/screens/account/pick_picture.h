#pragma once

#include <QImage>
#include <functional>

namespace Corvane {

/// Lets the player choose a PNG file. `onPicked` runs only for a file that really is a picture; for any other the
/// player is told so.
void PickPicture(const QString& title, std::function<void(const QString& path, const QImage& picture)> onPicked);

}  // namespace Corvane
