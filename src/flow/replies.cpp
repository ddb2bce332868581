/*
 * Reads the error code of a refused reply, and finds and shows the common terms that explain it.
 */
#include "flow/replies.h"

namespace Corvane {

NetError::CODE ErrorOf(const Json& reply) {
    return FieldOf<NetError::CODE>(reply, "err");
}

Popup* ShowCommonPopup(int term, Action onClosed) {
    return CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationCommon(term), std::move(onClosed));
}

int TermFor(const Json& reply, std::span<const ErrorTerm> terms, int otherwise) {
    // The first entry with the code wins; a repeat further on is not reached.
    const auto found = std::ranges::find(terms, ErrorOf(reply), &ErrorTerm::error);
    return found == terms.end() ? otherwise : found->term;
}

}  // namespace Corvane
