/*
 * Keeps a picture in step with a player's avatar, set by properties or by calls. Both ways lead to
 * Request, which asks AvatarManager, or straight to SetAvatar with a finished texture. Each raises
 * latestRequest_, so an answer that arrives after a newer choice no longer matches and is dropped.
 */
#include "ui/widgets/avatar.h"

#include "data/avatar_manager.h"
#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using CommonDefine::AvatarID;
using DataPool::MyInfo;

bool IsAtWaitingTournamentTable() {
    if (!MyInfo::Instance().IsInGame() || !TableFocus::Current().IsGameTypeHoldem()) return false;
    const auto& table = HoldemDataManager::Instance();
    return table.IsTournamentChannel() && !table.IsTableStateProgress();
}

}  // namespace

void Avatar::Awake() {
    for (const auto changed : {&Avatar::avatarIDChanged, &Avatar::userKeyChanged, &Avatar::mineChanged}) {
        connect(this, changed, this, &Avatar::FollowProperties);
    }
    MyInfo::Instance().OnAvatarChanged.Add(this, [this] {
        if (mine) FollowProperties();
    });
    FollowProperties();
}

void Avatar::FollowProperties() {
    // While mine is set, avatarID and userKey are not consulted.
    if (mine) return SetAvatar(MyInfo::Instance().Avatar());
    if (avatarID < 0) return;
    const auto id = static_cast<AvatarID>(avatarID());
    if (id != AvatarID::SelectLocalImage) return Request(id, userKey);
    // The two properties change one after the other, and only the final pair is worth a download.
    SetAvatar(QString());
    // The SetAvatar call above stopped any earlier wait, so several changes before the next frame
    // end in one request.
    pendingPhoto_ = BeforeNextFrame([this, id] { Request(id, userKey); });
}

void Avatar::SetAvatar(const QString& texture) {
    Debug::Log("SetAvatar");
    pendingPhoto_.Stop();
    ++latestRequest_;
    picture = texture;
}

void Avatar::SetAvatar(AvatarID id) {
    Request(id, MyInfo::Instance().UserKey);
}

void Avatar::SetAvatar(AvatarID id, const QString& key) {
    // This change may itself start a request through FollowProperties; the Request after it must
    // come second to supersede that one.
    userKey = key;
    Request(id, key);
}

void Avatar::Request(AvatarID id, const QString& key) {
    pendingPhoto_.Stop();
    const int request = ++latestRequest_;
    AvatarManager::Instance().GetAvatar(id, key, WhileAlive([this, request](const QString& texture) {
                                            if (request == latestRequest_) SetAvatar(texture);
                                        }));
    // The manager may answer within the call. SetAvatar then raises the count, say from 5 to 6,
    // and the picture it set must not be cleared here.
    const bool isUnanswered = request == latestRequest_;
    if (isUnanswered) picture = QString();
}

void Avatar::OnClick() const {
    const QString& myKey = MyInfo::Instance().UserKey;
    const QString key = mine ? myKey : userKey();
    // Before a tournament table is in progress, other players' profiles stay shut, but one's own
    // still opens.
    if (key != myKey && IsAtWaitingTournamentTable()) return;
    CommonUtil::ShowPopupWith("PopupProfile", {{"userKey", key}, {"avatar", picture()}});
}

}  // namespace Corvane
