#pragma once

#include <QString>

/// The tags <b>, <i>, <size=N> and <color=C> in our own texts.
///
/// Trust rewrites the tags with brackets that no one can type. Whatever is filled in or appended afterwards keeps its
/// ordinary brackets and is shown letter for letter, so callers have nothing to escape.
namespace Corvane::Markup {

/// Translations have been through this already; call it only on a literal.
QString Trust(const QString& ownText);
QString ToHtml(const QString& text);
/// The text without its trusted tags.
QString ToPlain(const QString& text);
/// A text from outside without those brackets, so that it shows letter for letter wherever it is filled in.
QString Untrusted(QString text);

}  // namespace Corvane::Markup
