#pragma once

#include "data/channels/my_tournament_info.h"
#include "data/channels/tournament_channel.h"
#include "foundation/common_define.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The registry of channels and tournaments, with the player's registrations. A lookup of an id that is not held, or
/// that names a channel of the other kind, gives null, zero or the empty text unless it says otherwise.
class ChannelInfo : public VantorSingleton<ChannelInfo> {
public:
    using SubType = NetCommon::HOLDEM_SUB_TYPE;
    using Registrations = OrderedMap<uint32_t, MyTournamentInfo>;

    // The filters of the tournament list; both are bit flags.
    CORVANE_NESTED_ENUM(TournamentViewSetting, int32_t, None = 0, All = 1, CanReg = 2, Progress = 4, Finish = 8);
    CORVANE_NESTED_ENUM(TournamentType, int32_t, None = 0, FreeRole = 2, Guarantee = 4, Satellite = 8, Private = 16,
                        All = 30);

    /// Play pauses at this minute of every hour.
    static constexpr std::chrono::minutes StartBreakMin{55};
    static constexpr std::chrono::minutes BreakTime{5};

    /// A tournament list replaces every tournament of its sub type; other lists only add and replace.
    void SetHoldemChannelInfo(SubType subType, const Json& list);
    /// Applies a state list.
    void UpdateHoldemChannelInfo(const Json& list, bool tournament);
    void Clear();

    // Channels

    ChannelPtr GetChannelInfo(const QString& cid) const;
    std::shared_ptr<HoldemChannel> GetHoldemChannel(const QString& cid) const;
    int32_t GetChannelSeatMax(const QString& cid) const;
    std::pair<int64_t, int64_t> GetMinMaxLimit(const QString& cid) const;
    std::pair<int64_t, int64_t> GetChannelBuyinMinMax(const QString& cid) const { return GetMinMaxLimit(cid); }
    int64_t GetHoldemChannelSB(const QString& cid) const;
    int64_t GetHoldemChannelBB(const QString& cid) const;
    int64_t GetHoldemChannelAnte(const QString& cid) const;
    int64_t GetChannelBuyin(const QString& cid) const;
    /// True for an unknown channel.
    bool IsBaccaratAutoCardOpen(const QString& cid) const;
    static Channel::Grade GetChannelGrade(const Channel& channel) { return channel.DisplayGrade(); }

    std::vector<int64_t> GetSitGoPrize(uint32_t cid) const;
    QString GetSitGoTotalPrize(uint32_t cid) const;
    /// First place is 1; a place without a prize gives the text of 0.
    QString GetSitGoRankPrize(uint32_t cid, int rank) const;

    /// In the order of the lobby's rows.
    ChannelList GetChannelInfoList(SubType subType) const;
    int32_t GetChannelCount(SubType subType) const;
    int64_t GetUserCount(SubType subType) const;
    std::vector<uint32_t> GetCID(SubType subType) const;
    /// The channels that the player can afford.
    std::vector<uint32_t> GetEnterableGoldCID(SubType subType) const;
    bool IsGoldChannel(uint32_t cid) const;

    // One tournament

    TournamentPtr GetMTTInfo(uint32_t mttID) const { return GetMTTInfo(QString::number(mttID)); }
    TournamentPtr GetMTTInfo(const QString& key) const;
    QString GetMTTTitle(uint32_t mttID) const { return GetMTTTitle(QString::number(mttID)); }
    QString GetMTTTitle(const QString& mttID) const;
    /// Now, for an unknown tournament.
    DateTime GetMTTStartTime(uint32_t mttID) const;
    /// True for an unknown tournament.
    bool IsOverMTTRegTime(uint32_t mttID) const;
    DateTime GetMTTRegEndTime(uint32_t mttID) const;
    int64_t GetMTTStartChip(uint32_t mttID) const;
    int64_t GetMTTBuyIn(uint32_t mttID) const;
    int64_t GetMTTGuarantee(uint32_t mttID) const;
    int32_t GetMTTRebuyCount(uint32_t mttID) const;
    int32_t GetMTTAddonCount(uint32_t mttID) const;
    uint32_t GetMTTRegCount(uint32_t mttID) const;
    uint32_t GetMTTNextMTTID(uint32_t mttID) const;
    NetCommon::TMT_START_CHIP_TYPE GetMTTStartChipType(uint32_t mttID) const;
    QString GetMTTTotalPrize(uint32_t mttID) const;
    CommonDefine::InAppId GetMTTRenewalID(uint32_t mttID) const;

    /// From 1, also before the start.
    uint16_t GetCurrentBlindLevel(uint32_t mttID) const;
    /// When that level ends. A break is added only once it has begun.
    DateTime GetNextBlindUpTime(uint32_t mttID, uint16_t curBlindLv) const;

    // Sets of tournaments

    /// Unfinished ones first, then by start.
    TournamentChannelList GetTournamentChannelInfo() const;
    /// The tournaments whose state is worth asking for: unfinished, and less than a day away.
    std::vector<uint32_t> GetMTTIDS() const;
    std::vector<uint32_t> GetMTTIDS(int skip, int take) const;
    TournamentChannelList GetEntranceAvailableTournamentList(int32_t ticketItemID) const;
    /// The unfinished later phases (`isTargetEvent`) or earlier phases of a tournament.
    TournamentChannelList GetMultiGroupList(bool isTargetEvent, uint32_t mttID) const;
    /// The lobby's rows: the player's own, up to two featured ones, the other open ones, the ended ones.
    /// The tab set "0" stands for all.
    TournamentChannelList GetTournamentList(SubType subType, const QString& tabSetID, bool isShowMyReg,
                                            TournamentViewSetting viewSetting, TournamentType type) const;
    void UpdateTournamentListView(SubType subType, const QString& tabSetID, bool isShowMyReg,
                                  TournamentViewSetting viewSetting, TournamentType type) const;
    /// Whether the schedule is running out, so that the lists should be fetched again.
    bool RefreshTournamentList() const;

    // Registrations

    bool IsRegistered(uint32_t mttID) const;
    void SetRegisteredTournamentInfo(Registrations registrations);
    /// Counts the player in or out at once, ahead of the next state list.
    void UpdateMTTState(uint32_t mttID, bool add);
    uint16_t GetMTTReEntrySeq(uint32_t mttID) const;
    QString GetMyTournamentNick(uint32_t mttID) const;
    void SetMyTournamentNick(uint32_t mttID, const QString& tmtNick);
    /// True when none of the player's tournaments starts at that time.
    bool TournamentStartTimeDuplicateCheck(DateTime startTime) const;

    /// By the decimal text of the id.
    OrderedMap<QString, ChannelPtr> ChannelInfos;
    /// By MTT id. Single entries are changed in place, which raises nothing.
    Registrations RegisteredTournamentInfo;

    Event<> onUpdateChannelState;
    /// With the rows to show, or with nothing when a new list has come and the listener must filter it again.
    Event<std::optional<TournamentChannelList>> OnRefreshTournamentList;
    /// Tells whether the registrations have grown.
    Event<bool> OnTournamentMyInfoUpdated;

private:
    /// These two are in the registry's order.
    ChannelList ChannelsOf(SubType subType) const;
    TournamentChannelList Tournaments() const;

    void ReplaceTournaments(SubType subType, const Json& list);
    void MarkOfflineFinals(SubType subType);
    void ReconcileRegistrations();
};

}  // namespace Corvane::DataPool
