/*
 * Turns a JSON value of whatever kind into the type a caller asks for, and holds two number
 * helpers that stand apart from this. The entry points in Detail, other than ToText, first answer
 * null and blank text with the type's default and no log line. The readers above them return an
 * empty optional for what they can't read, and the entry point then logs it and falls back.
 * Integers of different widths share one path: they travel as 64-bit patterns, checked against the
 * limits in IntegerTarget, and ConvertTo narrows them at the end.
 */
#include "foundation/convert.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "foundation/debug.h"
#include "foundation/number_text.h"
#include "platform/markup.h"

namespace Corvane::CommonUtil {
namespace {

using Detail::IntegerTarget;

constexpr char kDefaultTimeText[] = "0001-01-01 00:00:00";

// The value must hold a string, since get_ref throws for another kind; the callers test is_string
// first. The reference points into the value and lives no longer than it.
const std::string& TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

bool IsBlank(const Json& value) {
    return value.is_null() || (value.is_string() && NumberText::Trimmed(TextOf(value)).empty());
}

std::string WithoutCommas(const Json& value) {
    std::string text = TextOf(value);
    std::erase(text, ',');
    return text;
}

void ReportUnreadable(const char* type, const Json& value, const char* fallback) {
    Debug::LogErrorFormat("ConvertTo ChangeType Error Type: {0} value: {1} default: {2} ErrMsg: {3}", type,
                          Detail::ToText(value), fallback, "not a value of that type");
}

template <class Integer>
std::optional<uint64_t> Within(std::optional<Integer> number, const IntegerTarget& target) {
    // The std::cmp functions compare by value across signs. A plain < would convert -1 to a huge
    // unsigned number and let it pass as large.
    if (!number || std::cmp_less(*number, target.lowest) || std::cmp_greater(*number, target.highest)) return {};
    // A negative number keeps its bits: -1 travels as 2^64 - 1, and the cast in ConvertTo makes it
    // -1 again.
    return static_cast<uint64_t>(*number);
}

std::optional<uint64_t> FromDouble(std::optional<double> number, const IntegerTarget& target) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A missing number becomes
    // NaN, which fails both range tests below and so ends as unreadable.
    const double whole = std::nearbyint(number.value_or(NAN));
    // The range is tested before the cast, because casting a double that the integer type can't
    // hold is undefined. 2^64 itself is already too large, hence < and not <=.
    if (whole >= 0 && whole < 0x1p64) return Within<uint64_t>(static_cast<uint64_t>(whole), target);
    if (whole < 0 && whole >= -0x1p63) return Within<int64_t>(static_cast<int64_t>(whole), target);
    return {};
}

std::optional<uint64_t> FromDigits(std::string_view text, const IntegerTarget& target) {
    // The signed reading takes the negatives; the unsigned one is needed for texts from
    // 9223372036854775808 up to the largest 64-bit number.
    if (const auto number = NumberText::ParseInteger<int64_t>(text)) return Within(number, target);
    return Within(NumberText::ParseInteger<uint64_t>(text), target);
}

std::optional<uint64_t> ReadInteger(const Json& value, const IntegerTarget& target) {
    // Must come before the next test: is_number_integer is true for unsigned numbers too, and
    // reading those as int64_t would turn the ones above its maximum negative.
    if (value.is_number_unsigned()) return Within<uint64_t>(value.get<uint64_t>(), target);
    if (value.is_number_integer()) return Within<int64_t>(value.get<int64_t>(), target);
    if (value.is_number_float()) return FromDouble(value.get<double>(), target);
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return {};

    const std::string text = WithoutCommas(value);
    // With an exponent the text goes through a double, so "1.5e1" gives 15. Targets without
    // readsExponent refuse such a text.
    if (target.readsExponent && text.find_first_of("eE") != text.npos) {
        return FromDouble(NumberText::ParseDecimal(text), target);
    }
    // Without an exponent only whole digits pass: the text "3.5" is refused, while the number 3.5
    // was rounded to 4 above.
    return FromDigits(text, target);
}

// A text may list several entries, each a number or a member's name, and their bits are joined:
// "1,2" gives 3. The comma therefore separates here and doesn't group digits as in ReadInteger.
// One unknown entry makes the whole text unreadable.
std::optional<int64_t> ReadEnum(const Json& value, const EnumTable& table, const IntegerTarget& target) {
    if (value.is_number_integer()) return ReadInteger(value, target);
    int64_t combined = 0;
    for (const QString& entry : Detail::ToText(value).split(',')) {
        const std::string text = entry.trimmed().toStdString();
        std::optional<int64_t> bits = FromDigits(text, target);
        if (!bits) bits = table.ValueOf(text);
        if (!bits) return {};
        combined |= *bits;
    }
    return combined;
}

// The patterns cover the whole text, so even a blank at either end is refused. The result is taken
// as UTC, with or without the Z.
std::optional<DateTime> ReadDateTime(const QString& text) {
    static const QString time = R"((?<h>\d\d):(?<m>\d\d):(?<s>\d\d))";
    static const QRegularExpression DateTimeFormats[] = {
        QRegularExpression(R"(\A(?<y>\d\d|\d{4})-(?<M>\d\d)-(?<d>\d\d) )" + time + R"(\z)"),
        QRegularExpression(R"(\A(?<d>\d\d)-(?<M>\d\d)-(?<y>\d{4}) )" + time + R"(\z)"),
        QRegularExpression(R"(\A(?<y>\d{4})-(?<M>\d\d)-(?<d>\d\d)T)" + time + R"((\.(?<f>\d{3}))?Z?\z)"),
    };
    for (const QRegularExpression& format : DateTimeFormats) {
        const QRegularExpressionMatch match = format.match(text);
        if (!match.hasMatch()) continue;
        const auto field = [&](QStringView name) { return match.capturedView(name).toInt(); };
        // Two-digit years below 50 belong to 2000 and the others to 1900: 49 gives 2049, 50 gives
        // 1950.
        const int century = match.capturedLength(u"y") == 4 ? 0 : field(u"y") < 50 ? 2000 : 1900;
        const QDate date(century + field(u"y"), field(u"M"), field(u"d"));
        const QTime clock(field(u"h"), field(u"m"), field(u"s"), field(u"f"));
        // The patterns check only the count of digits; a month 13 or an hour 25 is turned away
        // here. Formats without milliseconds read them as 0, since toInt gives 0 for an empty
        // capture.
        if (date.isValid() && clock.isValid()) return FromQt(QDateTime(date, clock, Qt::UTC));
    }
    return {};
}

}  // namespace

