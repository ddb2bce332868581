/*
 * Fills the properties that the table cloth is drawn from, and runs the blind-up timer. Completed
 * table info refreshes everything at once, while the events of HoldemMain refresh single parts in
 * between. The model is the source of it all, so a refresh can be repeated at will.
 */
#include "screens/holdem/felt/table.h"

#include "data/channels/channel_info.h"
#include "data/channels/free_ring_channel.h"
#include "data/img_download_manager.h"
#include "data/server_info.h"
#include "screens/holdem/holdem_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"
#include "ui/widgets/timer.h"

namespace Corvane::Holdem {
namespace {

constexpr int kLastColor = 6;

int FreeRingColor(uint32_t cid) {
    const uint32_t stake = FreeRingChannel::StepOf(cid);
    // The bounds are inclusive: stake 3 gives 0, stake 4 gives 3, stake 9 gives 4, stake 11 gives
    // 1 and stake 12 gives 2.
    return stake <= 3 ? 0 : stake <= 7 ? 3 : stake <= 9 ? 4 : stake <= 11 ? 1 : 2;
}

QString TournamentPictureFile(uint32_t mttID) {
    const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(mttID);
    return tournament ? tournament->TableImg() : QString();
}

/// Empty while the picture has not been downloaded.
QString DownloadedPicture(const QString& file) {
    const auto* image = ImgDownloadManager::Instance().Get(ImgDownloadManager::Type::Tournament, file, file);
    return image ? image->Sprite : QString();
}

}  // namespace

void Table::Start() {
    // Found before the handlers are added, because they use the pointer directly.
    blindUpTimer_ = findChild<Timer*>();
    HoldemDataManager::Instance().OnSetTableInfoCompleted.Add(this, &Table::OnSetTableInfoCompleted);
    if (HoldemMain* main = HoldemMain::Instance()) {
        main->OnShowFinalTableDeco.Add(this, &Table::ShowFinalTableDeco);
        main->OnUpdateBlinds.Add(this, &Table::UpdateBlindNAnteInfo);
        main->OnUpdateBlinds.Add(this, &Table::UpdateNextBlinupTimer);
        // The old blinds are blanked here and stay so until OnUpdateBlinds writes the new ones.
        main->OnBlindUp.Add(this, [this] { UpdateBlindText({}); });
        main->OnBreakTime.Add(this, &Table::BreakTime);
    }
    if (HoldemDataManager::Instance().SetTableInfoCompleted) OnSetTableInfoCompleted();
}

void Table::OnSetTableInfoCompleted() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    // ColorIndex can go below zero: a friend table whose channel id ends in 1 gives 1 - 3 = -2,
    // which is drawn as colour 0.
    colorIndex = std::clamp(ColorIndex(), 0, kLastColor);
    // Set first, since the final table's ground on the next line has to override it. This also
    // clears that ground when the next table is an ordinary one.
    ground = model.IsGoldTournamentChannel() ? Ground::GoldTournament : Ground::Normal;
    if (model.IsTournamentChannel() && model.IsMTTFinalTable) ShowFinalTableDeco();
    const QString markFile = model.IsTournamentChannel() ? TournamentPictureFile(model.MTT_ID) : QString();
    hasMark = !markFile.isEmpty();
    mark = hasMark ? DownloadedPicture(markFile) : QString();
    UpdateBlindNAnteInfo();
    // Hidden first, because the update below returns early for cash tables and for tournaments
    // that have not begun, and would leave the last table's timer showing.
    blindUpTimer_->SetActive(false);
    UpdateNextBlinupTimer();
}

int Table::ColorIndex() {
    using enum NetCommon::HOLDEM_SUB_TYPE;
    const HoldemDataManager& model = HoldemDataManager::Instance();
    const QString& cid = TableFocus::Current().CID();
    // The last digit of the channel id picks the colour within a kind of table. At a ring table 0
    // to 3 give colour 0, 4 to 7 give 1, and 8 and 9 give 2; Omaha adds 3 to that.
    const int digit = cid.isEmpty() ? 1 : cid.right(1).toInt();
    switch (model.SubType) {
        case ring: return digit / 4;
        case omahaRing: return digit / 4 + 3;
        case sitGo: return digit <= 2 ? 3 : digit <= 4 ? 4 : digit <= 8 ? 5 : 6;
        case friend_: return digit == 3 ? 1 : digit - 3;
        case free_friend: return digit - 3;
        case free_ring: return FreeRingColor(cid.toUInt());
        case tournament:
        case gold_tournament: {
            const auto channel = DataPool::ChannelInfo::Instance().GetMTTInfo(model.MTT_ID);
            return channel ? std::min(2, channel->SortType - 1) : 0;
        }
        default: return 0;
    }
}

void Table::UpdateBlindNAnteInfo() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    blinds = model.BlindInfo();
    ante = model.Ante > 0 ? model.AnteInfo() : QString();
}

void Table::UpdateNextBlinupTimer() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    if (!model.IsTournamentChannel()) return;
    const DateTime start = DataPool::ChannelInfo::Instance().GetMTTStartTime(model.MTT_ID);
    if (model.TableState <= GameDefine::TableState::JOIN && DataPool::ServerInfo::Instance().ServerTimeNow() < start) {
        return;
    }
    blindUpTimer_->SetActive(true);
    blindUpTimer_->Set(model.NextBlindUpTime(), true);
}

void Table::BreakTime() {
    blindUpTimer_->Clear();
}

}  // namespace Corvane::Holdem
