/*
 * Paints one tournament's card and runs its countdown. Registry and translation events lead to
 * Refresh, which takes the newest channel for mttID and calls Show; Show fills texts and colours
 * and leaves status and timer to SetInfoBtn. The field state_ holds the state the timer was last
 * set for, so repeated refreshes let a running count go on. Clear forgets that state, which makes
 * the next Show set the timer again. Finished downloads bypass this path and only replace the
 * background.
 */
#include "screens/tournament/list/tournament_item.h"

#include <QRegularExpression>

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_prize_info.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/translations.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertChipToString;
using CommonUtil::GetTranslation;
using CommonUtil::GetTranslationCommon;
using DataPool::ChannelInfo;
using DataPool::TournamentChannel;

constexpr QColor Btn_White(210, 225, 231);
constexpr QColor Btn_Green(49, 186, 89);
constexpr QColor Btn_Blue(0, 186, 255);
// IsFinish recognises a finished tournament by this colour, so a state that is not finished must
// not be painted with it.
constexpr QColor Btn_Gray(103, 103, 103);
constexpr QColor RegColor(245, 104, 36);
constexpr QColor White(255, 255, 255);

// The ticket test comes first, so a ticket-only tournament with a buy-in of 0 still reads as a
// ticket one. Ruby tournaments show the bare buy-in even when the fee is asked for.
QString BuyInText(const TournamentChannel& tournament, bool withFee) {
    if (tournament.IsTicketOnly) return GetTranslationCommon("TICKET");
    if (tournament.BuyIn == 0) return GetTranslationCommon(45);
    return withFee && !tournament.IsPrizeTypeRuby() ? tournament.BuyInWithFee() : ConvertChipToString(tournament.BuyIn);
}

// Rank 1 with a further phase to go to gets a term in place of its number. Rank 1 without one
// shows "1" on the second line, rank 3 shows "3", and a rank of 0 or below adds no line.
QString FinishedText(const TournamentChannel& tournament) {
    const QString finished = GetTranslationCommon(50);
    if (tournament.NextMTTID != 0 && tournament.MTTRank == 1) return finished + '\n' + GetTranslationCommon(49);
    return tournament.MTTRank > 0 ? finished + Format("\n{0}", tournament.MTTRank) : finished;
}

/// A colour as the server writes it: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name. Qt alone would read
/// eight digits with the alpha first. Invalid when unreadable.
QColor HtmlColor(const QString& text) {
    static const QRegularExpression kName("^[A-Za-z]+$");
    static const QRegularExpression kHex("^#(?:[0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$");
    // A word that Qt does not know gives an invalid colour, and an empty text matches neither
    // pattern, so both end in the caller's fallback.
    if (kName.match(text).hasMatch()) return QColor(text);
    if (!kHex.match(text).hasMatch()) return {};
    QString digits = text.mid(1);
    // "#F80" is doubled to "FF8800" and then padded to "FF8800FF", which reads as 255, 136, 0,
    // 255. Four digits double to eight, so they keep their own alpha and skip the padding.
    if (digits.size() <= 4) {
        QString doubled;
        for (const QChar digit : digits) doubled += QString(2, digit);
        digits = doubled;
    }
    if (digits.size() == 6) digits += "FF";
    const auto channel = [&](int index) { return digits.mid(2 * index, 2).toInt(nullptr, 16); };
    return QColor(channel(0), channel(1), channel(2), channel(3));
}

/// The table hears of the end of registration before the lobby's lists do.
bool IsClosedAtTheTable(const TournamentChannel& tournament) {
    // The table's data counts only while the player is in a game, and the ID must match so that
    // one tournament's table does not close another's card.
    if (!DataPool::MyInfo::Instance().IsInGame()) return false;
    const auto& table = HoldemDataManager::Instance();
    return table.MTT_ID == tournament.MTTID && table.IsMTTBlock();
}

}  // namespace

