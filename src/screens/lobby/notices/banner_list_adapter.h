#pragma once

#include "data/img_download_manager.h"
#include "data/lobby/banner_info.h"
#include "engine/component.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The carousel of banners: it moves on by itself, follows a drag, and opens what a banner links to.
class BannerListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Whether it shows the home view's pictures or the lobby view's.
    CORVANE_PROPERTY(bool, homeBanner, true)
    /// The place in the middle of the view, in banners. When it loops, the places go on for ever both ways.
    CORVANE_PROPERTY(double, place)
    CORVANE_PROPERTY(bool, loops)
    CORVANE_PROPERTY(int, currentItemIndex)
    CORVANE_LIST(banners)

public:
    Q_INVOKABLE void OnClick() const;
    Q_INVOKABLE void OnBeginDrag();
    /// From where the drag began, in banners to the right.
    Q_INVOKABLE void OnDrag(double distance);
    Q_INVOKABLE void OnEndDrag();

private:
    void Start() override;
    void OnEnable() override { StartAutoScroll(); }
    void OnDisable() override;

    void RetrieveDataAndUpdate();
    void OnDownloadComplete(const ImgDownloadManager::ImageInfo& info);
    ImgDownloadManager::Type PictureType() const;
    void StartAutoScroll();
    void AutoScroll();
    /// After a drag: brings the banner that it has turned to into the middle.
    void ScrollToCenter();
    void ScrollTo(int target, double seconds);

    std::vector<DataPool::BannerInfo::Banner> data_;
    Tween scroll_;
    double dragStart_ = 0;
};

}  // namespace Corvane
