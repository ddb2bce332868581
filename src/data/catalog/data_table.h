#pragma once

#include "foundation/convert.h"
#include "foundation/csv_reader.h"
#include "foundation/ordered_map.h"

namespace Corvane::DataPool {

/// A game data table: records by the text of their key, in the order of the file.
template <class Record>
using DataTable = OrderedMap<QString, Record>;

/// Throws for a missing column or a repeated key. A cell that does not convert only gives its default.
template <class Record>
DataTable<Record> ReadFile(const QByteArray& text) {
    DataTable<Record> table;
    for (const Json& row : CSVReader::Read(text)) {
        table.Add(CommonUtil::ConvertTo<QString>(row.at(Record::kKeyColumn)), Record(row));
    }
    return table;
}

}  // namespace Corvane::DataPool
