#pragma once

#include "engine/popup.h"
#include "flow/social/friend_info.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The friends, the search for players, the received requests and the friend tables, a tab each.
class PopupFriend : public Popup, public SceneInstance<PopupFriend> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { Friends, AddFriend, Requests, Match };
    Q_ENUM(Tab)

    CORVANE_PROPERTY(int, tab, Friends)
    /// The HOLDEM_SUB_TYPE that it is opened for; a friend table's kind, or a later one, begins on that tab.
    CORVANE_PROPERTY(int, selectSubType, ToNumber(NetCommon::HOLDEM_SUB_TYPE::ring))

private:
    void Start() override;
};

/// A list of the friend manager's entries: the friends and the search results, or else the received requests. It
/// changes nothing itself, and redraws when the manager says so.
class FriendListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isRequestList)
    /// On, the friends are listed; off, the search results.
    CORVANE_PROPERTY(bool, friendTab, true)
    CORVANE_PROPERTY(QString, inputtedName)
    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void OnClickFriendTab();
    Q_INVOKABLE void OnClickAskTab();
    Q_INVOKABLE void OnSearchClicked();
    Q_INVOKABLE void OnClickDelete(uint fid) const;
    Q_INVOKABLE void OnClickAdd(const QString& userKey);
    Q_INVOKABLE void OnClickAccept(uint frid) const;
    Q_INVOKABLE void OnClickRefuse(uint frid) const;

private:
    void Start() override;
    void OnFriendListUpdated(const FriendInfoList& list);
    void OnSearchFriend(const FriendInfoList& found);
    void ShowRows(const FriendInfoList& list);
    void SayNobodyFound();
};

}  // namespace Corvane
