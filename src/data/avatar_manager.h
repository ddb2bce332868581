#pragma once

#include <QImage>
#include <map>

#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"
#include "platform/object_store.h"

namespace Corvane {

/// The players' pictures: the built-in avatars, photos from the content server, and the upload of the player's own.
/// A picture is handed about by its name in Pictures.
class AvatarManager : public VantorSingletonMono<AvatarManager> {
public:
    using Callback = std::function<void(const QString& picture)>;

    static QString DefaultAvatar();
    static QString BucketName();

    /// Answers at once, or when the photo's download has ended. What cannot be had is the default avatar.
    void GetAvatar(CommonDefine::AvatarID avatarID, const QString& userKey, Callback callback);

    /// Whether the upload has started. Every failure, now or later, is shown to the player.
    bool UploadUserImage(const QImage& texture);
    void SetMyPhotoAvatar(const QImage& photo);

private:
    void Start() override;
    Routine KeepCredentialsFresh();
    QString StorePhoto(const QString& userKey, const QImage& photo);
    /// Empty when none can be made.
    QUrl PresignedAddress(const QString& fileName) const;
    Routine PutFile(QUrl address, QByteArray png);

    std::map<QString, QString> photoAvatars_;
    std::optional<ObjectStore> storeClient_;
};

}  // namespace Corvane
