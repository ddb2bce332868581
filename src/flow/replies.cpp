#include "flow/replies.h"

#include "data/texts/money_text.h"

namespace Corvane {

NetError::CODE ErrorOf(const Json& reply) {
    return FieldOf<NetError::CODE>(reply, "err");
}

Popup* ShowCommonPopup(int term, Action onClosed) {
    return CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationCommon(term), std::move(onClosed));
}

QString GroupedNumber(int64_t number) {
    return CommonUtil::ConvertChipToString(number, /*isTournament=*/true, /*addDollarSign=*/false);
}

int TermFor(const Json& reply, std::span<const ErrorTerm> terms, int otherwise) {
    const auto found = std::ranges::find(terms, ErrorOf(reply), &ErrorTerm::error);
    return found == terms.end() ? otherwise : found->term;
}

}  // namespace Corvane