void TournamentItem::ShowDetail(uint32_t id) {
    CommonUtil::GetPopup("PopupTournament", {{"mttID", id}})->Show(false, true);
}

// One ticket shows the bare word; three show it followed by " X 3". The offline final is tested
// first, so its term replaces the amount whatever the prize type.
QString TournamentItem::PrizeText(const TournamentChannel& tournament) {
    if (tournament.IsOfflineFinal) return GetTranslationCommon(300);
    if (!tournament.IsPrizeTypeTicket()) return ConvertChipToString(tournament.TotalPrize());
    const int64_t count = DataPool::TournamentPrizeInfo::Instance().GetTicketCount(
        tournament.PrizeType, tournament.RegCnt, tournament.TotalPrize(), tournament.PrizeProductUID);
    return GetTranslationCommon("TICKET") + (count >= 2 ? Format(" X {0}", count) : QString());
}

void TournamentItem::Awake() {
    // Clear has to come before Refresh: two tournaments in the same state would otherwise look
    // unchanged to SetInfoBtn, and the old countdown would run on. An inactive card waits for the
    // Refresh in OnEnable.
    connect(this, &TournamentItem::mttIDChanged, this, [this] {
        Clear();
        if (IsActiveInHierarchy()) Guarded([this] { Refresh(); });
    });
}

void TournamentItem::OnEnable() {
    ChannelInfo& registry = ChannelInfo::Instance();
    registry.onUpdateChannelState.AddWhileEnabled(this, &TournamentItem::Refresh);
    registry.OnRefreshTournamentList.AddWhileEnabled(this, &TournamentItem::Refresh);
    registry.OnTournamentMyInfoUpdated.AddWhileEnabled(this, &TournamentItem::Refresh);
    Translations::Instance().OnTextsChanged.AddWhileEnabled(this, &TournamentItem::Refresh);
    ImgDownloadManager::Instance().OnDownloadComplete.AddWhileEnabled(this, &TournamentItem::OnDownloadComplete);
    // Catches up with whatever changed while the card was disabled, and sets the timer again,
    // since OnDisable cleared it.
    Refresh();
}

// Needs a non-null tournament. The order matters: changing mttID can run Refresh at once through
// the handler set in Awake, and that already reads tcInfo_ and inPopup. The closing Show covers an
// unchanged ID, which sets off no handler.
void TournamentItem::Set(DataPool::TournamentPtr tournament, bool isInPopup) {
    Clear();
    tcInfo_ = std::move(tournament);
    inPopup = isInPopup;
    mttID = tcInfo_->MTTID;
    Show();
}

// The state is forgotten even when no timer has been assigned yet, so the first Show with one will
// start it.
void TournamentItem::Clear() {
    state_ = State::Undefined;
    if (!timer()) return;
    timer()->Clear();
    timer()->OnTimeOver.Remove(this, &TournamentItem::AskForStates);
}

// Reads what was last painted: before the first Show the colour is white and the answer is false.
bool TournamentItem::IsFinish() const {
    return statusColor() == Btn_Gray;
}

// A tournament that the registry does not know keeps its last channel and is redrawn from it; with
// no channel at all the card stays as it is.
void TournamentItem::Refresh() {
    if (const auto current = ChannelInfo::Instance().GetMTTInfo(mttID())) tcInfo_ = current;
    if (tcInfo_) Show();
}

void TournamentItem::Show() {
    const TournamentChannel& tournament = *tcInfo_;
    title = CommonUtil::GetTranslationTournamentTitle(tournament.MTTTitle, tournament.BuyIn);
    Debug::LogFormat("TournamentItem Set Title: {0} {1}", tournament.MTTTitle, title());
    buyIn = BuyInText(tournament, inPopup);
    userCount = QString::number(tournament.RegCnt);
    prize = PrizeText(tournament);
    isRubyPrize = tournament.IsPrizeTypeRuby();

    const QColor fontColor = HtmlColor(tournament.FontColor());
    isRegistered = tournament.IsRegistered();
    textColor = isRegistered ? RegColor : White;
    // The orange of a registration wins over the server's colour, and an unreadable server colour
    // falls back to the text colour.
    titleColor = isRegistered || !fontColor.isValid() ? textColor() : fontColor;
    SetInfoBtn();

    const QString file = tournament.BGImg();
    const auto* picture = ImgDownloadManager::Instance().Get(ImgDownloadManager::Type::Tournament, file, file);
    // Stays empty while the picture is not at hand; OnDownloadComplete fills it in once that file
    // arrives.
    background = picture ? picture->Sprite : QString();
}

