#pragma once

#include <QPointer>

#include "engine/popup.h"
#include "protocol/net_common.h"

namespace Corvane {

/// The lobby scene: it asks for what the lobby shows, switches between its three views, and opens the menu's popups.
/// The current tab outlives the scene, in DataPool::LobbyState.
class HomeLobby : public Component, public SceneInstance<HomeLobby> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SubType = NetCommon::HOLDEM_SUB_TYPE;
    enum class View { Home, Lobby, GoldLobby };
    Q_ENUM(View)

    CORVANE_PROPERTY(Corvane::HomeLobby::View, view)
    /// How far the view still has to slide in: 1 from the right, -1 from the left, 0 at rest.
    CORVANE_PROPERTY(double, slide)
    /// The sub type that the tab bar marks.
    CORVANE_PROPERTY(int, tab, 1)
    /// The tournaments' tab sets stand in place of the tab bar.
    CORVANE_PROPERTY(bool, showsTabSets)
    /// The lobby view's banner gives its room to the tournaments.
    CORVANE_PROPERTY(double, bannerScale, 1)

public:
    void OnMenuClicked(SubType subType, bool instantAction = false);
    void OnShowGoldLobby(bool instantAction);
    /// Follows a banner's link.
    void ShowGamePage(SubType subType);
    Q_INVOKABLE void OnHomeClicked();
    Q_INVOKABLE void OnTabToggleOn(int subType);

    // The menu, in home_lobby_menu.cpp.
    Q_INVOKABLE void OnWheelClicked() const;
    Q_INVOKABLE void OnAnnounceClicked() const;
    Q_INVOKABLE void OnFriendClicked() const;
    Q_INVOKABLE void OnMailboxClicked() const;
    Q_INVOKABLE void OnSocialClicked() const;
    Q_INVOKABLE void OnSettingClicked() const;
    Q_INVOKABLE void OnInquiryClicked() const;
    Q_INVOKABLE void OnMissionClicked() const;
    Q_INVOKABLE void OnRecordClicked() const;
    Q_INVOKABLE void OnSafeClicked() const;
    Q_INVOKABLE void OnFreeChargeAdsClicked() const;
    Q_INVOKABLE void OnRankClicked() const;
    Q_INVOKABLE void OnCouponClicked() const;
    Q_INVOKABLE void OnMeClicked() const;
    Q_INVOKABLE void OnRakebackBtnClicked();

    Event<> OnRefreshChannelList;
    /// The gold lobby's view has come up, and the current tab names its game.
    Event<> OnGoldLobbyShown;

private:
    void Start() override;
    void Listen();
    void RestoreView();
    void ShowView(View next, bool instantAction);
    void GetChannelList(bool instantAction);
    void LogLayoutChange() const;
    void RefreshChannelList();

    void OnBack();
    void RestartIdleTimer();
    void NotUsedLongTime();

    QPointer<Popup> popupQuit_;
    /// Lives while a press of the rakeback button waits for its reply.
    std::unique_ptr<Trackable> rakebackPress_;
    bool isForcedOff_ = false;
    Tween slideTween_;
    Tween bannerTween_;
};

}  // namespace Corvane
