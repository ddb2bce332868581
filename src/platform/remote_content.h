#pragma once

#include <QStringList>
#include <vector>

#include "engine/routine.h"

namespace Corvane {

/// The catalogue of published content, at the setting "contentCatalogUrl":
///     {"assets": [{"name": "ItemDefine", "labels": ["data"], "type": "text", "url": "ItemDefine.csv"}]}
/// Nothing is kept between runs, so every start sees what is published now.
class RemoteContent {
public:
    struct Location {
        QString name;
        QStringList labels;
        bool isText = false;
        /// Absolute; in the catalogue it may be relative to the catalogue's own address.
        QString url;
    };

    /// Fetches the catalogue. One that cannot be had is logged and holds nothing.
    Routine Initialize();
    std::vector<Location> Locate(const QString& label) const;

private:
    std::vector<Location> locations_;
};

}  // namespace Corvane
