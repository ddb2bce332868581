#pragma once

#include "data/channels/tournament_channel.h"
#include "engine/popup.h"
#include "ui/keyed_list_model.h"
#include "ui/widgets/timer.h"

namespace Corvane {
struct TournamentResult;
}

namespace Corvane::Holdem {

/// How the player's tournament ended: place and prize, the best and the last hand, who knocked out whom, and perhaps
/// the offer of a re-entry. However it closes, the player leaves the table.
class PopupInGameTournamentResult : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Outcome { Eliminated, Prized, Won };
    Q_ENUM(Outcome)

    CORVANE_PROPERTY(Corvane::Timer*, hideTimer)
    CORVANE_PROPERTY(Corvane::Timer*, reEntryTimer)

    CORVANE_PROPERTY(Corvane::Holdem::PopupInGameTournamentResult::Outcome, outcome)
    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(QString, nick)
    CORVANE_PROPERTY(QString, rank)
    CORVANE_PROPERTY(QString, totalUserCnt)
    /// At most one of these two is not empty.
    CORVANE_PROPERTY(QString, prize)
    CORVANE_PROPERTY(QString, nextTournament)

    /// The cards are the names of their pictures.
    CORVANE_PROPERTY(QString, bestHand)
    CORVANE_PROPERTY(QStringList, bestCards)
    CORVANE_PROPERTY(QString, lastHand)
    CORVANE_PROPERTY(QStringList, lastCards)

    /// Who knocked the player out, in the form of a row of `dropPlayers`; empty for nobody.
    CORVANE_PROPERTY(QVariantMap, eliMe)
    CORVANE_PROPERTY(QString, dropByMeCount)
    CORVANE_LIST(dropPlayers)

    CORVANE_PROPERTY(bool, offersReEntry)
    CORVANE_PROPERTY(bool, canReEnter, true)

public:
    Q_INVOKABLE void OnClickReEntry();
    Q_INVOKABLE void OnClickNextTournament();

private:
    void Start() override;
    void ShowPlace(const TournamentResult& result);
    void ShowPrize(const TournamentResult& result);
    void ShowHands(const TournamentResult& result);
    void ShowPlayers(const TournamentResult& result);
    void StartCountDowns(bool isPrized);
    void OnTimeOver();
    void Leave();

    DataPool::TournamentPtr tournament_;
    uint32_t mttID_ = 0;
    QString tid_;
};

}  // namespace Corvane::Holdem
