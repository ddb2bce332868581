#pragma once

#include <QStringList>
#include <map>

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"
#include "rules/game_define.h"

namespace Corvane::DataPool {

/// What one raise button does.
struct BetInfo {
    CommonDefine::RaiseButtonType Type{};
    /// Big blinds, a percentage of the pot or a multiple of it, as the type says; the other types ignore it.
    double Value = 0;

    bool operator==(const BetInfo&) const = default;
};

/// The player's raise buttons, four before the flop and four after, in one set for ring games and one for tournaments;
/// and the layout of the betting controls. Edits are kept only by Save.
class BetSettingInfo : public VantorSingleton<BetSettingInfo> {
public:
    using Slot = CommonDefine::BetSettingIndex;
    using Presets = std::map<NetCommon::HOLDEM_SUB_TYPE, std::map<Slot, BetInfo>>;

    /// The choices that the settings screen offers.
    const QStringList PreFlop{"MIN", "BB", "POT", "MAX"};
    const QStringList PostFlop{"MIN", "1/3 POT", "1/2 POT", "2/3 POT", "POT %", "POT", "POT X", "MAX"};
    const QStringList Multiple{"2", "3", "4", "5", "6", "7", "8", "9"};
    static constexpr double Default_BB = 3;
    double Default_PotPer() const { return selectType_ == NetCommon::HOLDEM_SUB_TYPE::ring ? 25 : 30; }

    BetSettingInfo();

    /// Reads the presets of the player whose user key is in MyInfo. What the file does not give is the default.
    void Load();
    void Save();

    /// The set in use: ring or tournament.
    NetCommon::HOLDEM_SUB_TYPE SelectType() const { return selectType_; }
    /// Selects the set that serves a table of that sub type.
    void ChangeSelectType(NetCommon::HOLDEM_SUB_TYPE subType);

    BetInfo Get(Slot slot) const { return betSettings_.at(selectType_).at(slot); }
    /// The preset of a table's raise button (0 to 3) in that round. It selects the table's set.
    BetInfo GetBetInfo(int button, NetCommon::HOLDEM_SUB_TYPE subType, GameDefine::RoundName round);

    QString GetFlopTypeString(Slot slot) const;
    /// Takes one of the labels of PreFlop and PostFlop; the number starts afresh.
    void SetFlopType(Slot slot, const QString& label);
    double GetFlopValue(Slot slot) const { return Get(slot).Value; }
    void SetFlopValue(Slot slot, double number);
    void SetFlopValue(Slot slot, const QString& text);

    bool IsBetUnitBB() const { return BetUnit == CommonDefine::BetUnit::BigBlind; }
    bool IsRightHandUse() const { return BetHand == CommonDefine::BetHand::Right; }

    CommonDefine::BetUnit BetUnit = CommonDefine::BetUnit::BigBlind;
    CommonDefine::BetHand BetHand = CommonDefine::BetHand::Right;

    Event<Slot> OnUpdateBetSettingInfo;
    Event<> OnLoadingComplete;
    Event<> OnChangeSelectType;

private:
    NetCommon::HOLDEM_SUB_TYPE selectType_ = NetCommon::HOLDEM_SUB_TYPE::ring;
    Presets betSettings_;
};

}  // namespace Corvane::DataPool