uint64_t Detail::ToInteger(const Json& value, const IntegerTarget& target) {
    if (IsBlank(value)) return 0;
    const auto number = ReadInteger(value, target);
    if (!number) ReportUnreadable(target.name, value, "0");
    return number.value_or(0);
}

int64_t Detail::ToEnum(const Json& value, const EnumTable& table, const IntegerTarget& target) {
    if (IsBlank(value)) return 0;
    if (const auto number = ReadEnum(value, table, target)) return *number;
    // The table needs at least one member, as the minimum of an empty range is undefined. A blank
    // value gave 0 above, whether or not a member has that number.
    const EnumTable::Member smallest = std::ranges::min(table.members, {}, &EnumTable::Member::value);
    Debug::LogErrorFormat("ConvertTo Enum Error Enum: {0} value: {1} default: {2} ErrMsg: {3}", table.typeName,
                          ToText(value), smallest.name, "neither a member's name nor a number in range");
    return smallest.value;
}

double Detail::ToDouble(const Json& value) {
    if (IsBlank(value)) return 0;
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    const auto number = value.is_string() ? NumberText::ParseDecimal(WithoutCommas(value)) : std::nullopt;
    if (!number) ReportUnreadable("Double", value, "0");
    return number.value_or(0);
}

bool Detail::ToBool(const Json& value) {
    if (IsBlank(value)) return false;
    if (value.is_boolean()) return value.get<bool>();
    // The number 1 is true, but the text "1" is unreadable: texts must be "true" or "false", in
    // any case.
    if (value.is_number()) return value.get<double>() != 0;
    const QString word = value.is_string() ? QString::fromStdString(WithoutCommas(value)).trimmed().toLower() : "";
    if (word != "true" && word != "false") ReportUnreadable("Boolean", value, "False");
    return word == "true";
}

DateTime Detail::ToDateTime(const Json& value) {
    if (IsBlank(value)) return kMinDateTime;
    if (!value.is_string()) {
        ReportUnreadable("DateTime", value, kDefaultTimeText);
    } else if (const auto time = ReadDateTime(ToText(value))) {
        return *time;
    } else {
        Debug::LogErrorFormat("ConvertTo DateTime Error Type: {0} value: {1} default: {2} ErrMsg: {3}", "DateTime",
                              ToText(value), kDefaultTimeText, "no known date format");
    }
    return kMinDateTime;
}

QString Detail::ToText(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return Markup::Untrusted(QString::fromStdString(TextOf(value)));
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_unsigned()) return QString::number(value.get<uint64_t>());
    if (value.is_number_integer()) return QString::number(value.get<int64_t>());
    return QString::fromUtf8(WriteJson(value));
}

int64_t RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is one more than int64_t can hold, so it must be caught before the cast. The lower
    // limit, -2^63, fits exactly and can simply be clamped to.
    if (value >= 0x1p63) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::nearbyint(std::max(value, -0x1p63)));
}

QString PercentOneDecimal(uint64_t part, uint64_t whole) {
    if (whole == 0) return "0.0";
    // In whole numbers, so that a half is a half and not a double a hair below or above it.
    using Wide = unsigned __int128;
    // Adding half the divisor rounds a half up: 1 of 16 is (2000 + 16) / 32 = 63 tenths, "6.3".
    // The product with 2000 can pass 64 bits, hence the wide type.
    const auto tenths = static_cast<uint64_t>((Wide(std::min(part, whole)) * 2000 + whole) / (Wide(whole) * 2));
    return QString::number(tenths / 10) + '.' + QString::number(tenths % 10);
}

}  // namespace Corvane::CommonUtil
