#pragma once

#include "engine/component.h"

namespace Corvane {
class Timer;
}

namespace Corvane::Holdem {

/// The table itself: its cloth, coloured by the stakes or the tournament, and what is printed on it.
class Table : public Component, public SceneInstance<Table> {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemTableCloth)

public:
    enum class Ground { Normal, GoldTournament, FinalTable };
    Q_ENUM(Ground)

    CORVANE_PROPERTY(Corvane::Holdem::Table::Ground, ground)
    /// From 0 to 6.
    CORVANE_PROPERTY(int, colorIndex)
    CORVANE_PROPERTY(QString, blinds)
    /// Empty without an ante.
    CORVANE_PROPERTY(QString, ante)
    /// The tournament has a picture of its own, shown in place of the logo.
    CORVANE_PROPERTY(bool, hasMark)
    /// That picture once it has been downloaded; until then the mark shows a picture of ours.
    CORVANE_PROPERTY(QString, mark)

public:
    void ShowFinalTableDeco() { ground = Ground::FinalTable; }
    void UpdateBlindNAnteInfo();
    void UpdateBlindText(const QString& text) { blinds = text; }
    void UpdateNextBlinupTimer();
    void BreakTime();

protected:
    void Start() override;

private:
    static int ColorIndex();
    void OnSetTableInfoCompleted();

    Timer* blindUpTimer_ = nullptr;
};

}  // namespace Corvane::Holdem
