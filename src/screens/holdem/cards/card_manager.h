#pragma once

#include <map>

#include "foundation/ordered_map.h"
#include "rules/game_define.h"
#include "screens/holdem/felt/felt_view.h"

namespace Corvane {
class PlayerInfo;
struct WinPotInfo;
}  // namespace Corvane

namespace Corvane::Holdem {

class Card;
class CardFan;

/// Owns every card on the table: it deals the hands and the board, opens them at a showdown and lights up the winners,
/// pot by pot, in step with the chip manager.
class CardManager : public Corvane::Holdem::FeltView, public SceneInstance<CardManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemCardManager)

    /// The pictures of the whole deck, which the view keeps drawn so that no frame has to.
    CORVANE_PROPERTY(QStringList, faces)

public:
    // The names of the pictures, by the player's four-colour setting and chosen back.
    static QString CardImageName();
    static QString GetCardName(const QString& index);
    static QString GetCardSprite(const QString& index) { return GetCardName(index); }
    static QString GetCardBack();

    void Subscribe() override;
    void OnSetTableInfoCompleted() override;
    void PreMoveTable() override;

    /// Lays a seat's cards again after the seat has moved.
    void AddHandCard(GameDefine::SeatNum seatNum, bool openCard);
    void RemoveHandCard(GameDefine::SeatNum seatNum);
    /// The player has looked at the cards, and they go back to the seat.
    void CompleteCardOpenManually();
    /// Deals what would have come after a hand that ended early.
    void ViewCommuinityCards();

protected:
    void Awake() override;
    void OnBackground() override;

private:
    using Hand = std::vector<Card*>;

    static Card* CreateCard(QQuickItem* parent);
    /// The seat's cards; none when it has none on screen.
    Hand HandOf(GameDefine::SeatNum seatNum) const;
    void ListFaces();
    void InitGame();
    void NewRound();
    void ReturnAllCards();

    void SetHandCard();
    void AddHandCard(GameDefine::SeatNum seatNum);
    void LayHand(GameDefine::SeatNum seatNum, const CardFan& anchors, const QStringList& codes);
    void StartGame();
    Routine OpeningDeal();
    void DealHand(GameDefine::SeatNum seatNum);
    void DealPrivate();
    void OpenMyCard(bool cardOpenManually);
    void AfterMyCardsOpened();
    void OnUpdateBettingInfo(const std::shared_ptr<PlayerInfo>& player);

    // In card_manager_board.cpp.
    void SetCommunityCard();
    void LayBoardCard(int index);
    Card* NewBoardCard(const QString& code);
    Routine DealingCommunityCard(bool updateHandRank);
    void Flop(const Action& done);
    void DealTurnOrRiver(int index, const Action& done);

    // In card_manager_showdown.cpp.
    void EndGame();
    Routine NormalShowDown();
    Routine ShowDown();
    void PrivateCardOpen(const Json& pack);
    void HandCardOpen();
    void HandCardOpen(GameDefine::SeatNum seatNum);
    void OpenHand(GameDefine::SeatNum seatNum);
    Routine ShowGameResult();
    void ShowFinishedHand();
    /// False when there are no hands on screen.
    bool GrayHands();
    /// `isRebuild` records in the log who won, as a rebuild shows it without the animation that tells it.
    void Highlight(const WinPotInfo& pot, bool isRebuild = false);
    void ClearHighlight(const WinPotInfo& pot);

    /// By card code.
    OrderedMap<QString, Card*> communityCard_;
    std::map<GameDefine::SeatNum, Hand> handCard_;
    /// The player's cards are still flying, and their landing will open them.
    bool dealingMyCards_ = false;
};

}  // namespace Corvane::Holdem
