// Text copied from a spreadsheet: one row a line, cells separated by tabs.
// One reader for every paste of a table, so they all split and trim alike:
// a cell loses its spaces and a carriage return, never a tab, so an empty
// cell keeps its column and is never filled from the next.
#pragma once

#include <string_view>
#include <vector>

namespace cambist {

// The lines of text, split at each line feed.
std::vector<std::string_view> tableLines(std::string_view text);
// A line's cells, each trimmed of spaces and carriage returns.
std::vector<std::string_view> tableCells(std::string_view line);
// Whether every cell of the line is empty.
bool isBlankRow(const std::vector<std::string_view>& cells);
// Whether every cell from first on is empty: tabs a spreadsheet leaves
// after the last filled column.
bool emptyFrom(const std::vector<std::string_view>& cells, std::size_t first);

// Whether a first line is a header a spreadsheet copied ("Year<TAB>Amount"):
// a word in it and no cell that reads as data (isData). Anything else is a
// row, read and refused like any other, never dropped without a word
// ("n/a<TAB>-10000", digits of another script).
template <class IsData>
bool isHeaderRow(const std::vector<std::string_view>& cells, IsData isData) {
    bool word = false;
    for (const std::string_view cell : cells) {
        if (!cell.empty() && isData(cell)) return false;
        for (const char c : cell) word = word || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return word;
}

}  // namespace cambist
