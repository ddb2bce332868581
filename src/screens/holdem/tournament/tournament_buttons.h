#pragma once

#include "platform/json.h"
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

    CORVANE_PROPERTY(QString, rank, "-")
    CORVANE_PROPERTY(QString, total, "-")

public:
    Q_INVOKABLE void OnClick();

private:
    void Start() override;
    void OnSetTableInfoCompleted() override;
    void OnTournamentMyChipRank(const Json& data);
    void StartAsking();
    void StopAsking() { CancelInvoke(); }
};

}  // namespace Corvane::Holdem
