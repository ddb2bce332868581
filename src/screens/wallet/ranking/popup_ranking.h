#pragma once

#include "engine/popup.h"
#include "screens/wallet/ranking/ranking_info.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The standings of a week or a month: three on the podium, the rest in a list. While the player's own row is scrolled
/// out of the list, a copy of it is pinned to the edge beyond which it lies.
class PopupRanking : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Otherwise tournaments.
    CORVANE_PROPERTY(bool, isRing, true)
    /// Otherwise monthly.
    CORVANE_PROPERTY(bool, isWeekly, true)
    CORVANE_PROPERTY(QStringList, periods)
    CORVANE_PROPERTY(int, period)

    /// The server has answered, and nobody is ranked.
    CORVANE_PROPERTY(bool, isEmpty)
    CORVANE_LIST(podium)
    CORVANE_LIST(rankers)
    /// The player's own row, while `rankers` holds it.
    CORVANE_LIST(pinned)
    CORVANE_PROPERTY(bool, showHeader)
    CORVANE_PROPERTY(bool, showTail)
    // Set by the view: the rows of `rankers` that are wholly in sight.
    CORVANE_PROPERTY(int, firstVisible)
    CORVANE_PROPERTY(int, lastVisible)

public:
    Q_INVOKABLE void SetRing(bool ring);
    Q_INVOKABLE void SetWeekly(bool weekly);
    Q_INVOKABLE void SelectPeriod(int index);

private:
    void Start() override;
    void SetPeriodList();
    void Request() const;
    void OnRankList(const Json& reply);
    void SetTop3(const RankingInfo& info);
    void SetItems(const RankingInfo& info);
    void PinMyItem();

    std::vector<PeriodData> periodData_;
    /// The player's place in `rankers`; -1 for none.
    int myIndex_ = -1;
    /// A player without points is pinned only after they have scrolled to their row.
    bool mayPin_ = false;
};

}  // namespace Corvane
