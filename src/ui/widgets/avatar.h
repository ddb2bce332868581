#pragma once

#include "engine/component.h"
#include "foundation/common_define.h"

namespace Corvane {

/// A player's round picture, drawn by AvatarView.qml. Bind `avatarID` and `userKey`, set `mine`, or call SetAvatar.
/// It shows only the answer to the latest of these, so a reused row or seat never wears another player's face.
class Avatar : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// A CommonDefine::AvatarID; negative for nobody.
    CORVANE_PROPERTY(int, avatarID, -1)
    CORVANE_PROPERTY(QString, userKey)
    /// Shows the signed-in player, and follows their changes.
    CORVANE_PROPERTY(bool, mine)
    /// A tap opens "PopupProfile" with its `userKey` and, as `avatar`, this picture's name.
    CORVANE_PROPERTY(bool, clickable)
    /// The name in Pictures of what is drawn; empty while a photo is on its way.
    CORVANE_PROPERTY(QString, picture)

public:
    void SetAvatar(const QString& texture);
    /// The signed-in player's choice of avatar; `userKey` stays.
    void SetAvatar(CommonDefine::AvatarID id);
    void SetAvatar(CommonDefine::AvatarID id, const QString& key);
    const QString& AvatarTexture() const { return picture; }

    Q_INVOKABLE void OnClick() const;

private:
    void Awake() override;
    void FollowProperties();
    void Request(CommonDefine::AvatarID id, const QString& key);

    int latestRequest_ = 0;
    TaskHandle pendingPhoto_;
};

}  // namespace Corvane
