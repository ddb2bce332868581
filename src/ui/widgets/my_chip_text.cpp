/*
 * Formats the chip amount handed in and publishes it as text.
 */
#include "ui/widgets/my_chip_text.h"

#include "data/texts/money_text.h"

namespace Corvane {

void MyChipText::OnChipUpdated(int64_t myChip) {
    text = CommonUtil::ConvertChipToString(myChip);
}

}  // namespace Corvane
