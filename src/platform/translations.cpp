/*
 * Keeps every text in memory as a list with one slot per language, in the order of Languages().
 * The bundled sheet fills the lists at construction, and a fetched sheet passes through the same
 * Read, which overwrites only the cells it has a text for. Lookups read the slot of the current
 * language and fall back to slot 0. Listeners hear of a change only after the new state is in
 * place.
 */
#include "platform/translations.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/markup.h"
#include "platform/preferences.h"

namespace Corvane {
namespace {

constexpr char kLanguageKey[] = "Language";

}  // namespace

Translations::Translations() {
    Read(Files::Read(":/assets/translations.tsv").value_or(""));
    // English, until the player has chosen.
    const QString code = Preferences::Instance().GetString(kLanguageKey);
    // indexOf gives -1 for a code that is not in the list, and max turns that into 0, which is
    // English.
    language_ = std::max<qsizetype>(Languages().indexOf(code), 0);
}

const QStringList& Translations::Languages() {
    static const QStringList languages{"en", "ko", "ja", "zh-CN", "zh-TW"};
    return languages;
}

void Translations::SetLanguage(const QString& code) {
    const qsizetype language = Languages().indexOf(code);
    if (language < 0) return;
    Preferences::Instance().SetString(kLanguageKey, code);
    // std::exchange stores the new index and returns the old one, so choosing the current language
    // again raises nothing.
    if (language != std::exchange(language_, language)) OnTextsChanged.Raise();
}

QString Translations::Get(const QString& term) const {
    const QStringList texts = texts_.value(term);
    if (texts.isEmpty()) OnMissingTerm.Raise(term);
    const QString text = texts.value(language_);
    return text.isEmpty() ? texts.value(0) : text;
}

void Translations::RefreshFromSheet(const QString& url) {
    if (!url.isEmpty() && !IsRefreshPending()) StartRoutine(Refresh(url));
}

Routine Translations::Refresh(QString url) {
    fetching_ = true;
    const HttpResponse response = co_await Http::Get(url);
    // Cleared before the events below, so a handler of OnSheetRefreshed can start another refresh.
    fetching_ = false;

    const auto before = texts_;
    const bool refreshed = response.ok && Read(response.body);
    if (!refreshed)
        EngineLog::WriteWithTime(LogLevel::Warning, "The translation sheet was not refreshed. " + response.error);
    if (texts_ != before) OnTextsChanged.Raise();
    OnSheetRefreshed.Raise(refreshed);
}

bool Translations::Read(const QByteArray& sheet) {
    // Splitting an empty sheet still yields one empty line, so takeFirst has something to take and
    // the header check refuses it.
    QStringList lines = QString::fromUtf8(sheet).remove('\r').split('\n');
    const QStringList header = lines.takeFirst().split('\t');
    if (header.first() != "term") return false;

    for (const QString& line : lines) {
        QStringList cells = line.split('\t');
        for (qsizetype column = 1; column < cells.size(); ++column) {
            const qsizetype language = Languages().indexOf(header.value(column));
            // An empty cell leaves the text already held; a column with an unknown or missing
            // heading is skipped.
            if (language < 0 || cells[column].isEmpty()) continue;
            QStringList& texts = texts_[cells.first()];
            // Gives a new term all five slots, so a row with only "ja" fills slot 2 and leaves the
            // others empty.
            texts.resize(Languages().size());
            texts[language] = Markup::Trust(cells[column].replace("\\n", "\n"));
        }
    }
    return true;
}

}  // namespace Corvane
