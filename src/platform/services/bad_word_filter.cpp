/*
 * Checks text against a word list, folding both in the same way so that plain string comparison is
 * enough. Load must run before Contains.
 */
#include "platform/services/bad_word_filter.h"

#include <QRegularExpression>

#include "platform/files.h"

namespace Corvane {
namespace {

// Compatibility form turns full-width letters into ordinary ones, and case folding then makes
// "ABC" and "abc" equal.
QString Folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

}  // namespace

void BadWordFilter::Load() {
    anywhere_.clear();
    alone_.clear();
    const QString list = Folded(QString::fromUtf8(Files::Read(":/assets/bad_words.txt").value_or("")));
    // Empty lines must go: an empty entry would be found in every text.
    for (const QString& line : list.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#')) continue;
        // With "=abc" only the separate word "abc" counts, while a plain "abc" is also found
        // inside "xabcd".
        line.startsWith('=') ? alone_.append(line.mid(1)) : anywhere_.append(line);
    }
}

bool BadWordFilter::Contains(const QString& text) const {
    static const QRegularExpression notLetters(R"(\P{L}+)");
    const QString folded = Folded(text);
    const QStringList words = folded.split(notLetters, Qt::SkipEmptyParts);
    return std::ranges::any_of(anywhere_, [&](const QString& bad) { return folded.contains(bad); }) ||
           std::ranges::any_of(alone_, [&](const QString& bad) { return words.contains(bad); });
}

}  // namespace Corvane
