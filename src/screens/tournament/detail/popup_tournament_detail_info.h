#pragma once

#include "data/img_download_manager.h"
#include "screens/tournament/detail/tournament_tab.h"

namespace Corvane {

/// The tab with a tournament's fixed facts, filled once. A fact that does not apply stays empty, and has no row.
class PopupTournamentDetailInfo : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isOff)
    /// The picture that tells of a tournament in a real room.
    CORVANE_PROPERTY(QString, offInfo)
    CORVANE_PROPERTY(QString, startTime)
    CORVANE_PROPERTY(QString, regEndTime)
    CORVANE_PROPERTY(QString, minMaxUser)
    CORVANE_PROPERTY(QString, startChip)
    CORVANE_PROPERTY(QString, blindLevelUp)
    CORVANE_PROPERTY(QString, breakTime)
    CORVANE_PROPERTY(QString, shotClock)

    CORVANE_PROPERTY(QString, reEntry)
    CORVANE_PROPERTY(QString, rebuyCount)
    CORVANE_PROPERTY(QString, addonCount)
    /// What a rebuy or an add-on costs, and the chips that it buys.
    CORVANE_PROPERTY(QString, buyInNChip)

    CORVANE_PROPERTY(QString, nextTournamentTitle)
    CORVANE_PROPERTY(QString, nextTournamentDate)
    CORVANE_PROPERTY(QString, endType)
    CORVANE_PROPERTY(QString, startChipTypeTitle)
    CORVANE_PROPERTY(QString, startChipTypeMsg)
    CORVANE_PROPERTY(bool, hasQualifyingSchedule)

    CORVANE_PROPERTY(bool, isPrizeTypeRuby)
    CORVANE_PROPERTY(bool, hasLink)

public:
    Q_INVOKABLE void OnClickNextTournament() { ShowEntranceList("targetEvent"); }
    Q_INVOKABLE void OnClickQualifyingSchedule() { ShowEntranceList("qualifyngSchedule"); }
    Q_INVOKABLE void OnClickGotoInfo();

private:
    void Start() override;
    void ShowPlay();
    void ShowPurchases();
    void ShowNextPhase();
    void ShowStartChipRule();
    QString CountText(int64_t max, int64_t remain, bool isShowRemain) const;
    void OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture);
    void ShowEntranceList(const QString& kind);
};

}  // namespace Corvane
