/*
 * Turns a recorded hand into variant maps for the list rows of the replay sheet. PotRows and
 * ActivityRows both begin with the keys from RowOf and insert their own, and each card in them
 * goes through Card. The keys are plain strings, so the compiler will not notice when one is
 * renamed here but not where it is read.
 */
#include "screens/history/hand_sheet.h"

#include "flow/records/hand_record_manager.h"
#include "foundation/convert.h"
#include "foundation/terms.h"
#include "rules/game_util.h"

namespace Corvane::HandSheet {
namespace {

using CommonUtil::GetTranslationCommon;

constexpr int kMainPotTerm = 320;
constexpr int kSidePotTerm = 321;

QVariantMap RowOf(const DetailHandInfo& hand, const HandDetailListItemModel& item) {
    return {{"hasSection", item.HasSection},
            {"isMe", item.IsMe},
            {"name", item.Name},
            {"order", HandRecordManager::OrderString(hand.PlayerCount(), item.DealOffset)}};
}

/// Lights the cards that made the player's hand; all of them when it was won unseen.
QVariantList CardsOf(const HandPlayer& player, const QStringList& codes) {
    // A card is lit only if the player's cards are open and it counts. With result cards AH and
    // KH, the codes AH and 2C come out lit and dim; if the cards are not open, both are dim.
    QVariantList cards;
    for (const QString& code : codes) {
        // Without the isEmpty test, an empty result list would match no card and dim the whole
        // hand.
        const bool counts = player.ResultCards.isEmpty() || player.ResultCards.contains(code, Qt::CaseInsensitive);
        cards.append(Card(code, !(player.OpenCard && counts)));
    }
    return cards;
}

QStringList HoleSlots(const DetailHandInfo& hand, const HandPlayer& player) {
    const qsizetype dealt = hand.Summary.SubType == NetCommon::HOLDEM_SUB_TYPE::omahaRing ? 4 : 2;
    // Padded in a copy, so the record keeps its real cards. An Omaha ring hand with no known cards
    // gets four empty codes, which are drawn as backs.
    QStringList codes = player.HoleCards;
    // The maximum keeps resize from cutting off cards when the record has more than expected.
    codes.resize(std::max(dealt, codes.size()));
    return codes;
}

QString PotTitle(uint32_t potId) {
    if (potId == HandPot::kMainPotId) return GetTranslationCommon(kMainPotTerm);
    // Side pots are numbered one below their id, so id 2 is titled with 1. Widening to 64 bits
    // before the subtraction keeps an id of 0 from wrapping round to 4294967295.
    return Format("{1} {0}.", int64_t{potId} - 1, GetTranslationCommon(kSidePotTerm));
}

// The result is looked up by an upper-case key, so each street's enum name doubles as its
// translation key.
QString StreetTitle(BoardCardCount street) {
    return GetTranslationCommon(street == BoardCardCount::Preflop ? "PREFLOP" : EnumName(street).toUpper());
}

}  // namespace

QVariantMap Card(const QString& code, bool dim) {
    // Codes in either case must lead to the same picture: "ah" and "AH" both give "CardB_AH".
    const QString face = code.toUpper();
    return {{"picture", GameUtil::IsCardCode(face.toStdString()) ? "CardB_" + face : "Card_Back_Red"}, {"dim", dim}};
}

QList<QVariantMap> PotRows(const DetailHandInfo& hand, bool showDetail) {
    QList<QVariantMap> rows;
    for (const HandPlayer& player : hand.GetPotPlayerList()) {
        Debug::LogFormat("{0} {1}", player.Name, player.OpenCard);
        const QVariantList handCards = CardsOf(player, HoleSlots(hand, player));
        const QVariantList boardCards = CardsOf(player, player.BoardCards);
        if (player.OpenCard) {
            const auto isLit = [](const QVariant& card) { return !card.toMap().value("dim").toBool(); };
            // Counts the lit cards for the log only; the row does not depend on it.
            Debug::LogFormat("{0}", std::ranges::count_if(handCards, isLit) + std::ranges::count_if(boardCards, isLit));
        }
        QVariantMap row = RowOf(hand, player);
        // Only the row that opens a pot has a title. A gain of exactly 0 is not marked as a loss.
        row.insert({{"potTitle", player.HasSection ? PotTitle(player.PotId) : ""},
                    {"potMoney", HandAmountText(player.PotMoney, hand.IsTournament())},
                    {"showDown", showDetail && player.PotId == HandPot::kMainPotId},
                    {"result", player.ResultMsg},
                    {"money", HandAmountText(player.Gain(), hand.IsTournament(), true)},
                    {"isLoss", player.Gain() < 0},
                    {"handCards", handCards},
                    {"boardCards", boardCards}});
        rows.append(row);
    }
    return rows;
}

QList<QVariantMap> ActivityRows(const DetailHandInfo& hand) {
    const auto money = [&](int64_t amount) { return HandAmountText(amount, hand.IsTournament()); };
    QList<QVariantMap> rows;
    for (const HandActivity& activity : hand.GetActivityList()) {
        QVariantList board;
        for (const QString& code : activity.Board.mid(0, ToNumber(activity.Street()))) board.append(Card(code, false));
        // The first entry is taken as the main pot, and 0 stands in when there are no pots, as
        // front() is undefined on an empty vector. The side pots get the rest: a total of 500 with
        // 300 in front leaves 200.
        const int64_t mainPot = activity.Pot.empty() ? 0 : activity.Pot.front();

        QVariantMap row = RowOf(hand, activity);
        row.insert({{"roundTitle", StreetTitle(activity.Street())},
                    {"mainPotMoney", money(mainPot)},
                    {"sidePotMoney", money(CommonUtil::SubtractAmounts(activity.TotalPot(), mainPot))},
                    {"boardCards", board},
                    {"action", activity.Action},
                    {"bet", money(activity.BetMoney)},
                    {"chip", money(activity.Chips)}});
        rows.append(row);
    }
    return rows;
}

}  // namespace Corvane::HandSheet
