/*
 * Holds the raise-button presets in memory and keeps them in a JSON file named after the user key,
 * while the two layout choices go to the preferences. Load lays the file over the defaults; if
 * there is no usable file, the defaults are taken and saved. The user key must be in MyInfo before
 * Load or Save, since both build the path from it. Reads and edits go to the set that
 * ChangeSelectType chose last, so select first when the table changes. Edits raise an event but
 * reach the file only through Save.
 */
#include "data/settings/bet_setting_info.h"

#include <QFile>

#include "data/fields.h"
#include "data/player/my_info.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace Corvane::DataPool {
namespace {

using CommonDefine::RaiseButtonType;
using CommonUtil::ConvertTo;
using CommonUtil::GetPlayerPrefsKey;
using NetCommon::HOLDEM_SUB_TYPE;
using Presets = BetSettingInfo::Presets;
using Slot = BetSettingInfo::Slot;

constexpr char kBetUnitKey[] = "BetSettingInfo_BetUnit";
constexpr char kBetHandKey[] = "BetSettingInfo_BetHand";

/// By RaiseButtonType.
constexpr std::array kLabels{"MIN", "BB", "POT", "1/3 POT", "1/2 POT", "2/3 POT", "POT %", "POT X", "MAX"};

// Ring and tournament differ only in the two percentages of the last post-flop slots. Types given
// without a number keep the value 0.
std::map<Slot, BetInfo> DefaultSet(double largePercent, double smallPercent) {
    using enum RaiseButtonType;
    return {{Slot::PreFlop_1, {MAX}},
            {Slot::PreFlop_2, {POT}},
            {Slot::PreFlop_3, {BB, BetSettingInfo::Default_BB}},
            {Slot::PreFlop_4, {MIN}},
            {Slot::PostFlop_1, {MAX}},
            {Slot::PostFlop_2, {POT}},
            {Slot::PostFlop_3, {POT_PERCENT, largePercent}},
            {Slot::PostFlop_4, {POT_PERCENT, smallPercent}}};
}

// These two sets are the only keys. Lookups elsewhere use at, which throws for another sub type,
// so ChangeSelectType maps them all to one of the two.
Presets DefaultPresets() {
    return {{HOLDEM_SUB_TYPE::ring, DefaultSet(50, 25)}, {HOLDEM_SUB_TYPE::tournament, DefaultSet(70, 30)}};
}

/// The user key comes from the server, so it must not be able to name another folder.
QString PresetsPath() {
    QString name;
    for (const QChar letter : MyInfo::Instance().UserKey) {
        // A key "a/b" gives "a%2Fb". The percent sign is encoded too; otherwise the keys "a/b" and
        // "a%2Fb" would share one file.
        const bool unsafe = QStringView(u"/\\%").contains(letter) || letter.category() == QChar::Other_Control;
        name += unsafe ? QString::fromLatin1(QUrl::toPercentEncoding(letter)) : QString(letter);
    }
    return Files::DataPath(name + "_BetSettingInfo.json");
}

/// The defaults with the file's presets laid over them; nothing when the file is damaged.
std::optional<Presets> ParsePresets(const QByteArray& text) try {
    const Json file = ParseJson(text).value();
    Presets presets = DefaultPresets();
    for (const auto& [setName, set] : file.get_ref<const Json::object_t&>()) {
        for (const auto& [slotName, preset] : set.get_ref<const Json::object_t&>()) {
            const Fields fields(preset);
            const BetInfo info{fields.Get<RaiseButtonType>("Type"), fields.GetFromText<double>("Value")};
            // GetFlopTypeString uses the type as an index into kLabels, so one out of range must
            // not get into the presets.
            if (info.Type < RaiseButtonType::MIN || info.Type > RaiseButtonType::MAX) return std::nullopt;
            // With at, the file can only overwrite slots that the defaults have; an extra one
            // throws.
            presets.at(ConvertTo<HOLDEM_SUB_TYPE>(setName)).at(ConvertTo<Slot>(slotName)) = info;
        }
    }
    return presets;
} catch (const std::exception&) {
    // A failed parse, a node of the wrong shape or a slot that the defaults lack ends here. One
    // bad entry thus rejects the whole file, and no half-applied set gets out.
    return std::nullopt;
}

QByteArray WritePresets(const Presets& presets) {
    Json file;
    for (const auto& [subType, set] : presets) {
        for (const auto& [slot, info] : set) {
            // Sets and slots are stored by name but the type by number, so reordering
            // RaiseButtonType would change the meaning of files already saved.
            file[EnumName(subType).toStdString()][EnumName(slot).toStdString()] = {{"Type", ToNumber(info.Type)},
                                                                                   {"Value", info.Value}};
        }
    }
    // Not WriteJson: in this file a whole number keeps its decimal place.
    return QByteArray::fromStdString(file.dump());
}

}  // namespace

