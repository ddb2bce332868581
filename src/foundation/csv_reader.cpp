/*
 * Turns a table's text into JSON rows. Read takes one line at a time off a shrinking view, Split
 * cuts it into fields, and Cell decides each field's type. The fields are views into the caller's
 * text until they are copied into a row. Quotes protect commas but not line breaks, which end the
 * row regardless.
 */
#include "foundation/csv_reader.h"

#include <algorithm>
#include <fmt/format.h>

#include "foundation/number_text.h"
#include "platform/files.h"

namespace Corvane::CSVReader {
namespace {

using Fields = std::vector<std::string_view>;

// "\r\n" and "\n\r" leave an empty line behind here, which gives no row anyway.
std::string_view TakeLine(std::string_view& text) {
    const size_t end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }) - text.begin();
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

/// A comma separates when an even number of quotes follows it on the line.
void Split(std::string_view line, Fields& fields) {
    // In a,"b,c",d the first comma has two quotes after it and separates; the one inside has one
    // and stays in its field. An empty line still gives one empty field, so Read may call front().
    fields.clear();
    auto quotesLeft = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        quotesLeft -= line[i] == '"';
        if (line[i] != ',' || quotesLeft % 2) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.push_back(line.substr(start));
}

void Replace(std::string& text, std::string_view word, char letter) {
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        text.replace(at, word.size(), 1, letter);
    }
}

/// The number without its group separators, which may only follow a digit of the whole part.
std::optional<std::string> Ungrouped(std::string text) {
    if (const size_t comma = text.find(','); comma != text.npos) {
        // ",5" and "1.5,2" stay texts, while "1,234" becomes 1234. The length of the groups isn't
        // checked, so "1,23" gives 123.
        if (text.find_first_of("0123456789") > comma || text.rfind(',') > text.find_first_of(".eE")) return {};
        std::erase(text, ',');
    }
    return text;
}

Json Cell(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    std::string text(field);
    std::erase(text, '\\');
    // These marks are replaced after the line was split, so a comma made here can't separate
    // fields.
    Replace(text, "<br>", '\n');
    Replace(text, "<c>", ',');

    const auto number = Ungrouped(text);
    if (!number) return text;
    if (const auto whole = NumberText::ParseInteger<int64_t>(*number)) return *whole;
    const auto decimal = NumberText::ParseDecimal(*number);
    if (!decimal) return text;
    // By way of the float's shortest text, so that 0.1 stays 0.1.
    const auto narrow = static_cast<float>(*decimal);
    // Widening the float 0.1 directly would give 0.10000000149. NaN and infinity are written as
    // "nan" and "inf", which ParseDecimal refuses, so value_or passes them on.
    return NumberText::ParseDecimal(fmt::to_string(narrow)).value_or(narrow);
}

}  // namespace

std::vector<Json> Read(const QByteArray& text) {
    std::string_view rest(text.data(), text.size());
    // A byte order mark left in place would become part of the first column's name.
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    Fields columns, fields;
    Split(TakeLine(rest), columns);

    std::vector<Json> rows;
    while (!rest.empty()) {
        Split(TakeLine(rest), fields);
        // A row whose first field is empty is skipped, even when later fields are filled.
        if (fields.front().empty()) continue;
        auto& row = rows.emplace_back(Json::value_t::object).get_ref<Json::object_t&>();
        row.reserve(columns.size());
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            row[std::string(columns[i])] = Cell(fields[i]);
    }
    return rows;
}

std::vector<Json> ReadResource(const QString& name) {
    const auto text = Files::Read(":/assets/" + name);
    if (!text) throw std::invalid_argument("There is no text resource " + name.toStdString());
    return Read(*text);
}

}  // namespace Corvane::CSVReader
