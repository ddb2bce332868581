#pragma once

#include <QDate>

#include "engine/format.h"

namespace Corvane {

/// The text of a term in the current language; empty when it has none. Fill its placeholders with Format.
namespace CommonUtil {

QString GetTranslation(const QString& term);

QString GetTranslationCommon(const auto& term) {
    return GetTranslation(Format("Common/{0}", term));
}
QString GetTranslationInGame(const auto& term) {
    return GetTranslation(Format("InGame/{0}", term));
}
QString GetTranslationOutGame(const auto& term) {
    return GetTranslation(Format("OutGame/{0}", term));
}

/// A title that has no translation is named after its buy-in.
QString GetTranslationTournamentTitle(const QString& term, int64_t buyIn);

/// The date with the unit words after its numbers. The words go in as they are: letters in them are no date fields.
QString DateInWords(QDate date);

}  // namespace CommonUtil

/// The unit words of dates and durations, in the current language.
namespace CommonDefine {

QString YEAR();
QString MONTH();
QString DAY();
QString HOUR();
QString MIN();
QString SEC();
QString WEEK();

}  // namespace CommonDefine

}  // namespace Corvane
