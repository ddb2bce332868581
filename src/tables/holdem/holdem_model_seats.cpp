/*
 * Keeps track of who sits where and what that means for my own seat and play state. AddPlayer and
 * RemovePlayer change PlayerInfos and, when the seat is mine, go through TakeMySeat or LoseMySeat,
 * which update MySeatNum and the seat layout. UserStateChange applies connection, away and leave
 * flags and derives my play state from the hand in progress. Lookups by name end in NOTSEATED when
 * nobody matches, so callers check the player they get back.
 */
#include "data/player/my_info.h"
#include "tables/amounts.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

namespace {

int SeatCountOf(MaxPlayer maxPlayer) {
    const auto known = EnumValues<MaxPlayer>();
    // A table size outside the known values is treated as a table for two, so the count is usable
    // as a divisor in SetSeatPos.
    return ToNumber(std::ranges::find(known, maxPlayer) != known.end() ? maxPlayer : MaxPlayer::Max_Two);
}

}  // namespace

void HoldemModel::SetSeatPos() {
    const int count = SeatCountOf(MaxPlayer);
    const int first = std::clamp(ToNumber(MySeatNum), 1, count);
    SeatPos.clear();
    // Maps real seats to places on screen, with mine at place 1. With six seats and me in seat 4,
    // seats 4, 5, 6, 1, 2, 3 go to places 1 to 6. A seat number below 1 counts as seat 1, which
    // leaves the seats unrotated.
    for (int i = 0; i < count; ++i) SeatPos[SeatNum((first - 1 + i) % count + 1)] = SeatNum(i + 1);
}

SeatNum HoldemModel::GetSeatNum(const QString& name) const {
    for (const auto& [seatNum, player] : PlayerInfos) {
        if (player->Name == name) return seatNum;
    }
    return SeatNum::NOTSEATED;
}

PlayerInfoPtr HoldemModel::PlayerNamedIn(const Json& entry, std::string_view key) const {
    return GetPlayerInfo(GetSeatNum(Fields(entry).Get<QString>(key)));
}

bool HoldemModel::IsPlaying(SeatNum seatNum) const {
    const auto player = GetPlayerInfo(seatNum);
    return player && player->PlayState == PlayState::Playing;
}

bool HoldemModel::IsLeftAlone() const {
    const bool isMe = std::ranges::any_of(PlayerInfos.Values(), [](const auto& player) {
        return player->UserKey == DataPool::MyInfo::Instance().UserKey;
    });
    Debug::LogFormat("IsLeftAlone IsMTTFinalTable: {0} IsObserver: {1} Player Count: {2} IsMe: {3}", IsMTTFinalTable,
                     IsObserver(), PlayerInfos.size(), isMe);
    // For an observer, alone means an empty table. For a player it means being the one person
    // left, except at a final table.
    if (IsObserver()) return PlayerInfos.empty();
    return !IsMTTFinalTable && PlayerInfos.size() == 1 && isMe;
}

void HoldemModel::AddPlayer(const Json& pack) {
    const auto seatNum = Fields(pack).Get<SeatNum>("seatNum");
    if (!IsSeat(seatNum)) return;
    const auto player = std::make_shared<PlayerInfo>(seatNum, pack, true);
    if (PlayerInfos.Contains(seatNum)) {
        const QString line = Format("AddPlayer Duplicate Key: {0}", seatNum);
        Debug::LogError(IsOnScreen() ? Format("{0} {1}", line, SetTableInfoCompleted) : line);
        // Removes the old occupant through the normal path, so GameOrder, my seat and the
        // listeners are updated before the newcomer is stored.
        RemovePlayer(seatNum);
    }

    PlayerInfos.Set(seatNum, player);
    if (RecvEndGame) player->FinalChips = player->Chips;
    // Creates the seat's state if there is none, otherwise keeps the existing one and just marks
    // it as taken.
    if (IsHoldemRing()) SeatStates.try_emplace(seatNum, seatNum).first->second.AddPlayer();
    const bool isMe = player->Name == DataPool::MyInfo::Instance().Nick() && !IsWatchedTournament();
    // Has to follow the insertion, because TakeMySeat counts the players including me.
    if (isMe) TakeMySeat(*player);
    // No event goes out while tables are being switched, the state MoveTable sets.
    if (GameState() != GameState::MoveTable) OnAddPlayer.Raise(isMe, player);
}

