/*
 * Builds the player's tournament summary from one of two sources: the knock-out pack, with best
 * hand and knocked-out players, or the channel record, which gives only rank, prize, id and entry
 * count. Both constructors end in NameEliminator, which reads the rank and so must run after the
 * prize is set. The text and advancement queries then work from the stored prize.
 */
#include "tables/holdem/tournament_result.h"

#include "data/catalog/product_manager.h"
#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

PrizeInfo::PrizeInfo(const Json& entry) {
    const Fields fields(entry);
    fields.Read("name", Nick);
    // In a tournament channel, an entry without a name is shown under the player's own nick.
    if (Nick.isEmpty() && HoldemDataManager::Instance().IsTournamentChannel())
        Nick = DataPool::MyInfo::Instance().Nick();
    fields.Read("rank", Rank);
    fields.Read("prize", Prize);
    fields.ReadIfPresent("product_uid", ProductUID);
    fields.ReadIfPresent("give_count", Count);
}

PrizeInfo::PrizeInfo(int32_t rank, int64_t prize, int32_t productUID)
    : Nick(DataPool::MyInfo::Instance().Nick()), Rank(rank), Prize(prize), ProductUID(productUID) {}

QString PrizeInfo::PrizeText() const {
    // A ticket hides the money: with ProductUID 7 and Prize 500, only the ticket's name is
    // returned.
    if (ProductUID > 0) return ProductManager::Instance().GetTicketName(QString::number(ProductUID), Count);
    return CommonUtil::ConvertChipToString(Prize, false, true, false);
}

QString PrizeInfo::ToString() const {
    return Format("Nick: {0} Rank: {1} Prize: {2} ProductUID: {3}", Nick, Rank, Prize, ProductUID);
}

QString TournamentResult::ResultPlayerInfo::ToString() const {
    return Format("UserKey: {0} AvatarID: {1} Name: {2}", UserKey, AvatarID, Name);
}

TournamentResult::TournamentResult(const Json& pack, const std::vector<PlayerInfoPtr>& winners) {
    const Fields fields(pack);
    // Only the first entry counts. With an empty list the rank stays 0, and no eliminator is
    // named.
    if (const Json& prizes = fields.List("prizeList"); !prizes.empty()) PrizeInfo = Corvane::PrizeInfo(prizes.front());
    fields.Read("mtt_id", MTTID);
    fields.Read("totalCnt", TotalUserCnt);

    const Fields bestHand(fields.Raw("bestHandInfo"));
    BestHandRank = bestHand.Get<QString>("msg").toUpper();
    // Splitting an empty text would give a list of one empty card, so the list is left empty
    // instead.
    if (const auto cards = bestHand.Get<QString>("cards"); !cards.isEmpty()) BestHandCards = cards.split(',');

    const Json& dropByMe = fields.Raw("dropByMe");
    Fields(dropByMe).Read("drop_cnt", DropPlayerCnt);
    // The reported count decides whether the list is read at all; the two are stored separately
    // and may differ.
    if (const Json& dropped = Optional(dropByMe, "drop_list"); DropPlayerCnt != 0 && dropped.is_array()) {
        Debug::LogFormat("TournamentResult DropPLayerCnt: {0} DropPlayerList Count: {1}", DropPlayerCnt,
                         dropped.size());
        for (const Json& entry : dropped) {
            const Fields player(entry);
            DropPlayerList.push_back({player.Get<QString>("userkey"), player.Get<CommonDefine::AvatarID>("avata"),
                                      player.Get<QString>("nick")});
            Debug::Log("TournamentResult DropPlayer: " + DropPlayerList.back().ToString());
        }
    }
    NameEliminator(winners);
}

TournamentResult::TournamentResult(const DataPool::TournamentChannel& channel,
                                   const std::vector<PlayerInfoPtr>& winners)
    : PrizeInfo(channel.MTTRank, channel.PrizeMoney, channel.ProductUID),
      MTTID(channel.MTTID),
      TotalUserCnt(static_cast<uint16_t>(channel.RegCnt)) {
    NameEliminator(winners);
}

void TournamentResult::NameEliminator(const std::vector<PlayerInfoPtr>& winners) {
    // Rank 1 was not knocked out and rank 0 is unknown. Otherwise the first winner is named, even
    // if several shared the last hand.
    if (winners.empty() || PrizeInfo.Rank < 2) return;
    const PlayerInfo& winner = *winners.front();
    PlayerWhoE = ResultPlayerInfo{winner.UserKey, winner.AvatarID, winner.Name};
}

bool TournamentResult::IsAdvancedNextTournament() const {
    return PrizeInfo.Rank == 1 && PrizeInfo.Prize <= 0 && DataPool::ChannelInfo::Instance().GetMTTNextMTTID(MTTID) != 0;
}

}  // namespace Corvane
