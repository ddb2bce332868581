/*
 * Writes a recorded hand as HTML tables. CreateBody hands the record to a Writer and joins the
 * tables it makes. For the streets and the result, rows are grouped in sections: CalcRowspan
 * counts each section's rows, the opening row writes cells that span them, and the other rows
 * leave those cells out, since writing them again would push the columns aside. The helpers that
 * build cells and tables insert their arguments as finished HTML, so escaping happens before they
 * are called.
 */
#include "screens/history/hand_report.h"

#include "flow/records/hand_record_manager.h"

namespace Corvane::HandReport {
namespace {

// Mail programs drop style sheets, so every cell carries its own.
const QString defaultCellStyle =
    "padding: 0.75rem; vertical-align: middle; border: 1px solid #e3e6f0; white-space: nowrap;";
// Has no nowrap, unlike the default style, so a long name can break over several lines.
const QString nameCellStyle = "padding: 0.75rem; vertical-align: middle; border: 1px solid #e3e6f0;";
const QString headerCellStyle =
    "padding: 0.75rem 1rem; vertical-align: middle; border: 1px solid #e3e6f0; border-bottom: 2px solid #e3e6f0; "
    "white-space: nowrap;";
const QString overviewCellStyle =
    "padding: 0.25rem 0.75rem; vertical-align: middle; border: 1px solid #e3e6f0; white-space: nowrap;";

// toHtmlEscaped leaves the single quote alone, and that is the quote used around the attributes
// here, so it is replaced as well.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

QString NewTable(const QString& title, const QString& body) {
    return "<h2 style='margin: 1rem 0 0.25rem; color: #858796;'>&bull; " + title + "</h2>" +
           "<table width='100 %' cellspacing='0' style='border: 1px solid #e3e6f0; color: #858796; font-size: 14px;'>" +
           "<tbody>" + body + "</tbody></table>";
}

QString TableHeader(const QStringList& titles) {
    QString cells;
    for (const QString& title : titles) cells += Format("<th style='{1}'>{0}</th>", title, headerCellStyle);
    return "<thead><tr>" + cells + "</tr></thead>";
}

QString OverviewItem(const QString& label, const QString& data) {
    return Format("<tr><th style='{2}'>{0}</th><td style='{2}'>{1}</td></tr>", label, data, overviewCellStyle);
}

// `html` goes in as it stands, which lets card and pot markup through; plain text has to pass
// Escaped first. `span` counts rows, not columns.
QString Cell(const QString& html, int span = 1, const QString& style = defaultCellStyle) {
    return Format("<td rowspan='{2}' style='{1}'>{0}</td>", html, style, span);
}

/// For each row that opens a section, the number of rows in it.
std::vector<int> CalcRowspan(const auto& rows) {
    // Rows flagged true, false, false, true give 3, 1, 1, 1. Only the entries of opening rows mean
    // anything; the others keep their initial 1 and are not read.
    std::vector<int> spans(rows.size(), 1);
    // Starts at the second row because the first always opens section 0, whatever its flag says.
    // An empty list skips the loop and gives an empty result.
    for (size_t i = 1, section = 0; i < rows.size(); ++i) {
        if (rows[i].HasSection) {
            section = i;
        } else {
            ++spans[section];
        }
    }
    return spans;
}

// A code is a rank and then a suit letter: "TH" becomes a red 10 with the hearts entity. A code
// that is too short or has a suit outside the map gives an empty string, so the card is left out
// rather than shown wrongly.
QString CardId2Symbol(const QString& card) {
    static const std::map<QString, std::pair<QString, QString>> kSuits{
        {"C", {"black", "clubs"}}, {"D", {"red", "diams"}}, {"H", {"red", "hearts"}}, {"S", {"black", "spades"}}};
    const auto suit = kSuits.find(card.mid(1, 1));
    if (suit == kSuits.end()) return {};
    const auto& [color, entity] = suit->second;
    return Format("<font color='{0}'>{1}&{2};</font>", color, card.startsWith('T') ? "10" : Escaped(card.left(1)),
                  entity);
}

QString CardList2Tag(const QStringList& cards) {
    QString html;
    for (const QString& card : cards) html += CardId2Symbol(card) + "&nbsp;&nbsp;";
    return html;
}

QString GameType(NetCommon::HOLDEM_SUB_TYPE subType) {
    switch (subType) {
        using enum NetCommon::HOLDEM_SUB_TYPE;
        case gold_tournament: return "G_MTT";
        case tournament: return "MTT";
        case sitGo: return "SNG";
        case omahaRing: return "OMH";
        default: return "NHL";
    }
}

class Writer {
public:
    explicit Writer(const DetailHandInfo& hand) : hand_(hand) {}

    QString MakeOverview() const;
    QString MakeStage() const;
    QString MakeResult() const;

private:
    // Passes on the hand's own tournament flag, so that amounts are written alike in all the
    // tables.
    QString Money(int64_t amount, bool plusSign = false) const {
        return HandAmountText(amount, hand_.IsTournament(), plusSign);
    }
    QString PotList2Tag(const std::vector<int64_t>& pots) const;
    QString PositionAndName(const HandDetailListItemModel& row) const;
    QString HoleCardsOf(const QString& name) const;

