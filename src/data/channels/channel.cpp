#include "data/channels/channel.h"

#include "data/fields.h"
#include "engine/format.h"
#include "foundation/convert.h"

namespace Corvane::DataPool {

Channel::Channel(const Json& data, const char* idKey) {
    const Fields fields(data);
    fields.Read(idKey, CID);
    fields.Read("game_type", GameType);
    fields.Read("sub_type", SubType);
}

QString Channel::ToString() const {
    return Format("CID:{0}, GameType:{1}, SubType:{2}", CID, GameType, SubType);
}

HoldemChannel::HoldemChannel(const Json& data) : Channel(data, "cid") {
    const Fields fields(data);
    fields.Read("pid", Pid);
    fields.Read("bi_grade", BiGrade);
    fields.Read("buyin", Buyin);
    fields.Read("sb", SB);
    fields.Read("bb", BB);
    fields.Read("ante", Ante);
    fields.Read("seat_max", SeatMax);
    Prizes = fields.GetNumberList<int64_t>("prize");
    fields.Read("is_min_max", IsMinMax);
    fields.Read("min_limit", MinLimit);
    fields.Read("max_limit", MaxLimit);
    fields.ReadIfPresent("buyin_limit_type", IsBuyinLimitType);
    fields.Read("deal_cnt", DealCnt);

    if (GameType == NetCommon::GAME_TYPE::baccarat) Buyin = CommonUtil::RoundHalfToEven(MinLimit * 0.1);
}

int64_t HoldemChannel::TotalPrize() const {
    int64_t total = 0;
    for (const int64_t prize : Prizes) total = CommonUtil::AddAmounts(total, prize);
    return total;
}

Channel::Grade HoldemChannel::DisplayGrade() const {
    using enum NetCommon::HOLDEM_SUB_TYPE;
    if (SubType == ring || SubType == omahaRing) {
        if (BiGrade >= 1 && BiGrade <= 3) return Grade::Low;
        return BiGrade == 8 ? Grade::High : Grade::Middle;
    }
    if (SubType != sitGo || BiGrade < 3 || BiGrade > 6) return Grade::Low;
    return BiGrade <= 4 ? Grade::Middle : Grade::High;
}

QString HoldemChannel::ToString() const {
    return Format("{0}, BiGrade:{1}, BuyIn:{2}, SB:{3}, BB:{4} Ante:{5}", Channel::ToString(), BiGrade, Buyin, SB, BB,
                  Ante);
}

}  // namespace Corvane::DataPool
