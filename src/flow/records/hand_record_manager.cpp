/*
 * Requests and receives the player's hand records and keeps the favourites in memory by game id.
 * Summaries and hand lists are filtered and handed straight to listeners, and a single hand is
 * passed on as a DetailHandInfo. Registering or deleting a favourite only sends a request;
 * favorites_ changes when the reply arrives, and listeners then get the filtered, sorted list.
 */
#include "flow/records/hand_record_manager.h"

#include "data/fields.h"
#include "flow/game/game_manager.h"
#include "flow/replies.h"
#include "flow/session/membership_manager.h"
#include "protocol/messages/record.h"

namespace Corvane {
namespace {

/// Empty when the server has no records, and nothing for a reply that says neither.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(const Json& reply, std::string_view key) {
    std::vector<Record> records;
    // With no records this gives an empty list, which clears a listener's view. A reply without an
    // array gives nullopt, on which the callers raise nothing.
    if (!HandRecordManager::HasData(reply)) return records;
    const Json& list = Optional(DataOf(reply), key);
    if (!list.is_array()) return std::nullopt;
    for (const Json& entry : list) records.emplace_back(entry);
    return records;
}

}  // namespace

QString HandRecordManager::OrderString(int playerCount, int index) {
    static const std::map<int, QString> kEarlySeats{{3, "UTG"}, {4, "UTG+1"}, {5, "MP"}, {6, "MP+1"}};
    // The button is tested first because its index depends on the table size: index 3 is BTN among
    // three players but UTG among four. With six players, 3 to 6 give UTG, MP, CO and BTN. With
    // nine, index 7 falls through to the enum and gives HJ.
    if (index == playerCount) return "BTN";
    if (playerCount >= 5 && index == playerCount - 1) return "CO";
    if (playerCount == 6 && index == 4) return "MP";
    return kEarlySeats.contains(index) ? kEarlySeats.at(index) : EnumName(static_cast<HandPlayer::Order>(index));
}

bool HandRecordManager::HasData(const Json& reply) {
    // Only this one code means that there are no records; any other error still returns true.
    return ErrorOf(reply) != NetError::CODE::NOT_FOUND_DATA;
}

void HandRecordManager::Awake() {
    MembershipManager::Instance().Callback().AddCallback("OnAuth", this, &HandRecordManager::OnAuth);
    const Replies replies(this);
    replies.On<RECORD::HandUserSummary>("OnHandUserSummary", &HandRecordManager::OnHandUserSummary);
    replies.On<RECORD::HandUserList>("OnHandUserList", &HandRecordManager::OnHandUserList);
    replies.On<RECORD::HandInfoPage>("OnHandInfoPage", &HandRecordManager::OnHandInfoPage);
    replies.OnData<RECORD::HandUserFavoriteList>("OnHandUserFavoriteList", &HandRecordManager::OnHandUserFavoriteList);
    replies.OnData<RECORD::HandUserFavoriteReg>("OnHandUserFavoriteReg", &HandRecordManager::OnHandUserFavoriteReg);
    replies.OnData<RECORD::HandUserFavoriteDel>("OnHandUserFavoriteDel", &HandRecordManager::OnHandUserFavoriteDel);
}

void HandRecordManager::OnAuth() {
    RECORD::HandUserFavoriteList::Instance().Send();
}

void HandRecordManager::HandUserFavoriteList() const {
    onUpdateFavoriteHandList.Raise(GetFavoriteHandList());
}

std::vector<FavoriteHandInfo> HandRecordManager::GetFavoriteHandList() const {
    std::vector<FavoriteHandInfo> hands = favorites_.ToList();
    // Hands past their keeping time are dropped from the copy only and remain in favorites_.
    std::erase_if(hands, [](const FavoriteHandInfo& hand) { return !hand.IsWithin(FavoriteHandInfo::kKeptFor); });
    std::ranges::stable_sort(hands, std::greater(), &FavoriteHandInfo::UpdatedAt);
    return hands;
}

void HandRecordManager::HandUserFavoriteReg(const QString& info) {
    Debug::Log("HandUserFavoriteReg " + info);
    RECORD::HandUserFavoriteReg::Instance().Send(info);
}

void HandRecordManager::HandUserFavoriteDel(const QString& gameid) {
    // The server gets the stored text of the favourite, not its id. An id that is not among the
    // favourites sends nothing.
    if (const auto* hand = favorites_.Find(gameid)) RECORD::HandUserFavoriteDel::Instance().Send(hand->RawData);
}

void HandRecordManager::OnHandUserSummary(const Json& reply) {
    auto channels = ReadRecords<ChannelHandInfo>(reply, "summary");
    if (!channels) return;
    // Hands from the two friend table types are not listed.
    std::erase_if(*channels, [](const ChannelHandInfo& channel) {
        using enum NetCommon::HOLDEM_SUB_TYPE;
        return channel.SubType == friend_ || channel.SubType == free_friend;
    });
    std::ranges::stable_sort(*channels, std::greater(), &ChannelHandInfo::UpdatedAt);
    onUpdateChannelHandList.Raise(*channels);
}

void HandRecordManager::OnHandUserList(const Json& reply) {
    auto hands = ReadRecords<PagerHandInfo>(reply, "list");
    if (!hands) return;
    const QString& inProgress = GameManager::Instance().HandID();
    const auto unfinished = std::ranges::find(*hands, inProgress, &PagerHandInfo::GameId);
    // The hand still being played is left out until it is over. The check against end is needed
    // because erase must not be given that iterator.
    if (!inProgress.isEmpty() && unfinished != hands->end()) hands->erase(unfinished);
    onUpdatePagerHandList.Raise(*hands);
}

void HandRecordManager::OnHandInfoPage(const Json& reply) {
    if (IsRefused(reply)) return onUpdateDetailHandInfo.Raise(std::nullopt);
    // Building the details reads the whole record and throws if a part is missing, so it is
    // skipped when nobody listens.
    if (!onUpdateDetailHandInfo.IsEmpty()) onUpdateDetailHandInfo.Raise(DetailHandInfo(reply.at("data")));
}

void HandRecordManager::OnHandUserFavoriteList(const Json& data) {
    // Entries are added to those already held; a favourite absent from this list is not removed.
    // Listeners are told once, after the last one.
    for (const Json& info : Fields(data).List("list")) Store(info);
    HandUserFavoriteList();
}

void HandRecordManager::OnHandUserFavoriteReg(const Json& data) {
    Store(data.at("info"));
    HandUserFavoriteList();
}

void HandRecordManager::OnHandUserFavoriteDel(const Json& data) {
    if (!FieldOf<bool>(data, "rmSize")) return;
    // The reply carries the favourite's text, which has to be parsed again to get its id.
    // Listeners are told only if the hand was actually held here.
    if (favorites_.Remove(FavoriteHandInfo(FieldOf<QString>(data, "remove")).GameId)) HandUserFavoriteList();
}

void HandRecordManager::Store(const Json& info) {
    const FavoriteHandInfo hand(CommonUtil::ConvertTo<QString>(info));
    favorites_.Set(hand.GameId, hand);
}

}  // namespace Corvane
