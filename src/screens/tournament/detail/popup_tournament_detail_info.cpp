/*
 * Writes the tab's texts in one pass from Start. Facts common to both kinds of tournament come
 * first, then IsOff decides: ShowPlay adds limits, levels and clocks, while the other branch waits
 * for a picture. That picture reaches OnDownloadComplete either directly, when the image manager
 * already has it, or later through its event. The phase number steers much of the rest, with 0 for
 * a tournament outside any chain of phases.
 */
#include "screens/tournament/detail/popup_tournament_detail_info.h"

#include <QLocale>

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/desktop.h"
#include "screens/tournament/detail/popup_tournament.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using namespace DataPool;
using CommonDefine::UnlimitedCount;

/// From a term about chips to its twin about gold.
constexpr int kGoldTermOffset = 196;

// Converts to local time before formatting, so that the dates on this tab agree with the player's
// own clock.
QString DateText(DateTime time) {
    return QLocale().toString(ToLocal(time), QLocale::ShortFormat);
}

QString ShotClockText(const TournamentChannel& tournament) {
    if (tournament.ShotClockCount == 0) return GetTranslationCommon(114);
    // Only the exact mark means no limit; a larger count is a real one.
    if (tournament.ShotClockCount == UnlimitedCount) return GetTranslationCommon(116);
    // The inner Format puts the count into its term first: 3 uses of 30 seconds become term 113
    // filled with 3, then " / 30" and the unit.
    return Format("{0} / {1}{2}", Format(GetTranslationCommon(113), tournament.ShotClockCount), tournament.ShotClockSec,
                  CommonDefine::SEC());
}

}  // namespace

void PopupTournamentDetailInfo::Start() {
    const TournamentChannel& tournament = Tournament();
    isOff = tournament.IsOff;
    startTime = DateText(tournament.StartTime);
    // Holds for phase 0 and phase 1; from phase 2 on, ShowStartChipRule describes the stack
    // instead.
    if (tournament.MultiPhase < 2) startChip = StartChipText();
    isPrizeTypeRuby = tournament.IsPrizeTypeRuby();
    hasLink = !tournament.LinkURL().isEmpty();
    hasQualifyingSchedule = tournament.MultiPhase > 1;
    ShowPurchases();
    // The last phase has no NextMTTID, so its rows about a next one stay empty.
    if (tournament.MultiPhase != 0 && tournament.NextMTTID != 0) ShowNextPhase();
    if (!tournament.IsOff) return ShowPlay();

    auto& pictures = ImgDownloadManager::Instance();
    // Subscribed before the picture is requested, so a download that finishes later is still
    // heard.
    pictures.OnDownloadComplete.Add(this, &PopupTournamentDetailInfo::OnDownloadComplete);
    const QString file = tournament.OffInfoImg();
    if (const auto* picture = pictures.Get(ImgDownloadManager::Type::Tournament, file, file))
        OnDownloadComplete(*picture);
}

void PopupTournamentDetailInfo::ShowPlay() {
    const TournamentChannel& tournament = Tournament();
    minMaxUser = Format("{0} / {1}", tournament.MinPlayer, ChipText(tournament.MaxPlayer));
    if (tournament.MultiPhase < 2) regEndTime = DateText(tournament.RegEndTime);
    blindLevelUp = Format("{0}{1}", tournament.BlindUpMin, CommonDefine::MIN());
    breakTime = GetTranslationCommon(111);
    shotClock = ShotClockText(tournament);
    if (tournament.MultiPhase != 0) ShowStartChipRule();
}

void PopupTournamentDetailInfo::ShowPurchases() {
    const TournamentChannel& tournament = Tournament();
    if (tournament.ReEntryLimit != 0) {
        const uint16_t taken = ChannelInfo::Instance().GetMTTReEntrySeq(tournament.MTTID);
        Debug::LogFormat("PopupTournament ReEntryLimit: {0} ReEntrySeq: {1}", tournament.ReEntryLimit, taken);
        // Outside a game the remainder is shown only after a re-entry was used: a limit of 3 with
        // 1 taken reads "2 / 3" before the unit, with none taken just "3".
        reEntry = CountText(tournament.ReEntryLimit, tournament.ReEntryLimit - taken, taken != 0);
    }
    if (tournament.RebuyCnt != 0) rebuyCount = CountText(tournament.RebuyCnt, tournament.RemainRebuyCnt(), false);
    if (tournament.AddonCnt != 0) addonCount = CountText(tournament.AddonCnt, tournament.RemainAddonCnt(), false);
    buyInNChip = Format("{0} ({1})", ConvertChipToString(tournament.BuyIn), ChipText(tournament.StartChip));
}