void HoldemModel::TakeMySeat(const PlayerInfo& me) {
    Debug::LogFormat("MySeatNum {0}", me.SeatNum);
    MySeatNum = me.SeatNum;
    const bool isCashTable = !IsSitGOTournamentChannel();
    // Joining a cash table with at least two others means waiting; with one opponent or none there
    // is no wait. Tournament seats start at None.
    SetMyPlayState(isCashTable && PlayerInfos.size() > 2 ? PlayState::Waiting : PlayState::None);
    if (isCashTable) MyBuyIn = me.UserBuyin;
    SetSeatPos();
}

void HoldemModel::RemovePlayer(const Json& pack) {
    const Fields fields(pack);
    const auto player = GetPlayerInfo(fields.Get<SeatNum>("seatNum"));
    // The name must match too, so a message about someone who no longer holds the seat does not
    // remove the present occupant.
    if (player && player->Name == fields.Get<QString>("name")) RemovePlayer(player->SeatNum);
}

void HoldemModel::RemovePlayer(SeatNum seatNum) {
    const auto player = GetPlayerInfo(seatNum);
    if (!player) return;
    // Worked out before LoseMySeat, which clears MySeatNum; the event below still needs the
    // answer.
    const bool isMe = seatNum == MySeatNum && !IsWatchedTournament();
    if (isMe) LoseMySeat(*player);

    // GameOrder drops the seat as well, so the seat no longer counts among the Participants.
    std::erase(GameOrder, seatNum);
    PlayerInfos.Remove(seatNum);
    if (IsHoldemRing() && SeatStates.contains(seatNum)) SeatStates.at(seatNum).RemovePlayer();
    OnRemovePlayer.Raise(isMe, seatNum);
}

void HoldemModel::LoseMySeat(const PlayerInfo& me) {
    MySeatNum = SeatNum::NOTSEATED;
    if (IsSitGOTournamentChannel()) {
        SetMyPlayState(PlayState::None);
        ShowPopupShop = ShowPopupAwayNoti = false;
        // Marks leaving a tournament table with chips left and no result, as opposed to being
        // knocked out.
        if (IsTournamentChannel() && !TournamentResult && me.Chips > 0) NotTournamentOut = true;
    } else {
        // Read before the state becomes Watching below. The away notice takes precedence: the shop
        // is considered only without it, and needs both gold and table chips at or below the
        // minimum buy-in.
        ShowPopupAwayNoti = MyPlayState() == PlayState::Away;
        if (!ShowPopupAwayNoti) ShowPopupShop = DataPool::MyInfo::Instance().Gold() <= MinBuyIn && me.Chips <= MinBuyIn;
        SetMyPlayState(PlayState::Watching);
    }
    SetSeatPos();
}

void HoldemModel::UserStateChange(const Json& pack) {
    const Fields user(pack.at("user"));
    const auto seatNum = user.Get<SeatNum>("seatNum");
    const auto player = GetPlayerInfo(seatNum);
    if (!player || player->Name != user.Get<QString>("name")) return;

    const auto flags =
        std::tuple(user.Get<bool>("isDisConnected"), user.Get<bool>("isEmpty"), user.Get<bool>("isLeave"));
    // Holds references to the three fields, so it compares them with the message as a group and
    // the assignment below writes them all. The comparison and wasLeaving must come before that
    // assignment.
    auto stored = std::tie(player->Disconnected, player->Away, player->Leave);
    const bool isOwnChange = seatNum == MySeatNum && stored != flags;
    const bool wasLeaving = player->Leave;
    stored = flags;
    if (!player->Disconnected && !player->Away && !player->Leave) {
        // Updated before PlayStateAfterOwnChange, which reads it. A player who is back but not in
        // GameOrder waits for a later hand.
        player->PlayState = IsInGameOrder(seatNum) ? PlayState::Playing : PlayState::Waiting;
    }
    if (isOwnChange) SetMyPlayState(PlayStateAfterOwnChange(*player));

    const auto chips = AmountOr(user, "chips", player->Chips);
    const bool chipsRaised = chips > player->Chips;
    // A negative stored amount counts as zero: going from -1 to 200 adds 200, from 500 to 800 adds
    // 300.
    if (chipsRaised) player->AddChips = chips - std::max<int64_t>(player->Chips, 0);
    player->Chips = chips;

    // The wish to leave does not show at a seat.
    if (!IsOnScreen() || player->Leave == wasLeaving) OnUpdatePlayerState.Raise(seatNum, chipsRaised);
}

