#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {
class PlayerInfo;
}

namespace Corvane::Holdem {

class Player;
class SeatInfo;

/// One pooled seat of the table, empty or with a player's view. It moves between places when the table turns.
class Seat : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemSeat)

public:
    void InitSeat(GameDefine::SeatNum seatNum, SeatInfo* seatInfo);
    void SetPlayerInfo(const PlayerInfo& info);
    void Clear();

    /// Takes its cards and its bet along. The first turn of a table goes by way of the middle; later ones are at once.
    void Reposition(SeatInfo* targetSeatInfo, Action callback);
    void UserChat(int32_t id);

    bool IsSitDown() const { return isSitDown_; }
    Player& View() const { return *player_; }
    SeatInfo* CurrentSeatInfo() const { return seatInfo_; }

protected:
    void Awake() override;

private:
    void Move(const Action& callback, double moveDuration);
    void Arrive();
    Routine SetChipAfterMove();

    Player* player_ = nullptr;
    SeatInfo* seatInfo_ = nullptr;
    GameDefine::SeatNum seatNum_{};
    bool isSitDown_ = false;
};

}  // namespace Corvane::Holdem
