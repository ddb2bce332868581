#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace Corvane {

/// A Baccarat road: columns of six cells, row 0 at the top. A run goes down its column, and once it meets the bottom or
/// a taken cell it turns right and stays on that row. A default `Cell` is empty, and says so with `IsEmpty`.
template <class Cell>
class Road {
public:
    static constexpr size_t kHeight = 6;
    using Column = std::array<Cell, kHeight>;

    const std::vector<Column>& Columns() const { return columns_; }
    /// The cell placed last; an empty one on an empty road.
    Cell Last() const { return columns_.empty() ? Cell() : columns_[column_][row_]; }
    /// The cell to the left of the one placed last; an empty one at the edge.
    Cell LeftOfLast() const { return column_ == 0 ? Cell() : columns_[column_ - 1][row_]; }
    /// Whether the current run has turned right: the dragon's tail.
    bool HasTurned() const { return turned_; }

    /// Continues the current run, or opens a new one at the first free top cell. `keepRight` forbids going down.
    void Place(const Cell& cell, bool continuesRun, bool keepRight) {
        if (!continuesRun || columns_.empty()) {
            const auto free = std::ranges::find_if(columns_, [](const Column& column) { return column[0].IsEmpty(); });
            column_ = free - columns_.begin();
            row_ = 0;
            turned_ = false;
        } else if (!keepRight && row_ + 1 < kHeight && columns_[column_][row_ + 1].IsEmpty()) {
            ++row_;
        } else {
            ++column_;
            turned_ = true;
        }
        if (column_ == columns_.size()) columns_.emplace_back();
        columns_[column_][row_] = cell;
    }

private:
    std::vector<Column> columns_;
    size_t column_ = 0;
    size_t row_ = 0;
    bool turned_ = false;
};

}  // namespace Corvane
