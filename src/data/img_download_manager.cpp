#include "data/img_download_manager.h"

#include "foundation/corvane_environment.h"
#include "foundation/utilities.h"
#include "platform/pictures.h"

namespace Corvane {
namespace {

/// By Type.
constexpr std::array kFolders{"admin-banner-images", "admin-banner-images", "admin-mtt-background-images",
                              "admin-mtt-background-images", "slot-images"};

bool NamesNoPicture(const QString& fileName) {
    return fileName.isEmpty() || fileName == "0";
}

QString KeyOf(ImgDownloadManager::Type type, const QString& primaryKey) {
    return Format("{0}_{1}", type, primaryKey);
}

}  // namespace

const ImgDownloadManager::ImageInfo* ImgDownloadManager::Get(Type type, const QString& primaryKey,
                                                             const QString& fileName) {
    Debug::LogFormat("ImgDownloadManager Get - type: {0} primaryKey: {1} fileName: {2}", type, primaryKey, fileName);
    if (NamesNoPicture(fileName)) return nullptr;
    if (const auto held = imageInfos_.find(KeyOf(type, primaryKey)); held != imageInfos_.end()) {
        const DownloadState state = held->second.DownloadState;
        Debug::LogFormat("ImgDownloadManager Get TryGetValue - DownloadState: {0}", state);
        if (state != DownloadState::Fail) return state == DownloadState::Complete ? &held->second : nullptr;
        imageInfos_.erase(held);
    }
    Download(type, primaryKey, fileName);
    return nullptr;
}

void ImgDownloadManager::Download(Type type, const QString& primaryKey, const QString& fileName) {
    Debug::LogFormat("ImgDownloadManager Download - type: {0} primaryKey: {1} fileName: {2}", type, primaryKey,
                     fileName);
    const auto folder = static_cast<size_t>(type);
    const QString key = KeyOf(type, primaryKey);
    if (NamesNoPicture(fileName) || folder >= kFolders.size() || imageInfos_.contains(key)) return;

    imageInfos_[key] = {type, primaryKey, fileName};
    const QString address = CorvaneEnvironment::Instance().CdnServer + kFolders[folder] + '/' + fileName;
    StartRoutine(CommonUtil::DownloadTexture(address, [this, key](const QImage& texture) { Finish(key, texture); }));
}

void ImgDownloadManager::Finish(const QString& key, const QImage& texture) {
    Debug::LogFormat("ImgDownloadManager Download Finish - tex2D is null {0}", texture.isNull());
    ImageInfo& info = imageInfos_.at(key);
    info.DownloadState = texture.isNull() ? DownloadState::Fail : DownloadState::Complete;
    if (texture.isNull()) return;
    info.Texture = texture;
    info.Sprite = Pictures::Instance().Store(key, texture);
    OnDownloadComplete.Raise(info);
}

}  // namespace Corvane
