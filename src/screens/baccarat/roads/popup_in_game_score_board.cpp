/*
 * Fills the score board popup from the table model and keeps its two switches in the game
 * settings. Awake reads the switches and bet amounts once, subscribes to score board updates and
 * then calls the handler itself, so the popup is filled before the first update. Each update
 * rebuilds the round, counts and prediction colours whole.
 */
#include "screens/baccarat/roads/popup_in_game_score_board.h"

#include "data/settings/game_setting_info.h"
#include "screens/baccarat/baccarat_scene.h"

namespace Corvane::Baccarat {
namespace {

using CommonDefine::GameSettingType;
using DataPool::GameSettingInfo;

void Store(GameSettingType setting, bool on) {
    GameSettingInfo::Instance().Set(setting, on ? CommonDefine::On : CommonDefine::Off);
}

}  // namespace

void PopupInGameScoreBoard::Awake() {
    autoOpen = GameSettingInfo::Instance().IsBaccaratAutoOpen();
    showDetail = GameSettingInfo::Instance().IsBaccaratShowDetail();
    mainBetAmount = Model().MainBetAmount();
    sideBetAmount = Model().SideBetAmount();
    Model().OnUpdateScoreBoardInfo.Add(this, &PopupInGameScoreBoard::OnUpdateScoreBoardInfo);
    OnUpdateScoreBoardInfo();
}

void PopupInGameScoreBoard::OnUpdateScoreBoardInfo() {
    const BaccaratScoreBoardInfo& board = Model().ScoreBoardInfo;
    round = QString::fromStdString(board.RoundCount());

    // The view tells the counts apart by position alone, so this order must stay as it is.
    QStringList texts;
    for (const std::string& count :
         {board.PlayerCountInfo(), board.BankerCountInfo(), board.TieCountInfo(), board.PlayerPairCountInfo(),
          board.BankerPairCountInfo(), board.Super6CountInfo()}) {
        texts.append(QString::fromStdString(count));
    }
    counts = texts;

    QVariantList player, banker;
    // Both lists run Big Eye, Small, Cockroach, so one index means the same road in each.
    // QColor::fromRgba keeps the alpha, without which a transparent colour would turn opaque.
    for (const auto& [afterPlayer, afterBanker] :
         {board.BigEyeRoadPrediction(), board.SmallRoadPrediction(), board.CockroachRoadPrediction()}) {
        player.append(QColor::fromRgba(afterPlayer));
        banker.append(QColor::fromRgba(afterBanker));
    }
    ifPlayerWins = player;
    ifBankerWins = banker;
}

void PopupInGameScoreBoard::OnToggleAutoOpen(bool on) {
    autoOpen = on;
    Store(GameSettingType::Baccarat_AutoOpen, on);
}

void PopupInGameScoreBoard::OnToggleShowDetail(bool on) {
    showDetail = on;
    Store(GameSettingType::Baccarat_ShowDetail, on);
}

}  // namespace Corvane::Baccarat
