/*
 * Turns whole-number amounts into the text that the player reads. Money is split with integer
 * arithmetic, so cutting the decimals cannot pick up a floating-point error; only big blinds go
 * through a double. The table overload asks the player's setting first and then goes to big blinds
 * or to the main overload, which the other money and count functions also end in.
 */
#include "data/texts/money_text.h"

#include <QLocale>
#include <cmath>

#include "data/settings/game_setting_info.h"
#include "foundation/convert.h"

namespace Corvane::CommonUtil {
namespace {

constexpr uint64_t kUnit = 1'000'000;
constexpr uint64_t kLargeUnit = 10'000'000'000;
constexpr uint64_t kFirstLargeAmount = 10'000'000'000'000;

/// Always in threes, which not every locale would do by itself.
QString Grouped(uint64_t number) {
    QString digits = QString::number(number);
    const QString separator = QLocale().groupSeparator();
    // Works from the right, so an inserted separator does not shift the places still to come:
    // "1234567" becomes "1234,567" and then "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, separator);
    return digits;
}

QString InUnits(uint64_t amount, uint64_t unit) {
    const QString whole = Grouped(amount / unit);
    if (amount % unit == 0) return whole;
    // The first two decimals, with the rest cut: 12,345,678,900 in units of a million leaves
    // 678,900, and dividing that by 10,000 gives "67".
    return whole + QLocale().decimalPoint() + Format("{0:02}", amount % unit / (unit / 100));
}

}  // namespace

QString ConvertChipToString(int64_t money, bool isTournament, bool addDollarSign, bool plusSign) {
    // Negated as an unsigned number, because the smallest int64_t has no positive counterpart.
    const uint64_t amount = money < 0 ? -static_cast<uint64_t>(money) : money;
    QString prefix = money < 0 ? "-" : plusSign ? "+" : "";
    if (addDollarSign) prefix += '$';

    // Tournament chips have to leave here, before the scaling below.
    if (isTournament) return prefix + Grouped(amount);
    if (amount >= kFirstLargeAmount) return prefix + InUnits(amount, kLargeUnit) + 'M';
    Debug::LogFormat("ConvertChipToString converted: {0} money: {1}", static_cast<double>(amount) / kUnit, amount);
    return prefix + InUnits(amount, kUnit);
}

QString ConvertChipToString(int64_t money, int64_t bb, bool plusSign, bool isTournament) {
    Debug::LogFormat("ConvertChipToString money: {0} bb: {1} plusSign: {2}", money, bb, plusSign);
    if (DataPool::GameSettingInfo::Instance().IsShowBBUnit()) return ConvertChipToBB(money, bb, plusSign);
    return ConvertChipToString(money, isTournament, !isTournament, plusSign);
}

QString ConvertChipToString(const QString& money, bool plusSign) {
    return ConvertChipToString(ConvertTo<int64_t>(money), false, true, plusSign);
}

QString GroupedNumber(int64_t number) {
    return ConvertChipToString(number, /*isTournament=*/true, /*addDollarSign=*/false);
}

QString ConvertChipToBB(int64_t money, int64_t bb, bool plusSign) {
    const double ratio = bb == 0 ? 0 : static_cast<double>(money) / static_cast<double>(bb);
    Debug::LogFormat("ConvertChipToString {0}", ratio);
    // Tenths are cut toward zero: a ratio of 12.39 gives 123, while 0.05 is lifted to 1 and shows
    // as "0.1".
    const double tenths = ratio > 0 && ratio < 0.1 ? 1 : std::trunc(ratio * 10);
    // Fifteen digits hide the noise of the product: 3 * 0.1 is slightly more than 0.3 as a double.
    const QString number = tenths == 0 ? "0" : QString::number(tenths * 0.1, 'g', 15);
    return (plusSign ? "+" : "") + number + "BB";
}

}  // namespace Corvane::CommonUtil
