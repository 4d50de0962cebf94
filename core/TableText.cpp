/*
 * Splits pasted table text into lines at line feeds and into tab-separated cells, each trimmed.
 * The results are views into the caller's text, so that text must outlive them.
 */
#include "TableText.h"

#include <algorithm>

namespace cambist {

namespace {

std::string_view trimmedCell(std::string_view s) {
    // The tab is not trimmed, so an empty cell between tabs keeps its column.
    const auto space = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string_view> tableLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Text that ends in a line feed yields a last empty line, and empty text yields one empty
    // line; both are blank rows to callers.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> tableCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // A line with no tab is one cell.
        cells.push_back(trimmedCell(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

bool emptyFrom(const std::vector<std::string_view>& cells, std::size_t first) {
    // A first beyond the last cell is clamped, so the empty range it leaves counts as all empty.
    return std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(std::min(first, cells.size())), cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

bool isBlankRow(const std::vector<std::string_view>& cells) { return emptyFrom(cells, 0); }

}  // namespace cambist
