/*
 * Turns one JSON record of Hold'em statistics into texts. The constructor reads the fields that
 * belong to the kind of game, ring or tournament, and puts the best hand in order; Texts then
 * formats them. Both branch on IsRingKind, so a field must be read and shown under the same kind.
 */
#include "screens/account/profile/game_stats.h"

#include <numeric>

#include "data/texts/money_text.h"
#include "flow/replies.h"
#include "foundation/convert.h"

namespace Corvane {
namespace {

constexpr int kHandSize = 5;
// This order is also that of ActionCounts, and so of the shares that Texts returns.
constexpr std::array kActionKeys{"bet_betCnt", "bet_callCnt", "bet_checkCnt", "bet_foldCnt"};
constexpr std::array kFoldKeys{"fold_1_cnt", "fold_2_cnt", "fold_3_cnt", "fold_4_cnt"};

// The ace comes first, at 0; an unknown rank gives -1 and sorts before it.
qsizetype PlaceOf(const QString& card) {
    return QStringView(u"A23456789TJQK").indexOf(card.front());
}

QString Percent(uint64_t part, uint64_t whole) {
    return Format("{0} %", CommonUtil::PercentOneDecimal(part, whole));
}

// Each count is measured against their sum: 1, 2, 1 and 0 are parts of 4.
QStringList Shares(const std::array<uint64_t, 4>& counts) {
    const uint64_t total = std::accumulate(counts.begin(), counts.end(), uint64_t{0});
    QStringList shares;
    for (const uint64_t count : counts) shares.append(Percent(count, total));
    return shares;
}

}  // namespace

GameStats::GameStats(const Json& record) : SubType(FieldOf<NetCommon::HOLDEM_SUB_TYPE>(record, "sub_type")) {
    if (IsRingKind(SubType)) {
        TotalHand = FieldOf<uint64_t>(record, "total_hand");
        MaxGain = FieldOf<int64_t>(record, "max_gain");
        WinCount = FieldOf<uint64_t>(record, "win_cnt");
    } else {
        TotalTMT = FieldOf<uint64_t>(record, "total_tmt");
        PrizeCount = FieldOf<uint64_t>(record, "prizeCnt");
    }
    BestHand = FieldOf<QString>(record, "best_handMsg").toUpper();
    BestHandCards = FieldOf<QString>(record, "best_handCards").split(',', Qt::SkipEmptyParts);
    if (!BestHand.isEmpty()) BestHandCards = InShowingOrder(BestHandCards);
    const auto count = [&](const char* key) { return FieldOf<uint64_t>(record, key); };
    std::ranges::transform(kActionKeys, ActionCounts.begin(), count);
    std::ranges::transform(kFoldKeys, FoldCounts.begin(), count);
}

bool GameStats::IsRingKind(NetCommon::HOLDEM_SUB_TYPE subType) {
    // Relies on the order of the enumerators: those before sitGo count as ring games, and
    // free_ring has to be tested by itself.
    return subType < NetCommon::HOLDEM_SUB_TYPE::sitGo || subType == NetCommon::HOLDEM_SUB_TYPE::free_ring;
}

QStringList GameStats::InShowingOrder(QStringList cards) {
    QStringList tenToAce;
    for (const QChar rank : QStringView(u"TJQKA")) {
        const auto card =
            std::find_if(cards.begin(), cards.end(), [rank](const QString& code) { return code.startsWith(rank); });
        if (card != cards.end()) tenToAce.append(*card);
    }
    // Five hits mean one card of each rank from ten to ace, so the ace goes last: KS AS TS QS JS
    // becomes TS JS QS KS AS.
    if (tenToAce.size() == kHandSize) return tenToAce;
    // Otherwise the ace leads: 9S KC AD 9H 2D becomes AD 2D 9S 9H KC, and the stable sort keeps
    // the nines in the order they came.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const QString& a, const QString& b) { return PlaceOf(a) < PlaceOf(b); });
    return cards.mid(0, kHandSize);
}

QVariantMap GameStats::Texts() const {
    QVariantMap texts{{"bestHand", BestHand}, {"actions", Shares(ActionCounts)}, {"folds", Shares(FoldCounts)}};
    if (IsRingKind(SubType)) {
        texts.insert({{"totalHand", CommonUtil::GroupedNumber(static_cast<int64_t>(TotalHand))},
                      {"maxChip", CommonUtil::ConvertChipToString(MaxGain)},
                      {"avgWinrate", Percent(WinCount, TotalHand)}});
    } else {
        texts.insert({{"totalTournament", CommonUtil::GroupedNumber(static_cast<int64_t>(TotalTMT))},
                      {"rankedRatio", Percent(PrizeCount, TotalTMT)}});
    }
    return texts;
}

}  // namespace Corvane
