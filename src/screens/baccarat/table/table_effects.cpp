/*
 * Three effects that follow the hand by registering with OnChangeGameState in their Start.
 * LeaderMark travels between a side's spot and its leader's seat, PairEffect plays once in its
 * side's pair phase, and WinEffect holds a result until the next phase change.
 */
#include "screens/baccarat/table/table_effects.h"

#include "engine/transform.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"

namespace Corvane::Baccarat {

void LeaderMark::Start() {
    if (Model().IsCardOpenAutoTable) return SetActive(false);
    Transform::SetWorldPosition(this, Place());
    Model().OnChangeGameState.Add(this, [this](Phase state) {
        if (state == Phase::BCR_BetEnd || state == Phase::BCR_EndGame) {
            // Place() is worked out anew in each phase, so the mark follows whether the side has a
            // leader by then.
            Animate(this).Move(Place(), GameDefine::SEAT_MOVE_DURATION);
        }
    });
}

QPointF LeaderMark::Place() const {
    const Side& side = Model().SideOf(BetType(type()));
    return Transform::WorldPosition(
        Spot(side.HasLeader() ? Format("leader{0}", ToNumber(side.Leader)) : side.Name + "_Leader"));
}

void PairEffect::Start() {
    Model().OnChangeGameState.Add(this, [this](Phase state) {
        if (state != Model().SideOf(BetType(type())).PairPhase) return;
        CommonUtil::PlaySound(CommonDefine::Sound::Pair);
        // Takes 0.25 to appear, 1 at rest and 0.2 to go, 1.45 in all. OutBack briefly carries
        // presence past 1.
        Animate(this)
            .Sequence()
            .Append(Animate(this).Number("presence", 1, 0.25).SetEase(Ease::OutBack))
            .AppendInterval(1)
            .Append(Animate(this).Number("presence", 0, 0.2));
    });
}

void WinEffect::Start() {
    Model().OnChangeGameState.Add(this, &WinEffect::OnChangeGameState);
}

void WinEffect::OnChangeGameState(Phase state) {
    // Cleared first, so any phase but the result takes the banner down.
    type = 0;
    if (state != Phase::BCR_Result) return;
    for (const BetType result : {BetType::main_player, BetType::main_banker, BetType::side_tie}) {
        // The loop runs on after a match, so a later entry replaces an earlier one and a tie has
        // the last word.
        if (Model().IsWinArea(result)) type = ToNumber(result);
    }
    // The one banner stands in for an effect of each result.
    using ResultType = BaccaratScoreBoardInfo::ResultType;
    for (const ResultType own : {ResultType::Player, ResultType::Banker, ResultType::Tie}) {
        Debug::LogFormat("LastGameResultData {0} {1}", Model().LastGameResultData().ResultType, own);
    }
    isSuper6 = Model().IsWinArea(BetType::side_super6);
    presence = 0;
    Animate(this).Number("presence", 1, 0.35).SetEase(Ease::OutBack);
}

}  // namespace Corvane::Baccarat