QString PopupTournamentDetailInfo::CountText(int64_t max, int64_t remain, bool isShowRemain) const {
    const TournamentChannel& tournament = Tournament();
    const bool isAtTable = MyInfo::Instance().IsInGame();
    // Any one of these ends further purchases, but only a seated player is told so. In the lobby a
    // used-up limit of 3 still reads "0 / 3". This test precedes the unlimited one, so a closed
    // tournament reads as closed even when its count has no limit.
    const bool isClosed = tournament.IsOverRegTime() || tournament.IsBlock() || tournament.IsFinalTable || remain <= 0;
    if (isAtTable && isClosed) return GetTranslationCommon(115);
    if (max >= UnlimitedCount) return GetTranslationCommon(116);
    const QString left = isAtTable || isShowRemain ? Format("{0} / ", remain) : QString();
    return Format("{0}{1}{2}", left, max, GetTranslationCommon(117));
}

void PopupTournamentDetailInfo::ShowNextPhase() {
    using enum NetCommon::TMT_END_TYPE;
    const TournamentChannel& tournament = Tournament();
    nextTournamentTitle = ChannelInfo::Instance().GetMTTTitle(tournament.NextMTTID);
    nextTournamentDate = DateText(ChannelInfo::Instance().GetMTTStartTime(tournament.NextMTTID));
    // Relies on the order of the enumerators: the types below comp_level_or_percent have no end
    // rule to show. The title and date above are filled either way.
    if (tournament.IsOff || tournament.EndType < comp_level_or_percent) return;
    // A live count of 9 fills term 104 with 9; the remaining types name a percentage and a level
    // together.
    endType = tournament.EndType == define_live_count
                  ? Format(GetTranslationCommon(104), tournament.EndLiveCount)
                  : Format(GetTranslationCommon(105), tournament.EndCompPercent, tournament.EndCompLevel);
}

void PopupTournamentDetailInfo::ShowStartChipRule() {
    const TournamentChannel& tournament = Tournament();
    const auto term = [&](int number) {
        // Each chip term has its gold twin at the same distance, so 106 becomes 302 and 109
        // becomes 305. A new term used here needs a twin at that distance too.
        return GetTranslationCommon(number + (tournament.IsGoldTournament() ? kGoldTermOffset : 0));
    };
    const int phase = tournament.MultiPhase;
    // Phase 1 explains how chips will carry into the next tournament, so it takes the rule from
    // that one; later phases use their own.
    const auto rule =
        phase == 1 ? ChannelInfo::Instance().GetMTTStartChipType(tournament.NextMTTID) : tournament.StartChipType;
    startChipTypeTitle = phase == 1 ? term(106) : Format(term(107), phase);
    // From phase 3 on the rule is not consulted and the text names the phase before: phase 3 fills
    // term 110 with 2.
    startChipTypeMsg =
        phase > 2 ? Format(term(110), phase - 1) : term(rule == NetCommon::TMT_START_CHIP_TYPE::bestChip ? 108 : 109);
}

void PopupTournamentDetailInfo::OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture) {
    Debug::LogFormat("PopupTournamentDetailInfo OnDownloadComplete imgInfo.Type: {0} imgInfo.FileName: {1}",
                     picture.Type, picture.FileName);
    // The event reports other downloads too, so both the type and the file name have to match
    // before the picture is taken.
    if (picture.Type != ImgDownloadManager::Type::Tournament) return;
    const TournamentChannel& tournament = Tournament();
    Debug::LogFormat(
        "PopupTournamentDetailInfo OnDownloadComplete PopupTournament.Instance.MTTID: {0} info.IsOff: {1} "
        "info.OffInfoImg: {2}",
        tournament.MTTID, tournament.IsOff, tournament.OffInfoImg());
    if (picture.FileName == tournament.OffInfoImg()) offInfo = picture.Sprite;
}

void PopupTournamentDetailInfo::OnClickGotoInfo() {
    Desktop::OpenInBrowser(Tournament().LinkURL());
}

void PopupTournamentDetailInfo::ShowEntranceList(const QString& kind) {
    // The popup keeps its record while it hides, so Tournament() can still be read on the next
    // line. The kind is the name of the argument itself, with the tournament's id as its value.
    Owner().Hide();
    ShowPopupWith("PopupEntranceAvailable", {{kind, Tournament().MTTID}});
}

}  // namespace Corvane
