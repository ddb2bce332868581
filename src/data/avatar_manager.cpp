/*
 * Gives out players' pictures by name and uploads the player's own photo. A request for a photo is
 * answered from the map of held names, or else by a download that fills the map. For an upload the
 * image is encoded, an address is signed with credentials that a background routine keeps ready,
 * the map is updated, and the PUT runs as a routine of its own. Without a store client uploads
 * fail, but pictures can still be fetched.
 */
#include "data/avatar_manager.h"

#include <QBuffer>

#include "data/player/my_info.h"
#include "foundation/corvane_environment.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "foundation/utilities.h"
#include "platform/http.h"
#include "platform/pictures.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

using CommonDefine::AvatarID;

constexpr char kContainerName[] = "user-images";
// Serves twice: as the lifetime asked for an upload address, and as the time that held credentials
// must still cover, or be fetched again.
constexpr std::chrono::seconds kUrlExpirationTime{600};
// Compared with the encoded PNG, not the raw pixels; exactly 20,971,520 bytes still pass.
constexpr qsizetype kMaxPhotoBytes = 20 * 1024 * 1024;
constexpr double kCredentialCheckSeconds = 60;

// Used both when the address is made and when the file is sent, so that the request carries the
// headers it was signed with.
std::map<QByteArray, QByteArray> UploadHeaders() {
    return {{"content-type", "image/png"}, {"cache-control", "no-cache"}};
}

bool IsMember(AvatarID avatarID) {
    const auto members = EnumValues<AvatarID>();
    return std::ranges::find(members, avatarID) != members.end();
}

void ShowFailure(const QString& term) {
    CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslation(term));
}

}  // namespace

QString AvatarManager::DefaultAvatar() {
    return Format("{0}", AvatarID::Avatar_Etc_1);
}

QString AvatarManager::BucketName() {
    return Format("terv-{0}", CorvaneEnvironment::Instance().Zone()).toLower();
}

void AvatarManager::Start() {
    const Settings& settings = Settings::Instance();
    if (settings.Get("objectStore").is_null()) return;
    try {
        // If this throws, the optional stays empty and the routine, which uses the client without
        // a test, is not started.
        storeClient_.emplace(ObjectStore::Config{settings.Text("objectStore.identityPoolId"),
                                                 settings.Text("objectStore.identityEndpoint"),
                                                 settings.Text("objectStore.storeEndpoint")});
    } catch (const std::exception& failure) {
        return LogError(failure.what());
    }
    Log("The object-store client is ready");
    StartRoutine(KeepCredentialsFresh());
}

// An upload must know at once whether it has an address, so the credentials are fetched ahead of their need.
Routine AvatarManager::KeepCredentialsFresh() {
    while (true) {
        try {
            if (!storeClient_->HasCredentialsFor(kUrlExpirationTime)) co_await storeClient_->FetchCredentials();
        } catch (const std::exception& failure) {
            Debug::LogWarningFormat("No credentials for the object store: {0}", failure.what());
        }
        // The wait is outside the try, so that success and failure both pause; without it, a loop
        // with good credentials would never suspend.
        co_await Seconds(kCredentialCheckSeconds);
    }
}

void AvatarManager::GetAvatar(AvatarID avatarID, const QString& userKey, Callback callback) {
    Debug::LogFormat("GetAvatar {0} {1}", avatarID, userKey);
    if (!callback) callback = [](const QString&) {};
    if (!IsMember(avatarID)) {
        Debug::LogWarningFormat("GetAvatar: there is no avatar {0}", avatarID);
        return callback(DefaultAvatar());
    }
    if (avatarID != AvatarID::SelectLocalImage) return callback(Format("{0}", avatarID));
    if (userKey.isEmpty()) {
        Debug::LogWarning("GetAvatar: the user key is empty");
        return callback(DefaultAvatar());
    }
    if (const auto held = photoAvatars_.find(userKey); held != photoAvatars_.end()) return callback(held->second);

    // The key is encoded so that it stays one path segment: a/b becomes a%2Fb.png.
    const QString address =
        CorvaneEnvironment::Instance().CdnServer + kContainerName + '/' + QUrl::toPercentEncoding(userKey) + ".png";
    // Two requests for one user before either ends make two downloads; the first photo to arrive
    // is kept and also answers the second request.
    StartRoutine(CommonUtil::DownloadTexture(address, [this, userKey, callback](const QImage& photo) {
        // What came meanwhile stays: other widgets already show it by its name, and it may be a newer upload.
        if (const auto held = photoAvatars_.find(userKey); held != photoAvatars_.end()) return callback(held->second);
        // A failed download is not stored, so the next request tries again.
        callback(photo.isNull() ? DefaultAvatar() : StorePhoto(userKey, photo));
    }));
}

// Replaces a name already held, which is why the download's callback checks the map before it
// comes here.
QString AvatarManager::StorePhoto(const QString& userKey, const QImage& photo) {
    return photoAvatars_[userKey] = Pictures::Instance().Store("Photo_" + userKey, photo);
}

void AvatarManager::SetMyPhotoAvatar(const QImage& photo) {
    StorePhoto(DataPool::MyInfo::Instance().UserKey, photo);
}

bool AvatarManager::UploadUserImage(const QImage& texture) {
    QBuffer png;
    if (!texture.save(&png, "PNG")) return false;
    Debug::LogFormat("UploadUserImage {0} {1}", png.size(), std::max(texture.width(), texture.height()));
    if (png.size() > kMaxPhotoBytes) {
        ShowFailure("Common/6");
        return false;
    }
    // Asked for before anything changes, so a failure here leaves the current picture as it was.
    const QUrl address = PresignedAddress(DataPool::MyInfo::Instance().UserKey + ".png");
    if (address.isEmpty()) {
        ShowFailure("Common/153");
        return false;
    }
    SetMyPhotoAvatar(texture);
    StartRoutine(PutFile(address, png.data()));
    return true;
}

QUrl AvatarManager::PresignedAddress(const QString& fileName) const {
    try {
        if (!storeClient_) throw std::runtime_error("there is no object-store client");
        const QUrl address = storeClient_->PresignPut(
            {BucketName(), QString(kContainerName) + '/' + fileName, kUrlExpirationTime, UploadHeaders()});
        Log("The upload address has been made");
        return address;
    } catch (const std::exception& failure) {
        LogError(failure.what());
        return {};
    }
}

// The parameters are taken by value because the routine can outlive the call that starts it, and
// references to that caller's locals would dangle.
Routine AvatarManager::PutFile(QUrl address, QByteArray png) {
    Debug::Log("PutFile Start");
    QNetworkRequest request(address);
    for (const auto& [name, value] : UploadHeaders()) request.setRawHeader(name, value);
    const HttpResponse response = co_await HttpRequest(request, "PUT", png);
    if (response.ok) {
        Debug::Log("PutFile Complete!");
    } else {
        Debug::LogError("PutFile Error " + response.error);
        ShowFailure("Common/153");
    }
}

}  // namespace Corvane
