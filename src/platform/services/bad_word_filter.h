#pragma once

#include <QStringList>

#include "engine/single_instance.h"

namespace Corvane {

/// Finds the words of assets/bad_words.txt in what a player has typed, whatever the letter case or width.
class BadWordFilter : public SingleInstance<BadWordFilter> {
public:
    /// Until then nothing is found.
    void Load();
    bool Contains(const QString& text) const;

private:
    QStringList anywhere_;
    /// Those that also occur inside harmless words, and so count only when they stand alone.
    QStringList alone_;
};

}  // namespace Corvane
