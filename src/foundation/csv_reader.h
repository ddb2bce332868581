#pragma once

#include <vector>

#include "platform/json.h"

/// Reads the dialect of the game data tables: a header line, commas protected by quotes, "<br>" for a line break and
/// "<c>" for a comma. Nothing is rejected; a short row just lacks its last columns.
namespace Corvane::CSVReader {

/// Each row is an object from column name to cell, so the readers of replies serve for rows too. A cell is a 64-bit
/// integer if it can be, group separators and all, else a decimal with the precision of a float, else a text.
std::vector<Json> Read(const QByteArray& text);

/// Reads a text file of assets/. Throws when there is none of that name.
std::vector<Json> ReadResource(const QString& name);

}  // namespace Corvane::CSVReader
