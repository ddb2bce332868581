/*
 * Looks up texts by a key made of a group and a term, such as "Common/YEAR", and builds titles and
 * dates from them. The unit words are functions, not constants, so each call asks the translations
 * anew.
 */
#include "foundation/terms.h"

#include "platform/translations.h"

namespace Corvane {

QString CommonUtil::GetTranslation(const QString& term) {
    return Translations::Instance().Get(term);
}

QString CommonUtil::GetTranslationTournamentTitle(const QString& term, int64_t buyIn) {
    // No term means no title at all; the names by buy-in below are for terms that lack a
    // translation.
    if (term.isEmpty()) return {};
    const QString key = "Tournament/" + term;
    const QString title = Translations::Instance().Has(key) ? GetTranslation(key) : QString();
    // Sheets hold "A" for a title that nobody has written yet.
    if (!title.isEmpty() && title != "A") return title;
    // With no usable translation, a buy-in of 0 gives "Freeroll" and one of 500 gives "GTD
    // Tournament".
    return buyIn <= 0 ? "Freeroll" : "GTD Tournament";
}

QString CommonUtil::DateInWords(QDate date) {
    // Year is padded to four digits, month and day to two: with the words Y, M and D, 5 March 2024
    // becomes "2024Y 03M 05D".
    return Format("{0:04}{1} {2:02}{3} {4:02}{5}", date.year(), CommonDefine::YEAR(), date.month(),
                  CommonDefine::MONTH(), date.day(), CommonDefine::DAY());
}

QString CommonDefine::YEAR() {
    return CommonUtil::GetTranslationCommon("YEAR");
}

QString CommonDefine::MONTH() {
    return CommonUtil::GetTranslationCommon("MONTH");
}

QString CommonDefine::DAY() {
    return CommonUtil::GetTranslationCommon("DAY");
}

QString CommonDefine::HOUR() {
    return CommonUtil::GetTranslationCommon("HOUR");
}

QString CommonDefine::MIN() {
    return CommonUtil::GetTranslationCommon("MIN");
}

QString CommonDefine::SEC() {
    return CommonUtil::GetTranslationCommon("SEC");
}

QString CommonDefine::WEEK() {
    return CommonUtil::GetTranslationCommon("WEEK");
}

}  // namespace Corvane
