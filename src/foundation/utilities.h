#pragma once

#include <QImage>
#include <QQuickItem>

#include "engine/routine.h"

namespace Corvane::CommonUtil {

/// Fetches a picture past every cache. `onComplete` gets a null image when that fails.
Routine DownloadTexture(QString url, std::function<void(const QImage&)> onComplete);

/// The pixels of a named picture.
QImage SpriteToTexture(const QString& sprite);

bool IsValidEmail(const QString& email);

/// The device's Android level; a desktop has none, so 0.
int GetAndroidSDKInt();

void SetActive(const auto& items, bool active) {
    for (QQuickItem* item : items) item->setVisible(active);
}

}  // namespace Corvane::CommonUtil