PlayState HoldemModel::PlayStateAfterOwnChange(PlayerInfo& me) const {
    if (me.Away) return PlayState::Away;
    if (IsTournamentChannel()) return IsActiveBreakTime && IsActivateAddon() ? PlayState::AddOn : PlayStateInHand(me);
    if (me.PlayState == PlayState::Playing) return PlayStateInHand(me);
    // Not just a query: this also stores the wait for the big blind, which applies with more than
    // two players at the table.
    me.WaitingBB = PlayerInfos.size() > 2;
    return me.WaitingBB ? PlayState::Waiting : PlayState::None;
}

PlayState HoldemModel::PlayStateInHand(const PlayerInfo& me) const {
    // A snapshot or a switch of tables leaves the phase at InProgress, whether or not a hand is running.
    const bool isInHand = GameState() == GameState::InProgress
                              ? IsInGameOrder(MySeatNum) && !RecvEndGame && CurrentRound() <= RoundName::River
                              : GameState() >= GameState::NewRound && GameState() <= GameState::ShowWinCard;
    // Folded, all-in or already matched means there is nothing to choose. Otherwise my turn gives
    // Betting, and someone else's lets me book an action ahead.
    if (!isInHand || IsFolded() || me.AllIn || IsMyRoundBetDone()) return PlayState::None;
    return IsMyTurn() ? PlayState::Betting : PlayState::BookBetting;
}

void HoldemModel::SeatStateChange(const Json& pack) {
    if (pack.contains("err")) return;
    const Json& record = pack.at("seatState");
    const auto seatNum = Fields(record).Get<SeatNum>("seatNum");
    // Overwrites the whole state of the seat, unlike AddPlayer, which keeps an existing one.
    if (IsSeat(seatNum)) SeatStates.insert_or_assign(seatNum, SeatState(seatNum, record));
}

void HoldemModel::SetWaitBB(const Json& pack) {
    if (pack.contains("err")) return;
    if (const auto me = MyPlayerInfo()) Fields(pack).ReadIfPresent("isWaitingBB", me->WaitingBB);
}

void HoldemModel::PrivateCardOpen(const Json& pack) {
    // Cards are shown only from the pot payout to the end of the game; at other times the message
    // is logged and dropped. The test depends on the order of the GameState values.
    if (GameState() < GameState::PotToPlayer || GameState() > GameState::EndGame) {
        Debug::LogFormat("PrivateCardOpen {0}", GameState());
        return;
    }
    const QStringList cards = CardsOf(pack, "cards");
    // An empty list must not wipe a hand that is already known.
    if (cards.isEmpty()) return;
    if (const auto player = GetPlayerInfo(Fields(pack).Get<SeatNum>("seatNum"))) {
        player->HandCards = cards;
        player->OpenCard = true;
    }
}

void HoldemModel::UpdateMyChip() {
    // Sends chips plus the current bet, so moving chips into a bet does not change the figure.
    if (IsFriendMatch() && IsGamePlaying()) OnUpdateMyChip.Raise(MyGameChips());
}

void HoldemModel::MoveTable() {
    SetGameState(GameState::MoveTable);
    // The table information counts as incomplete from here on.
    SetTableInfoCompleted = false;
}

}  // namespace Corvane
