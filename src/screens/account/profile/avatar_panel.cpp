/*
 * Drives two choosers. AvatarPanel keeps a pending choice in avatarID, preview and canApply and
 * sends it only from OnClickApply; a change of the player's avatar comes back through ShowCurrent.
 * CardBackPanel has no such step: Choose stores and sends a new design at once.
 */
#include "screens/account/profile/avatar_panel.h"

#include "data/avatar_manager.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "foundation/terms.h"
#include "platform/pictures.h"
#include "protocol/messages/user.h"
#include "screens/account/pick_picture.h"

namespace Corvane {
namespace {

using CommonDefine::AvatarID;
using CommonDefine::CardItemID;
using DataPool::MyInfo;
using DataPool::MyItemInfo;

constexpr int32_t kCardBackSlot = 1;

// Trims the longer side equally at both ends: a photo of 800 by 600 gives the 600 by 600 square
// that starts at x = 100.
QImage CentredSquare(const QImage& photo) {
    const int side = std::min(photo.width(), photo.height());
    return photo.copy((photo.width() - side) / 2, (photo.height() - side) / 2, side, side);
}

}  // namespace

void AvatarPanel::Start() {
    QList<QVariantMap> rows;
    for (const AvatarID id : EnumValues<AvatarID>()) {
        // The photo entry has no built-in picture to name, so its picture stays empty.
        rows.append({{"id", ToNumber(id)}, {"picture", id == AvatarID::SelectLocalImage ? QString() : EnumName(id)}});
    }
    choices.SetRows(rows);
    MyInfo::Instance().OnAvatarChanged.Add(this, &AvatarPanel::ShowCurrent);
    ShowCurrent();
}

// Also drops a choice that is not yet applied, as it runs on OnAvatarChanged too.
void AvatarPanel::ShowCurrent() {
    avatarID = ToNumber(MyInfo::Instance().Avatar());
    preview = QString();
    canApply = false;
}

void AvatarPanel::ChangeAvatar(int id) {
    if (id == avatarID()) return;
    avatarID = id;
    preview = EnumName(static_cast<AvatarID>(id));
    canApply = true;
}

void AvatarPanel::OnClickPhoto() {
    PickPicture(CommonUtil::GetTranslation("Account/SelectPng"),
                WhileAlive([this](const QString&, const QImage& photo) { ChangeAvatar(photo); }));
}

// Does not compare IDs as the other overload does: photos share SelectLocalImage, so a second
// photo would be ignored.
void AvatarPanel::ChangeAvatar(const QImage& photo) {
    photo_ = CentredSquare(photo);
    avatarID = ToNumber(AvatarID::SelectLocalImage);
    preview = Pictures::Instance().Store("chosenPhoto", photo_);
    canApply = true;
}

void AvatarPanel::OnClickApply() {
    const auto id = static_cast<AvatarID>(avatarID());
    // If the upload reports failure, nothing is sent and canApply stays true, so the player can
    // try again.
    if (id == AvatarID::SelectLocalImage && !AvatarManager::Instance().UploadUserImage(photo_)) return;
    canApply = false;
    USER::AvatarSet::Instance().Send(avatarID);
    MyInfo::Instance().SetAvatar(id);
}

void CardBackPanel::Start() {
    MyItemInfo& items = MyItemInfo::Instance();
    QList<QVariantMap> rows;
    for (const CardItemID id : EnumValues<CardItemID>()) {
        QVariantMap row{{"id", ToNumber(id)}, {"picture", Format("Card_Back_{0}", id)}};
        // Red is listed without a look at its expiry, so there is a design to choose even when the
        // others have expired.
        if (id != CardItemID::Red) {
            if (items.IsExpired(id)) continue;
            row["expiresAt"] = ToUtc(items.GetExpireTime(id));
        }
        rows.append(row);
    }
    designs.SetRows(rows);
    current = ToNumber(items.CurrentCardItemID());
}

void CardBackPanel::Choose(int id) {
    current = id;
    const auto design = static_cast<CardItemID>(id);
    if (design == MyItemInfo::Instance().CurrentCardItemID()) return;
    MyItemInfo::Instance().SetCurrentCardItemID(design);
    USER::PutOnSet::Instance().Send(kCardBackSlot, id);
}

}  // namespace Corvane
