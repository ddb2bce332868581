#pragma once

#include <map>

#include "rules/game_define.h"
#include "screens/holdem/felt/felt_view.h"

namespace Corvane {
class PlayerInfo;
struct Winner;
}  // namespace Corvane

namespace Corvane::Holdem {

class Player;
class Seat;
class SeatInfo;

/// Lays out the seats, and turns the table so that the player's own is at the bottom. It also owns the sit-down
/// buttons, the reservation and blind markers and the dealer button. A seat that the table does not have is ignored
/// throughout.
class SeatManager : public Corvane::Holdem::FeltView, public SceneInstance<SeatManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Subscribe() override;
    void OnSetTableInfoCompleted() override;
    void PreMoveTable() override;

    /// The place where the seat is drawn now, or null.
    SeatInfo* GetSeatInfo(GameDefine::SeatNum seatNum) const;
    QQuickItem* GetSeatTransform(GameDefine::SeatNum seatNum) const;

    void OnClickSitDown(GameDefine::SeatNum seatNum);
    /// Another user has reserved or released the seat.
    void ReserveSeat(GameDefine::SeatNum seatNum);
    /// The player has: while that reservation stands, no seat can be taken.
    void DisableAllSitDownBtn(GameDefine::SeatNum seatNum);

    void ShowWinner(const std::vector<Winner>& winners);
    void WinAmountAni(GameDefine::SeatNum seatNum, int64_t winAmount, Action completeCallback = {});
    void Reset(GameDefine::SeatNum seatNum);
    void ReturnChips(GameDefine::SeatNum seatNum, int64_t chips);
    /// An emote or a macro, by its ChatID.
    void UserChat(GameDefine::SeatNum seatNum, int32_t id);

    // For the draw of a final table's dealer.
    void DealerBtnMoveToCenter();
    void DealerSelection(Action callback);

private:
    Seat* SeatOf(GameDefine::SeatNum seatNum) const;
    /// Null for an empty seat.
    Player* PlayerAt(GameDefine::SeatNum seatNum) const;
    static bool IsReserved(GameDefine::SeatNum seatNum);

    void SetSeat();
    void AddPlayer(bool me, const std::shared_ptr<PlayerInfo>& info);
    void RemovePlayer(bool me, GameDefine::SeatNum seatNum);
    void Reposition();

    void ShowSitDownBtns(bool show);
    void RefreshSitDownBtns();
    void ShowReservations();

    QPointF GetDealerBtnPos() const;
    void NewRound();
    void TimeRoundEnd();
    void SetDealerBtnPos();
    void ShowMarkers();
    void ShowBlind(bool show);

    std::map<GameDefine::SeatNum, Seat*> gameSeats_;
};

}  // namespace Corvane::Holdem
