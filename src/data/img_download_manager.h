#pragma once

#include <QImage>
#include <map>

#include "engine/event.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Fetches the operator's pictures from the content server, each once, and keeps them in memory until the client quits.
class ImgDownloadManager : public VantorSingletonMono<ImgDownloadManager> {
public:
    CORVANE_NESTED_ENUM(Type, int32_t, HomeBanner, LobbyBanner, Tournament, TournamentTab, Slot);
    CORVANE_NESTED_ENUM(DownloadState, int32_t, Init, InProgress, Complete, Fail);

    struct ImageInfo {
        ImgDownloadManager::Type Type;
        QString PrimaryKey;
        QString FileName;
        QImage Texture;
        /// The name under which QML's Picture shows it.
        QString Sprite;
        ImgDownloadManager::DownloadState DownloadState = DownloadState::InProgress;
    };

    /// Null until the picture has come: wait for OnDownloadComplete. One that failed is fetched again.
    const ImageInfo* Get(Type type, const QString& primaryKey, const QString& fileName);
    /// Fetches ahead of time, unless that has been tried. An empty file name, or "0", stands for no picture.
    void Download(Type type, const QString& primaryKey, const QString& fileName);

    Event<ImageInfo> OnDownloadComplete;

private:
    void Finish(const QString& key, const QImage& texture);

    std::map<QString, ImageInfo> imageInfos_;
};

}  // namespace Corvane
