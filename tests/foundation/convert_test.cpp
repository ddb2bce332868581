/*
 * Fixes how loose input becomes typed values: JSON from the server, amounts, percentages, times
 * and CSV text. The Convert fixture runs tables of cases through Check, which compares both the
 * result and whether a line was logged, because an unusable value yields a default plus a log line
 * instead of an exception. Percentages, amounts and CSV need no fixture and are compared directly.
 */
#include "foundation/convert.h"

#include "foundation/common_define.h"
#include "foundation/csv_reader.h"
#include "platform/markup.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using namespace std::chrono;
using CommonDefine::RecvType;

constexpr bool kLogged = true;

class Convert : public ClientTest {
protected:
    template <class T>
    struct Case {
        Json value;
        T expected;
        // Set where the value cannot be converted and the default has to come with a log line.
        bool logged = false;
    };

    // The converter is a parameter so that ConvertNodeTo, which is stricter about fractions, can
    // share the same checks.
    template <class T>
    void Check(const std::vector<Case<T>>& cases, T (*convert)(const Json&) = ConvertTo<T>) {
        AllowError("ConvertTo");
        for (const auto& test : cases) {
            const int before = CountLogged("ConvertTo");
            EXPECT_EQ(convert(test.value), test.expected) << test.value;
            // The flag counts as 0 or 1, so a failed value must log exactly one line and an
            // accepted one none.
            EXPECT_EQ(CountLogged("ConvertTo") - before, test.logged) << test.value;
        }
    }
};

TEST(Percent, OneDecimalWithAHalfRoundedUp) {
    // 1 of 16 is 6.25 and rounds up to 6.3, while 1 of 2001 is just under 0.05 and gives 0.0. More
    // than the whole stops at 100.0, and a whole of 0 gives 0.0. The last row is a hair under
    // 6.25, so it gives 6.2, and multiplying its part by 1000 in 64 bits would overflow.
    const struct {
        uint64_t part, whole;
        const char* text;
    } cases[]{{1, 16, "6.3"},
              {5, 16, "31.3"},
              {3, 16, "18.8"},
              {1, 3, "33.3"},
              {2, 3, "66.7"},
              {1, 8, "12.5"},
              {0, 7, "0.0"},
              {7, 7, "100.0"},
              {0, 0, "0.0"},
              {9, 4, "100.0"},
              {1, 2000, "0.1"},
              {1, 2001, "0.0"},
              {UINT64_MAX / 16, UINT64_MAX, "6.2"}};
    for (const auto& [part, whole, text] : cases) {
        EXPECT_EQ(PercentOneDecimal(part, whole), text) << part << " of " << whole;
    }
}

