#pragma once

#include <QHash>
#include <QStringList>

#include "engine/actor.h"
#include "engine/single_instance.h"

namespace Corvane {

/// The texts of assets/translations.tsv: a term and one column for each language, English being the fallback.
class Translations : public SingleInstance<Translations, Actor> {
public:
    Translations();

    /// The language codes, English first.
    static const QStringList& Languages();
    const QString& Language() const { return Languages().at(language_); }
    /// Switches at once and remembers the choice. An unknown code is ignored.
    void SetLanguage(const QString& code);

    /// The empty text when the term has none.
    QString Get(const QString& term) const;
    /// For terms that a server names, where a missing one is no mistake of ours.
    bool Has(const QString& term) const { return texts_.contains(term); }

    /// Fetches a newer sheet and lays it over the texts held. Does nothing for an empty address.
    void RefreshFromSheet(const QString& url);
    bool IsRefreshPending() const { return fetching_; }

    /// The language was switched, or a refresh has changed a text.
    Event<> OnTextsChanged;
    /// A refresh is over; true when it brought texts.
    Event<bool> OnSheetRefreshed;
    Event<QString> OnMissingTerm;

private:
    Routine Refresh(QString url);
    bool Read(const QByteArray& sheet);

    QHash<QString, QStringList> texts_;
    qsizetype language_ = 0;
    bool fetching_ = false;
};

}  // namespace Corvane
