/*
 * Turns our own tags into marked ones, and marked ones into HTML or nothing. The two marker
 * characters tell a trusted tag from typed brackets, so a text has to pass Trust before ToHtml or
 * ToPlain sees any tag in it.
 */
#include "platform/markup.h"

#include <QRegularExpression>

namespace Corvane::Markup {
namespace {

// Unicode non-characters.
const QString kOpen(QChar(0xFDD0));
const QString kClose(QChar(0xFDD1));

QRegularExpression Trusted(const QString& tag) {
    return QRegularExpression(kOpen + tag + kClose);
}

}  // namespace

QString Trust(const QString& ownText) {
    static const QRegularExpression tag(R"(<(/?[bi]|/size|/color|size=\d{1,3}|color=#?\w{1,12})>)");
    // Tags outside the pattern stay literal: <size=20> is marked, <size=1000> is not.
    return ownText.contains('<') ? QString(ownText).replace(tag, kOpen + "\\1" + kClose) : ownText;
}

QString ToHtml(const QString& text) {
    static const std::pair<QRegularExpression, QString> rules[] = {
        {Trusted("(/?[bi])"), "<\\1>"},
        {Trusted(R"(size=(\d{1,3}))"), "<span style=\"font-size:\\1px\">"},
        {Trusted(R"(color=(#?\w{1,12}))"), "<span style=\"color:\\1\">"},
        {Trusted("/(size|color)"), "</span>"},
    };
    // Escaping must come before the rules, or it would escape the HTML tags they insert.
    QString html = text.toHtmlEscaped().replace('\n', "<br>");
    for (const auto& [tag, replacement] : rules) html.replace(tag, replacement);
    return html;
}

QString ToPlain(const QString& text) {
    // The lazy match ends at the nearest closing marker; a greedy one would also remove the words
    // between two tags.
    static const QRegularExpression tag = Trusted(".*?");
    return QString(text).remove(tag);
}

QString Untrusted(QString text) {
    return text.remove(kOpen).remove(kClose);
}

}  // namespace Corvane::Markup
