#pragma once

#include "engine/popup.h"
#include "flow/records/detail_hand_info.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The replay sheet. Opened with `cuid` it pages through a channel's hands; with only `gameid` it shows that one.
class PopupHandDetail : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, cuid)
    /// The hand on the page, whose record may still be on its way.
    CORVANE_PROPERTY(QString, gameid)

    CORVANE_PROPERTY(QString, handTime)
    CORVANE_PROPERTY(QString, handPotMoney)
    CORVANE_PROPERTY(bool, like)
    /// The server has answered, and there is nothing to show.
    CORVANE_PROPERTY(bool, isEmpty)
    /// Whether the actions stand above the pots.
    CORVANE_PROPERTY(bool, showDetail)
    CORVANE_LIST(activities)
    CORVANE_LIST(players)

    CORVANE_PROPERTY(int, currentPageIndex, -1)
    CORVANE_PROPERTY(int, totalPageCount)
    /// It runs ahead of the page while it is dragged.
    CORVANE_PROPERTY(int, sliderValue)

public:
    Q_INVOKABLE void OnLeftClicked() { SetCurrentPageIndex(currentPageIndex - 1); }
    Q_INVOKABLE void OnRightClicked() { SetCurrentPageIndex(currentPageIndex + 1); }
    Q_INVOKABLE void OnSliderValueChanged(int value);
    Q_INVOKABLE void OnToggleClicked();
    Q_INVOKABLE void OnLikeToggled(bool value);
    Q_INVOKABLE void OnMailClicked() const;

Q_SIGNALS:
    void sheetReplaced();

private:
    void Start() override;
    void OnPagerHandList(const std::vector<PagerHandInfo>& list);
    void OnDetailHandInfo(const std::optional<DetailHandInfo>& hand);
    void SetCurrentPageIndex(int index);
    void RequestHand();
    void RefreshByGameId();
    void RefreshByType();

    std::vector<PagerHandInfo> pagerInfoList_;
    std::optional<DetailHandInfo> detailHandInfo_;
    /// False while the record on screen is still that of an earlier page.
    bool isRecordCurrent_ = false;
};

}  // namespace Corvane
