#include "devtools/load_test/local_test.h"

#include "data/channels/channel_info.h"
#include "devtools/channel_labels.h"
#include "devtools/load_test/load_test.h"
#include "engine/random.h"
#include "flow/replies.h"
#include "foundation/corvane_environment.h"
#include "foundation/debug.h"
#include "foundation/popups.h"

namespace Corvane::LOCALTEST {
namespace {

using DataPool::TournamentChannel;
using NetEvent::CTOS;

constexpr double kConnectSpacing = 0.05;
constexpr int kLongestRandomUUID = 12;
/// In the order of `allowedBets`.
constexpr CTOS kBets[]{CTOS::C_BET_CHECK, CTOS::C_BET_RACE, CTOS::C_BET_FOLD, CTOS::C_BET_ALLIN};

QString CreateRandomUUID(int length) {
    constexpr std::string_view alphabet = "ABCEDFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString id;
    while (id.size() < length) id += alphabet.at(Random::Range(0, static_cast<int>(alphabet.size())));
    return id;
}

/// With its seats, by the third digit of a channel's id.
std::pair<ChannelKind, int32_t> KindOf(uint32_t cid) {
    switch (cid / 100 % 10) {
        case 1: return {ChannelKind::Ring, 6};
        case 3: return {ChannelKind::SitGo, 5};
        case 6: return {ChannelKind::AnteRing, 9};
        default: return {ChannelKind::Omaha, 6};
    }
}

QString GetSortTypeText(const TournamentChannel& tournament) {
    switch (tournament.SortType) {
        case 1: return "1. 프리롤";
        case 2: return "2. 개런티";
        case 3: return "3. 새틀라이트";
        default: return Format("{0} ", tournament.SortType);
    }
}

QString CaptionOf(const TournamentChannel& tournament) {
    return Format("{0} {1} {2} {3}", tournament.MTTID, ToUtc(tournament.StartTime).toString("MM/dd/yyyy HH:mm:ss"),
                  tournament.MTTTitle, tournament.TicketItemID);
}

bool TakesRegistrations(const TournamentChannel& tournament) {
    using enum NetCommon::MTT_STATE;
    const bool isLive = tournament.MttState == init || tournament.MttState == in_progress;
    return isLive && tournament.RegEndTime >= Clock::UtcNow();
}

}  // namespace

void LocalTest::Awake() {
    channels = ChannelLabels("Ring") + ChannelLabels("Omaha") + ChannelLabels("SitGo") + ChannelLabels("AnteRing");
    LoadTest::Instance().OnClientChanged.Add(this, &LocalTest::UpdateTournamentInfo);
    OnValueChangedBettting(0, true);
}

void LocalTest::OnValueChangedClientCount(const QString& text) {
    Debug::Log(text + ' ' + clientCount());
    clientCount = text;
    isSingleClient = text == "1";
    randomUUID = !isSingleClient;
}

void LocalTest::OnValueChangedBettting(int index, bool on) {
    QList<bool> allowed = allowedBets;
    if (index < 0 || index >= allowed.size()) return;
    allowed[index] = on;
    // In two steps, so that the last switch is seen to go off and then on again.
    allowedBets = allowed;
    if (!allowed.contains(true)) allowed.first() = true;
    allowedBets = allowed;

    std::vector<CTOS>& selection = LoadTest::Instance().BetSelection;
    selection.clear();
    for (size_t i = 0; i < std::size(kBets); ++i) {
        if (allowed.value(i)) selection.push_back(kBets[i]);
    }
}

// ---- Connecting

QString LocalTest::GetServerAddress() const {
    const CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    return (serverZone == 1 ? environment.Local : serverZone == 2 ? environment.Pro : environment.Dev).Server;
}

void LocalTest::OnClickGameConnect() {
    StopAllRoutines();
    gameTest_.clear();
    CommonUtil::ShowLoading();
    CorvaneEnvironment::Instance().Server = GetServerAddress();

    bool isNumber = false;
    const int count = clientCount().toInt(&isNumber);
    if (!isNumber) return;
    if (count == 1) return ConnectClient(uuid, true);
    StartRoutine(ConnectServer(count));
}

Routine LocalTest::ConnectServer(int count) {
    Debug::LogFormat("ConnectServer {0}", count);
    QSet<QString> used;
    do {
        const int number = static_cast<int>(gameTest_.size()) + 1;
        const QString id = prefixUUID() + (randomUUID ? CreateRandomUUID(Random::Range(1, kLongestRandomUUID + 1))
                                                      : QString::number(number));
        if (used.contains(id)) {
            Debug::LogFormat("ConnectServer {0} {1}", id, used.size());
            // A numbered id would come out the same for ever, so wait for the switch to be turned back.
            if (!randomUUID) co_await NextFrame();
            continue;
        }
        used.insert(id);
        ConnectClient(id, number == count);
        co_await Seconds(kConnectSpacing);
    } while (std::ssize(gameTest_) < count);
}

void LocalTest::ConnectClient(const QString& id, bool isLast) {
    const Action finish = WhileAlive([this] {
        OnClickButton(ButtonKind::GetMTTList);
        CommonUtil::HideLoading();
    });
    gameTest_.push_back(&LoadTest::Instance().CreateClient());
    gameTest_.back()->ConnectServer(id, isLast ? finish : Action());
}

void LocalTest::OnClickGameDisconnect() {
    for (GameTest* client : gameTest_) client->DisconnectServer();
}

// ---- The buttons

void LocalTest::OnClickButton(ButtonKind kind) {
    const auto everyClient = [this](auto action) { std::ranges::for_each(gameTest_, action); };
    switch (kind) {
        case ButtonKind::JoinChannel: return JoinSelectedChannel();
        case ButtonKind::JoinTable:
            if (cidInput().isEmpty() || tableIDInput().isEmpty()) return;
            return everyClient([&](GameTest* it) { it->JoinChannel(cidInput().toUInt(), tableIDInput().toUpper()); });
        case ButtonKind::LeaveTable: return everyClient(&GameTest::LeaveTable);
        case ButtonKind::Resove: return everyClient(&GameTest::ResoveEmptyGame);
        case ButtonKind::GetMTTList:
            if (gameTest_.empty()) return;
            return gameTest_.front()->GetMTTList(WhileAlive([this](const Json& reply) {
                if (!IsRefused(reply)) UpdateMTTList();
            }));
        case ButtonKind::MTTReg: return RegisterAll();
        case ButtonKind::MTTUnReg:
            everyClient([](GameTest* it) { it->MTTUnReg(LoadTest::Instance().MTT_ID); });
            return LoadTest::Instance().MTT_ID.clear();
        case ButtonKind::MTTEnter: return everyClient(&GameTest::MTTEnter);
    }
}

void LocalTest::JoinSelectedChannel() {
    LoadTest& test = LoadTest::Instance();
    const uint32_t cid = test.ChannelID = ChannelIdOf(channels().value(channel)).toUInt();
    std::tie(test.channelKind, test.MaxPlayer) = KindOf(cid);
    if (gameTest_.empty()) return;
    if (test.channelKind != ChannelKind::AnteRing) {
        following_.Stop();
        following_ = StartRoutine(FollowTheFirst(cid));
        return;
    }
    gameTest_.front()->GetTableListInChannel(cid, WhileAlive([this, cid](const QString& tid) {
                                                 for (GameTest* client : gameTest_) client->JoinChannel(cid, tid);
                                             }));
}

Routine LocalTest::FollowTheFirst(uint32_t channelID) {
    followedTable_.clear();
    gameTest_.front()->JoinChannel(channelID, WhileAlive([this](const QString& tid) { followedTable_ = tid; }));
    co_await Until([this] { return !followedTable_.isEmpty(); });
    for (size_t i = 1; i < gameTest_.size(); ++i) {
        gameTest_[i]->JoinChannel(channelID, followedTable_);
        co_await NextFrame();
    }
}

// ---- Tournaments

void LocalTest::RegisterAll() {
    LoadTest& test = LoadTest::Instance();
    test.channelKind = ChannelKind::MTT;
    test.MTT_ID = tournaments().value(tournament).section(' ', 0, 0);
    const auto record = std::ranges::find(mttInfoList_, test.MTT_ID.toUInt(), &TournamentChannel::MTTID);
    const auto ticketItem = static_cast<uint16_t>(record == mttInfoList_.end() ? 0 : (*record)->TicketItemID);
    for (GameTest* client : gameTest_) client->MTTReg(test.MTT_ID, client->TicketFor(ticketItem));
}

void LocalTest::UpdateMTTList() {
    mttInfoList_ = DataPool::ChannelInfo::Instance().GetTournamentChannelInfo();
    QStringList texts;
    for (const auto& record : mttInfoList_) texts.append(GetSortTypeText(*record));
    texts.removeDuplicates();
    texts.sort();
    sortTypes = QStringList{"전체"} + texts;
    OnValueChangedSelectSortType(0);
}

void LocalTest::OnValueChangedSelectSortType(int index) {
    const QString option = sortTypes().value(index);
    Debug::LogFormat("{0} {1}", index, option);
    sortType = index;

    DataPool::TournamentChannelList shown = mttInfoList_;
    std::erase_if(shown, [&](const auto& record) {
        return !TakesRegistrations(*record) || (index > 0 && GetSortTypeText(*record) != option);
    });
    std::ranges::stable_sort(shown, {}, index == 0 ? &TournamentChannel::RegEndTime : &TournamentChannel::StartTime);
    QStringList captions;
    for (const auto& record : shown) captions.append(CaptionOf(*record));
    tournaments = captions;
    tournament = 0;
}

void LocalTest::UpdateTournamentInfo() {
    const auto count = [this](auto flag) { return std::ranges::count(gameTest_, true, flag); };
    tournamentInfo =
        Format("접속 : {0} / 등록 : {1} / 입장 : {2} / 탈락 : {3}", count(&GameTest::IsConnected),
               count(&GameTest::IsRegMTT), count(&GameTest::IsEnterMTT), count(&GameTest::IsTournamentDrop));
    QStringList tables;
    for (const GameTest* client : gameTest_) {
        if (client->IsJoinTable) tables.append(client->Table_ID);
    }
    tableIDs = tables;
}

}  // namespace Corvane::LOCALTEST
