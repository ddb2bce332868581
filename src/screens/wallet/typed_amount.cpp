/*
 * Turns what is typed into an integer amount within a cap, and into the text the input should
 * show. Each edit drops foreign characters, converts the digits and falls back to the cap when the
 * amount exceeds it.
 */
#include "screens/wallet/typed_amount.h"

#include <QLocale>
#include <QRegularExpression>

#include "data/texts/money_text.h"

namespace Corvane::TypedAmount {
namespace {

constexpr int kTypedDecimals = 2;
constexpr int kUnitDecimals = 6;

QString WithFixedSeparators(const QString& localText) {
    // Splitting comes first because a locale may swap the two signs: "1.234,56" splits at the
    // comma, then its point becomes a comma, giving "1,234.56".
    QStringList parts = localText.split(QLocale().decimalPoint());
    return parts.replaceInStrings(QLocale().groupSeparator(), ",").join('.');
}

/// Digits and points only, without a second point just typed or a third decimal.
QString CleanDecimal(QString text) {
    static const QRegularExpression kForeign("[^0-9.]");
    text.remove(kForeign);
    if (text == ".") return "0.";
    const qsizetype point = text.indexOf('.');
    if (point < 0) return text;
    if (text.lastIndexOf('.') != point) text.remove(text.lastIndexOf('.'), 1);
    return text.left(point + 1 + kTypedDecimals);
}

/// Nothing when it is too large to hold.
std::optional<int64_t> ToMillionths(const QString& decimal) {
    const QStringList parts = decimal.split('.');
    if (parts.size() > 2) return 0;
    bool fits = false;
    // The decimals are padded to six places and joined on: "12.5" becomes "12" and "500000", so
    // 12500000.
    const int64_t amount = (parts.front() + parts.value(1).leftJustified(kUnitDecimals, '0')).toLongLong(&fits);
    return fits ? std::optional(amount) : std::nullopt;
}

}  // namespace

QString Grouped(int64_t number) {
    return WithFixedSeparators(CommonUtil::GroupedNumber(number));
}

Entry InUnits(const QString& typed, int64_t cap) {
    static const QRegularExpression kForeign("[^0-9]");
    if (typed.isEmpty()) return {};
    const int64_t amount =
        std::clamp<int64_t>(QString(typed).remove(kForeign).toLongLong(), 0, std::max<int64_t>(cap, 0));
    return {amount, Grouped(amount)};
}

Entry InDollars(const QString& typed, int64_t cap) {
    const QString decimal = CleanDecimal(typed);
    if (decimal.isEmpty()) return {};
    const std::optional<int64_t> amount = ToMillionths(decimal);
    // Keeps the cleaned text as typed, so that "12." can go on to "12.3".
    if (amount && *amount <= cap) return {*amount, '$' + decimal};
    return {cap, WithFixedSeparators(CommonUtil::ConvertChipToString(cap))};
}

}  // namespace Corvane::TypedAmount