    // Only a reference: the record must outlive the Writer, which holds in CreateBody because the
    // Writer is local to the call.
    const DetailHandInfo& hand_;
};

// One line per pot, numbered from 1. The list covers the first three endings, and value() falls
// back to "th" from index 3 on, so the fourth pot reads "4th".
QString Writer::PotList2Tag(const std::vector<int64_t>& pots) const {
    static const QStringList kEndings{"st", "nd", "rd"};
    QString html;
    for (qsizetype i = 0; const int64_t pot : pots) {
        html += Format("{0}{1} : {2}<br />", i + 1, kEndings.value(i, "th"), Money(pot));
        ++i;
    }
    return html;
}

// Gives two cells at once, in the order of the Position and Name headers that both the stage and
// the result table have.
QString Writer::PositionAndName(const HandDetailListItemModel& row) const {
    return Cell(HandRecordManager::OrderString(hand_.PlayerCount(), row.DealOffset)) +
           Cell(Escaped(row.Name), 1, nameCellStyle);
}

// Empty for a name the hand does not know and for a player who folded; the caller still writes the
// cell, so the columns stay in line.
QString Writer::HoleCardsOf(const QString& name) const {
    const HandPlayer* player = hand_.FindPlayer(name);
    return player && !hand_.IsFold(name) ? CardList2Tag(player->HoleCards) : QString();
}

QString Writer::MakeOverview() const {
    const HandSummary& summary = hand_.Summary;
    return NewTable("OverView",
                    OverviewItem("Hand ID", Escaped(hand_.HandId())) + OverviewItem("Time", summary.UpdatedAt) +
                        OverviewItem("Blind", Money(summary.Blind)) + OverviewItem("Ante", Money(summary.Ante)) +
                        OverviewItem("Game Type", GameType(summary.SubType)));
}

// Four leading cells span a street and six follow on every row, which together match the ten
// headers. A column added to one group needs its header at the same place.
QString Writer::MakeStage() const {
    const std::vector<HandActivity> rows = hand_.GetActivityList();
    const std::vector<int> spans = CalcRowspan(rows);
    Debug::LogFormat("MakeStage itemsCount: {0}", rows.size());
    // back() is undefined on an empty vector. The fallback street then reaches only the log, as
    // there are no rows to draw.
    const BoardCardCount lastStreet = rows.empty() ? BoardCardCount::River : rows.back().Street();
    // One "allin" on any street is enough, and the comparison is exact, including case.
    const bool showDown = std::ranges::any_of(rows, [](const HandActivity& row) { return row.Action == "allin"; });
    Debug::LogFormat("MakeStage itemsCount: {0} showDown: {1} lastRound: {2}", rows.size(), showDown,
                     ToNumber(lastStreet));

    QString body = TableHeader({"Stage", "Community Cards", "Pot", "Total Pot", "Position", "Name", "Action",
                                "Action Chip", "Hand Cards", "Chip Remain"});
    for (size_t i = 0; i < rows.size(); ++i) {
        const HandActivity& row = rows[i];
        Debug::Log("MakeStage model: " + row.ToString());
        body += "<tr>";
        if (row.HasSection) {
            // A street's number is its count of board cards. If the hand's last street is the flop
            // and somebody went all-in, that section shows as many cards as the river has; without
            // an all-in it stops at the flop's own count.
            const BoardCardCount street = row.Street();
            // After an all-in the rest of the board is dealt without a street of its own.
            const int cardCount = ToNumber(showDown && street == lastStreet ? BoardCardCount::River : street);
            // mid() returns what there is when the board is shorter than the count, so a hand that
            // ended early needs no check of its own.
            body += Cell(street == BoardCardCount::Preflop ? "PreFlop" : EnumName(street), spans[i]) +
                    Cell(CardList2Tag(row.Board.mid(0, cardCount)), spans[i]) + Cell(PotList2Tag(row.Pot), spans[i]) +
                    Cell(Money(row.TotalPot()), spans[i]);
        }
        body += PositionAndName(row) + Cell(Escaped(row.Action)) + Cell(Money(row.BetMoney)) +
                Cell(HoleCardsOf(row.Name)) + Cell(Money(row.Chips)) + "</tr>";
    }
    return NewTable("Stage", body);
}

// Built like the stage table, but only the pot cell spans its section; the other seven cells are
// on every row.
QString Writer::MakeResult() const {
    const std::vector<HandPlayer> rows = hand_.GetPotPlayerList();
    const std::vector<int> spans = CalcRowspan(rows);
    QString body =
        TableHeader({"Pot", "Position", "Name", "Chip Remain", "Win/Lose", "Rake", "Result Chip", "Final Card"});
    for (size_t i = 0; i < rows.size(); ++i) {
        const HandPlayer& row = rows[i];
        body += "<tr>";
        if (row.HasSection) body += Cell(Money(row.PotMoney), spans[i]);
        // The gain is the one amount written with a plus sign. The user's own row takes its cards
        // from FinalCards(), the others from ResultCards.
        body += PositionAndName(row) + Cell(Money(row.OriginChip)) + Cell(Money(row.Gain(), true)) +
                Cell(QString::number(row.Rake)) + Cell(Money(row.ResultChip)) +
                Cell(CardList2Tag(row.IsMe ? row.FinalCards() : row.ResultCards)) + "</tr>";
    }
    return NewTable("Result", body);
}

}  // namespace

// Returns a fragment without doctype or character set; whoever saves it as a page has to add them.
QString CreateBody(const DetailHandInfo& hand) {
    const Writer writer(hand);
    return writer.MakeOverview() + writer.MakeStage() + writer.MakeResult();
}

}  // namespace Corvane::HandReport
