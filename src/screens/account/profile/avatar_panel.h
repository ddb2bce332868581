#pragma once

#include <QImage>

#include "engine/component.h"
#include "engine/property.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// Chooses the player's picture, a built-in one or a photo. Nothing changes until it is applied.
class AvatarPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The CommonDefine::AvatarID that is chosen on screen.
    CORVANE_PROPERTY(int, avatarID, -1)
    /// The name of the chosen picture; empty while the choice is the one in use.
    CORVANE_PROPERTY(QString, preview)
    CORVANE_PROPERTY(bool, canApply)
    CORVANE_LIST(choices)

public:
    Q_INVOKABLE void ChangeAvatar(int id);
    Q_INVOKABLE void OnClickPhoto();
    Q_INVOKABLE void OnClickApply();

private:
    void Start() override;
    void ShowCurrent();
    void ChangeAvatar(const QImage& photo);

    QImage photo_;
};

/// Chooses the back of the cards among the designs that the player owns; a choice holds at once.
class CardBackPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// A CommonDefine::CardItemID.
    CORVANE_PROPERTY(int, current)
    CORVANE_LIST(designs)

public:
    Q_INVOKABLE void Choose(int id);

private:
    void Start() override;
};

}  // namespace Corvane
