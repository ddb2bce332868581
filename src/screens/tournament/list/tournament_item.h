#pragma once

#include <QColor>

#include "data/channels/tournament_channel.h"
#include "data/img_download_manager.h"
#include "ui/widgets/timer.h"

namespace Corvane {

/// One tournament's card: a row of the lists, and the head of the detail popup. Given an `mttID`, it keeps itself
/// current from the registry.
class TournamentItem : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(uint, mttID)
    /// The popup's form names the fee, and leaves out the head count.
    CORVANE_PROPERTY(bool, inPopup)
    CORVANE_PROPERTY(Corvane::Timer*, timer)

    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(QString, buyIn)
    CORVANE_PROPERTY(QString, userCount)
    CORVANE_PROPERTY(QString, prize)
    CORVANE_PROPERTY(QString, background)
    CORVANE_PROPERTY(bool, isRegistered)
    CORVANE_PROPERTY(bool, isRubyPrize)
    CORVANE_PROPERTY(QColor, titleColor, Qt::white)
    CORVANE_PROPERTY(QColor, textColor, Qt::white)

    CORVANE_PROPERTY(QString, status)
    CORVANE_PROPERTY(QColor, statusColor, Qt::white)
    /// Empty when there is no timer.
    CORVANE_PROPERTY(QString, timerTitle)
    /// Registration is open, and the start still ahead.
    CORVANE_PROPERTY(bool, isOpen)

public:
    void Set(DataPool::TournamentPtr tournament, bool isInPopup);
    void Clear();
    bool IsFinish() const;

    /// Opens the tournament's detail popup.
    static void ShowDetail(uint32_t id);
    /// The prize pool: money, or a number of tickets.
    static QString PrizeText(const DataPool::TournamentChannel& tournament);

private:
    using State = DataPool::TournamentChannel::TournamentState;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    void Refresh();
    void Show();
    void SetInfoBtn();
    void AskForStatesWhenTimeIsOver();
    void AskForStates();
    void OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture);

    DataPool::TournamentPtr tcInfo_;
    /// What the timer was last set for.
    State state_ = State::Undefined;
};

}  // namespace Corvane
