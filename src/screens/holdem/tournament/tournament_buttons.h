#pragma once

#include "platform/json.h"
#include "platform/markup.h"
#include "screens/holdem/controls/table_widgets.h"

// The buttons that only a tournament table has.
namespace Corvane::Holdem {

/// Offers the add-on during a break that sells one.
class Addon : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();

private:
    void Start() override;
    void OnChangePlayState();
};

/// The player's place by chips, which it asks the server for. A tap opens the tournament's details.
class TournamentMyRankBtn : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

    /// The place and the number of players, in our own markup.
    CORVANE_PROPERTY(QString, label)

public:
    Q_INVOKABLE void OnClick();

    /// The place, then the number of players in grey.
    QString MyRankFormat = Markup::Trust("{0}<color=#494949> / {1}</color>");

private:
    void Start() override;
    void OnSetTableInfoCompleted() override;
    void OnTournamentMyChipRank(const Json& data);
    void StartAsking();
    void StopAsking() { CancelInvoke(); }
    void SetRank(const QString& rank, const QString& total);
};

}  // namespace Corvane::Holdem