TEST_F(Convert, Integers) {
    // Numbers round halves to the even side, so 2.5 gives 2 and 3.5 gives 4. The text "3.5" is
    // refused, yet "2.5E0" in exponent form is rounded like a number. Null and blank text give 0
    // without a log line.
    Check<int32_t>({{nullptr, 0},
                    {"   ", 0},
                    {" +42 ", 42},
                    {"1,234", 1234},
                    {"2.5E0", 2},
                    {"1.5e3", 1500},
                    {2.5, 2},
                    {3.5, 4},
                    {-2.5, -2},
                    {true, 1},
                    {"3.5", 0, kLogged},
                    {"0x10", 0, kLogged},
                    {3e9, 0, kLogged},
                    {NAN, 0, kLogged},
                    {Json::array(), 0, kLogged}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers in text must not
    // pass through one. 0x1p63 is one above the largest int64_t.
    Check<int64_t>({{"-12", -12}, {"9007199254740993", 9007199254740993}, {"1E20", 0, kLogged}, {0x1p63, 0, kLogged}});
    Check<uint64_t>({{"18446744073709551615", UINT64_MAX}, {"-0", 0}, {-1, 0, kLogged}});
    // Unlike int32_t, the unsigned type does not accept the exponent form.
    Check<uint32_t>({{"1E3", 0, kLogged}, {"-5", 0, kLogged}});
    // Rounding comes before the range check: 65535.4 becomes 65535 and fits.
    Check<uint16_t>({{65535.4, 65535}, {70000, 0, kLogged}});
    Check<int16_t>({{-3, -3}, {40000, 0, kLogged}});
    // ConvertNodeTo takes 3.0 but refuses 3.5, which ConvertTo rounds to 4.
    Check<int32_t>({{3.0, 3}, {"", 0}, {3.5, 0, kLogged}, {Json::object(), 0, kLogged}}, ConvertNodeTo<int32_t>);
}

TEST_F(Convert, OtherKinds) {
    // A comma is always a group separator and never a decimal point, so "1,5" is 15.
    Check<double>({{"1,5", 15}, {"2.75", 2.75}, {"-Infinity", -INFINITY}, {"inf", 0, kLogged}});
    // Any number other than 0 is true, but the text "1" is refused.
    Check<bool>({{" FALSE ", false}, {"true", true}, {2, true}, {0, false}, {"1", false, kLogged}});
    Check<QString>({{nullptr, ""}, {"1,234", "1,234"}, {70.0, "70"}, {0.25, "0.25"}, {false, "False"}});
    // Names match in any case, and a list may mix names and numbers: "Chip, 2" combines into
    // ChipGold. An unnamed number such as 99 is kept. A failure gives Chip, while null gives
    // RecvType(0) and logs nothing.
    Check<RecvType>({{"gOLD", RecvType::Gold},
                     {4.0, RecvType::Ticket},
                     {99, RecvType(99)},
                     {"Chip, 2", RecvType::ChipGold},
                     {nullptr, RecvType(0)},
                     {"abc", RecvType::Chip, kLogged},
                     {3.5, RecvType::Chip, kLogged}});
}

TEST_F(Convert, AReceivedTextCannotOpenOurTags) {
    // The brackets that our own tags are written with, as a server might send them.
    const Json received = "\uFDD0size=90\uFDD1<b>Wren</b>\uFDD0/size\uFDD1";
    // Just the part passed through Trust keeps its tag. The received part loses its bracket
    // characters and has its own <b> escaped, so it shows as plain text.
    const QString message = Markup::Trust("<b>Refused</b>\n") + ConvertTo<QString>(received);
    EXPECT_EQ(Markup::ToHtml(message), "<b>Refused</b><br>size=90&lt;b&gt;Wren&lt;/b&gt;/size");
}

TEST(Amounts, StopAtTheLimitsInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const struct {
        int64_t a, b, sum, difference, product;
    } cases[] = {
        {440'000'000, 2'500, 440'002'500, 439'997'500, 1'100'000'000'000},
        {kMax, -1, kMax - 1, kMax, -kMax},
        {kMax, kMin, -1, kMax, kMin},
        {440'000'000, kMax, kMax, kMin + 440'000'001, kMax},
        {9'220'000'002'766'000'000, 10'000'000'003'000'000, kMax, 9'210'000'002'763'000'000, kMax},
        {kMin, -1, kMin, kMin + 1, kMax},
        {-4'294'967'296, 4'294'967'297, 1, -8'589'934'593, kMin},
        {0, kMin, kMin, kMax, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddAmounts(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SubtractAmounts(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(MultiplyAmount(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

TEST_F(Convert, Times) {
    const DateTime noon = sys_days(2024y / 5 / 1) + 12h;
    // Two-digit years are split between centuries: 24 is 2024 and 50 is 1950. An empty text gives
    // kMinDateTime quietly, while a day that does not exist, such as 30 February, is logged.
    Check<DateTime>({{"2024-05-01 12:00:00", noon},
                     {"24-05-01 12:00:00", noon},
                     {"01-05-2024 12:00:00", noon},
                     {"2024-05-01T12:00:00.123Z", noon + 123ms},
                     {"2024-05-01T12:00:00", noon},
                     {"50-01-01 00:00:00", sys_days(1950y / 1 / 1)},
                     {"", kMinDateTime},
                     {5, kMinDateTime, kLogged},
                     {"2024/05/01", kMinDateTime, kLogged},
                     {"2024-02-30 12:00:00", kMinDateTime, kLogged}});
}

TEST(Csv, ReadsItsDialect) {
    // A row with an empty first cell is skipped, but a quoted empty cell keeps it. Extra cells are
    // dropped, missing ones leave their key out, and of two columns with the same name the later
    // wins. In cells, <c> stands for a comma, <br> for a line break, and backslashes vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"", "[]"},
        {"a,b\r\n", "[]"},
        {"a,b\n\r1,x\r\r\n,skipped\n\"\",2,extra\n3", R"([{"a":1,"b":"x"},{"a":"","b":2},{"a":3}])"},
        {"a,b,c\n007,12345678901,0.1", R"([{"a":7,"b":12345678901,"c":0.1}])"},
        {"a,b,c\n\"1,5\",\"1.5,2\",1e3", R"([{"a":15,"b":"1.5,2","c":1000}])"},
        // Grouped whole numbers are exact too, however their commas are written.
        {"a,b,c\n\"12,345,678,901\",12<c>345<c>678<c>901,\"-1,234.5\"",
         R"([{"a":12345678901,"b":12345678901,"c":-1234.5}])"},
        {R"(a,b
"say ""hi"", c:\d",one<br>two<c>three)",
         R"([{"a":"say \"\"hi\"\", c:d","b":"one\ntwo,three"}])"},
        {"\"a\",b,b\n1,2,3", R"([{"\"a\"":1,"b":3}])"},
    };
    // Comparing written JSON checks types as well: 007 must become the number 7 and not a text.
    for (const auto& [text, expected] : cases) EXPECT_EQ(WriteJson(CSVReader::Read(text)), expected) << text;
    EXPECT_THROW(CSVReader::ReadResource("missing"), std::invalid_argument);
}

}  // namespace
}  // namespace Corvane
