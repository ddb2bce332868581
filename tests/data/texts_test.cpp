/*
 * Checks the texts made from money amounts, big blind amounts and remaining seconds. Each test
 * runs a table of inputs through one converter, and a million money units make one dollar. Two
 * results also depend on shared state, namely the default QLocale and the ViewBBUnit setting, so
 * the order of the steps matters.
 */
#include <QLocale>

#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "data/texts/time_text.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using Texts = ClientTest;

TEST_F(Texts, MoneyIsCutToCentsAndChangesUnitAtTenMillion) {
    // Digits past the cents are cut, not rounded: 1'999'999 gives $1.99. The smallest int64_t has
    // no positive counterpart, so simply negating it would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "$0"},
        {1'000, "$0.00"},
        {1'150'000, "$1.15"},
        {1'999'999, "$1.99"},
        {-2'500'000, "-$2.50"},
        {12'345'678'900, "$12,345.67"},
        {9'999'999'999'999, "$9,999,999.99"},
        {10'000'000'000'000, "$1,000M"},
        {12'345'678'901'234'567, "$1,234,567.89M"},
        {std::numeric_limits<int64_t>::min(), "-$922,337,203.68M"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(ConvertChipToString(money), text);
    EXPECT_EQ(ConvertChipToString(QString("2,500,000"), true), "+$2.50");

    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ConvertChipToString(12'345'678'900), "$12.345,67");
    // The default locale belongs to the whole process and would otherwise leak into later tests.
    QLocale::setDefault(QLocale::system());
}

TEST_F(Texts, ATableAmountFollowsTheBigBlindSetting) {
    constexpr int64_t bb = 100;
    EXPECT_EQ(ConvertChipToString(1'234'567, bb, true, true), "+1,234,567");
    EXPECT_EQ(ConvertChipToString(1'234'567, bb), "$1.23");

    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::ViewBBUnit, "on");
    // Tenths are cut, so 1'239 / 100 gives 12.3, but a positive amount below a tenth shows as
    // 0.1BB. A small negative one becomes 0BB without a sign.
    const std::pair<int64_t, const char*> cases[] = {{1'239, "12.3BB"}, {5, "0.1BB"},     {0, "0BB"}, {30, "0.3BB"},
                                                     {200, "2BB"},      {-250, "-2.5BB"}, {-5, "0BB"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(ConvertChipToString(money, bb, false, true), text);
    EXPECT_EQ(ConvertChipToBB(150, 0), "0BB");
}

TEST_F(Texts, RemainingTimeTurnsToDaysAtOneDay) {
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "00:00:00"}, {3'725, "01:02:05"}, {86'399, "23:59:59"}, {86'400, "1d"}, {200'000, "2d"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ConvertRemainTimeToString(seconds), text);
}

}  // namespace
}  // namespace Corvane
