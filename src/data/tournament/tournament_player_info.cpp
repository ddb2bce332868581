/*
 * Builds a player from a JSON row or from the nick text alone, and writes the nick for display.
 * Both ways end in the constructor, which splits the nick text once.
 */
#include "data/tournament/tournament_player_info.h"

#include "data/fields.h"
#include "data/player/my_info.h"

namespace Corvane::DataPool {
namespace {

// A sequence of 0 means that there is no re-entry to show.
QString WithEntryNumber(const QString& nick, uint16_t reEntrySeq) {
    return nick + ' ' + (reEntrySeq ? Format("({0})", reEntrySeq) : QString());
}

}  // namespace

TournamentPlayerInfo TournamentPlayerInfo::FromRow(const Json& row) {
    const Fields fields(row);
    // Rows spell these two columns in either of two ways.
    TournamentPlayerInfo player(fields.GetOr<QString>(fields.Has("nick") ? "nick" : "tmt_nick"),
                                fields.GetOr<int64_t>(fields.Has("chip") ? "chip" : "chips"));
    fields.ReadIfPresent("userkey", player.UserKey);
    return player;
}

TournamentPlayerInfo::TournamentPlayerInfo(const QString& nickData, int64_t chip) : NickData(nickData), Chip(chip) {
    const QStringList parts = nickData.split('_');
    Nick = parts.first();
    // "Wren_2" gives the nick "Wren" and the number 2. An ending that is not a number gives 0,
    // while NickData keeps the whole text.
    if (parts.size() == 2) ReEntrySeq = parts.last().toUShort();
}

QString TournamentPlayerInfo::NickForUI() const {
    return WithEntryNumber(Nick, ReEntrySeq);
}

QString TournamentPlayerInfo::MyNickForUI() const {
    return WithEntryNumber(MyInfo::Instance().Nick(), ReEntrySeq);
}

QString TournamentPlayerInfo::ToString() const {
    return Format("{0} {1} {2} {3}", NickData, Nick, ReEntrySeq, Chip);
}

QString RankInfo::ToString() const {
    return Format("{0} {1} {2}", TournamentPlayerInfo::ToString(), Rank, Drop);
}

}  // namespace Corvane::DataPool
