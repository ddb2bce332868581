#pragma once

#include <QString>
#include <cstdint>

/// Amounts are millionths of the unit shown; tournament chips are not scaled. Decimals are cut, never rounded.
namespace Corvane::CommonUtil {

/// "$12,345.67", and from ten million on "$2,500M" (in units of ten thousand).
QString ConvertChipToString(int64_t money, bool isTournament = false, bool addDollarSign = true, bool plusSign = false);
/// An amount at a table: in big blinds if the player has chosen so.
QString ConvertChipToString(int64_t money, int64_t bb, bool plusSign = false, bool isTournament = false);
QString ConvertChipToString(const QString& money, bool plusSign = false);

/// "12,345": a count, or tournament chips.
QString GroupedNumber(int64_t number);

/// "12.3BB". Anything above nothing shows as at least "0.1BB".
QString ConvertChipToBB(int64_t money, int64_t bb, bool plusSign = false);

}  // namespace Corvane::CommonUtil