BetSettingInfo::BetSettingInfo() : betSettings_(DefaultPresets()) {}

void BetSettingInfo::Load() {
    const QString path = PresetsPath();
    Debug::Log("Load " + path);
    const Preferences& preferences = Preferences::Instance();
    // The preferences are read before the Save further down, which would otherwise overwrite them
    // with the values held in memory.
    BetUnit = static_cast<CommonDefine::BetUnit>(preferences.GetInt(GetPlayerPrefsKey(kBetUnitKey), 1));
    BetHand = static_cast<CommonDefine::BetHand>(preferences.GetInt(GetPlayerPrefsKey(kBetHandKey), 1));

    std::optional<Presets> stored;
    if (QFile::exists(path)) {
        const QByteArray text = Files::Read(path).value_or("");
        Debug::Log(QString::fromUtf8(text));
        stored = ParsePresets(text);
        // The damaged file is set aside first, because the Save below writes the defaults to the
        // same path.
        if (!stored) Files::SetAside(path);
    }
    betSettings_ = stored.value_or(DefaultPresets());
    if (!stored) Save();
    // Raised last, so a listener already finds the new presets and layout.
    OnLoadingComplete.Raise();
}

void BetSettingInfo::Save() {
    Debug::Log("BetSettingInfo Save");
    Preferences::Instance().SetInt(GetPlayerPrefsKey(kBetUnitKey), ToNumber(BetUnit));
    Preferences::Instance().SetInt(GetPlayerPrefsKey(kBetHandKey), ToNumber(BetHand));

    const QByteArray text = WritePresets(betSettings_);
    const QString path = PresetsPath();
    Debug::Log(QString::fromUtf8(text) + ' ' + path);
    Files::WriteAtomically(path, text);
}

void BetSettingInfo::ChangeSelectType(HOLDEM_SUB_TYPE subType) {
    using enum HOLDEM_SUB_TYPE;
    // Sit-and-go and both tournament kinds share the tournament set; any other sub type uses the
    // ring set. The event is raised even if the set stays the same.
    selectType_ = subType == sitGo || subType == tournament || subType == gold_tournament ? tournament : ring;
    OnChangeSelectType.Raise();
}

// Button 2 after the flop is PostFlop_1 plus 2, so PostFlop_3; this needs the slots of a group to
// be numbered in sequence. Since the call raises OnChangeSelectType, a listener of that event must
// not call it, or the two would recurse without end.
BetInfo BetSettingInfo::GetBetInfo(int button, HOLDEM_SUB_TYPE subType, GameDefine::RoundName round) {
    ChangeSelectType(subType);
    const Slot first = round < GameDefine::RoundName::Flop ? Slot::PreFlop_1 : Slot::PostFlop_1;
    return Get(static_cast<Slot>(ToNumber(first) + button));
}

QString BetSettingInfo::GetFlopTypeString(Slot slot) const {
    return kLabels.at(ToNumber(Get(slot).Type));
}

void BetSettingInfo::SetFlopType(Slot slot, const QString& label) {
    using enum RaiseButtonType;
    for (const RaiseButtonType type : EnumValues<RaiseButtonType>()) {
        if (label != kLabels.at(ToNumber(type))) continue;
        // POT % starts at 25 in the ring set and 30 in the tournament set, and POT X at 2. Types
        // that ignore the number get 0, so no old value lingers.
        const double number = type == BB             ? Default_BB
                              : type == POT_PERCENT  ? Default_PotPer()
                              : type == POT_MULTIPLE ? 2
                                                     : 0;
        betSettings_.at(selectType_).at(slot) = {type, number};
    }
    // Raised for an unknown label as well, although the preset is then unchanged.
    OnUpdateBetSettingInfo.Raise(slot);
}

void BetSettingInfo::SetFlopValue(Slot slot, double number) {
    // The slot keeps its type, so the new number is read in that type's unit.
    betSettings_.at(selectType_).at(slot).Value = number;
    OnUpdateBetSettingInfo.Raise(slot);
}

void BetSettingInfo::SetFlopValue(Slot slot, const QString& text) {
    SetFlopValue(slot, ConvertTo<double>(text));
}

}  // namespace Corvane::DataPool