void TournamentItem::SetInfoBtn() {
    const TournamentChannel& tournament = *tcInfo_;
    Debug::LogFormat("SetInfoBtn state: {0} tcInfo.State: {1} ", state_, tournament.State());
    // The table's word overrides the registry's, so the card can show a running tournament while
    // its channel still reports open registration.
    const State state = IsClosedAtTheTable(tournament) ? State::InProgress : tournament.State();
    // A timer that has run out asks for the states; restarting it with each answer would never end.
    const bool restartTimer = std::exchange(state_, state) != state;
    // Only a count-down started below, for this state, asks when it ends.
    if (restartTimer) timer()->OnTimeOver.Remove(this, &TournamentItem::AskForStates);
    const auto show = [this](QColor color, const QString& label, const char* timerTerm) {
        statusColor = color;
        status = label;
        timerTitle = timerTerm ? GetTranslation(timerTerm) : QString();
    };

    using enum State;
    isOpen = state == Register || state == Invitational;
    switch (state) {
        case BeforeReg:
        case Register:
        case Cancel:
        case Invitational:
            // The label is the start's local date, such as "03-05" for 5 March, except for Cancel,
            // which has its own term.
            show(Btn_White,
                 state == Cancel ? GetTranslationCommon(46) : ToLocal(tournament.StartTime).toString("MM-dd"),
                 "Lobby/Start");
            if (restartTimer) {
                timer()->SetTournamentStartTime(tournament.StartTime);
                AskForStatesWhenTimeIsOver();
            }
            break;
        case EarlyEnter:
        case Registering:
        case Enter:
        case ReEntry:
            show(Btn_Green, GetTranslationCommon(47), "Lobby/ClosesIn");
            if (restartTimer) {
                // Late registration counts towards its closing time, not the start, and asks for
                // new states when that is reached.
                timer()->Set(tournament.RegEndTime, true);
                AskForStatesWhenTimeIsOver();
            }
            break;
        case RegDeadline:
        case InProgress:
        case InProgress_MP_Over_2:
        case Full:
            show(Btn_Blue, GetTranslationCommon(48), "Lobby/Running");
            // Measured from the start, with no closing moment to wait for, so AskForStates is not
            // hooked up.
            if (restartTimer) timer()->Set(tournament.StartTime, false);
            break;
        case Finished:
        case Finished_Off:
            show(Btn_Gray, FinishedText(tournament), nullptr);
            timer()->Clear();
            break;
        case Undefined: show(Btn_White, {}, nullptr); break;
    }
}

void TournamentItem::AskForStatesWhenTimeIsOver() {
    // Once the count has begun: one whose moment has already passed ends at once, and has nothing to wait for.
    timer()->OnTimeOver.Add(this, &TournamentItem::AskForStates);
}

void TournamentItem::AskForStates() {
    GetTournamentStateList::Instance().Send();
}

void TournamentItem::OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture) {
    Debug::LogFormat("TournamentItem OnDownloadComplete imgInfo.Type: {0} imgInfo.FileName: {1}", picture.Type,
                     picture.FileName);
    // Each enabled card hears of every finished download, so type and file name pick out its own
    // picture.
    if (tcInfo_ && picture.Type == ImgDownloadManager::Type::Tournament && picture.FileName == tcInfo_->BGImg()) {
        background = picture.Sprite;
    }
}

}  // namespace Corvane
