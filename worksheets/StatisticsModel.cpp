/*
 * Turns the sheet's rows into labelled result lines, each with a value or the reason it has none.
 * computeStatistics checks the whole table first, then lists N and each variable's spread through
 * addSpread, and for two variables the sum of products and one addFit block per regression model,
 * followed by the scatter data from addPlot. readStatisticsRows parses pasted text into rows,
 * refusing the whole paste at its first bad line, and statisticsRowsText writes rows back as
 * tab-separated text.
 */
#include "StatisticsModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "NumberText.h"
#include "TableText.h"
#include "UseKeys.h"

namespace cambist {

namespace {

// A line with a value always gets gap None and its Use keys; the given gap applies only when the
// value is absent.
StatisticsLine line(StatisticsItem item, std::optional<double> value, StatisticsGap gap = StatisticsGap::None,
                    std::optional<RegressionModel> model = std::nullopt) {
    StatisticsLine l{item, model, value, value ? StatisticsGap::None : gap, {}};
    if (value) l.typed = useKeys(*value);
    return l;
}

// Adds five lines per variable in a fixed order; only the sample deviation names a reason (one
// observation) when it has no value.
void addSpread(std::vector<StatisticsLine>& lines, const Spread& s, bool isX) {
    lines.push_back(line(isX ? StatisticsItem::MeanX : StatisticsItem::MeanY, s.mean));
    lines.push_back(line(isX ? StatisticsItem::SampleX : StatisticsItem::SampleY, s.sample, StatisticsGap::OneObservation));
    lines.push_back(line(isX ? StatisticsItem::PopulationX : StatisticsItem::PopulationY, s.population));
    lines.push_back(line(isX ? StatisticsItem::SumX : StatisticsItem::SumY, s.sum));
    lines.push_back(line(isX ? StatisticsItem::SumSquaresX : StatisticsItem::SumSquaresY, s.sumOfSquares));
}

// Maps each fit refusal to the gap of the same name; the last return is reached only for a value
// outside the enum.
StatisticsGap gapOf(FitRefusal refusal) {
    switch (refusal) {
        case FitRefusal::None: return StatisticsGap::None;
        case FitRefusal::XNotPositive: return StatisticsGap::XNotPositive;
        case FitRefusal::YNotPositive: return StatisticsGap::YNotPositive;
        case FitRefusal::EqualX: return StatisticsGap::EqualX;
        case FitRefusal::TooFewRows: return StatisticsGap::TooFewRows;
    }
    return StatisticsGap::None;
}

// Adds six lines per model. A refused fit gives every line the refusal's gap; with a fit, a
// missing r shows as EqualY and a missing forecast as NoForecast.
void addFit(std::vector<StatisticsLine>& lines, RegressionModel model, const Fit& fit, const StatisticsInput& input) {
    const StatisticsGap gap = gapOf(fit.refusal);
    const auto valued = [&fit](double x) { return fit.ok() ? std::optional<double>(x) : std::nullopt; };
    lines.push_back(line(StatisticsItem::A, valued(fit.a), gap, model));
    lines.push_back(line(StatisticsItem::B, valued(fit.b), gap, model));
    const StatisticsGap rGap = fit.ok() ? StatisticsGap::EqualY : gap;
    lines.push_back(line(StatisticsItem::R, fit.ok() ? fit.r : std::nullopt, rGap, model));
    // The square of r, e.g. r = -0.9 gives 0.81; absent whenever r is.
    const std::optional<double> r2 = fit.ok() && fit.r ? std::optional<double>(*fit.r * *fit.r) : std::nullopt;
    lines.push_back(line(StatisticsItem::RSquared, r2, rGap, model));
    // The same rule serves both forecasts: at is forecastY or forecastX, called only with a given
    // X' or Y' and a fit.
    const auto forecast = [&](std::optional<double> given, auto&& at) -> std::optional<double> {
        if (!given || !fit.ok()) return std::nullopt;
        return at(model, fit, *given);
    };
    lines.push_back(line(StatisticsItem::ForecastY, forecast(input.forecastAtX, forecastY),
                         fit.ok() ? StatisticsGap::NoForecast : gap, model));
    lines.push_back(line(StatisticsItem::ForecastX, forecast(input.forecastAtY, forecastX),
                         fit.ok() ? StatisticsGap::NoForecast : gap, model));
}

// Every k-th row, at most kMostPlottedPoints of them, and the best fit's
// curve at kCurvePoints x from the smallest x to the largest.
void addPlot(StatisticsResult& result, const std::vector<StatisticsRow>& rows, const TwoVariables& two) {
    // Ceiling division: 5000 rows give step (5000 + 1999) / 2000 = 3, so rows 0, 3, …, 4998 are
    // plotted, 1667 points; up to 2000 rows give step 1.
    const std::size_t step = std::max<std::size_t>(1, (rows.size() + kMostPlottedPoints - 1) / kMostPlottedPoints);
    for (std::size_t i = 0; i < rows.size(); i += step) result.plotted.push_back({rows[i].x, rows[i].y});
    if (!result.bestFit) return;
    // The rows are never empty here, since computeStatistics returns before addPlot on an empty
    // table.
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end(),
                                                 [](const StatisticsRow& a, const StatisticsRow& b) { return a.x < b.x; });
    const double from = low->x;
    const double to = high->x;
    for (std::size_t k = 0; k < kCurvePoints; ++k) {
        // k = 0 gives the smallest x and k = kCurvePoints - 1 the largest, evenly spaced between.
        const double x = from + (to - from) * static_cast<double>(k) / static_cast<double>(kCurvePoints - 1);
        // An x where the best fit has no value is skipped, so the curve may hold fewer than
        // kCurvePoints points.
        if (const auto y = forecastY(*result.bestFit, two.fit(*result.bestFit), x)) result.curve.push_back({x, *y});
    }
}

}  // namespace

StatisticsResult computeStatistics(const StatisticsInput& input) {
    StatisticsResult result;
    // An empty table lists no lines at all, only the table's gap.
    if (input.rows.empty()) {
        result.gap = StatisticsGap::NoRows;
        return result;
    }
    // One NaN or infinite x or y anywhere refuses the whole table.
    const bool finite = std::all_of(input.rows.begin(), input.rows.end(),
                                    [](const StatisticsRow& r) { return std::isfinite(r.x) && std::isfinite(r.y); });
    if (!finite) {
        result.gap = StatisticsGap::NotFinite;
        return result;
    }
    // One variable: each row's y is read as its x's frequency, and no regression or plot is made.
    if (input.variables == Variables::One) {
        const auto one = oneVariable(input.rows);
        if (!one) {
            result.gap = StatisticsGap::NoFrequency;
            return result;
        }
        result.lines.push_back(line(StatisticsItem::N, one->n));
        addSpread(result.lines, one->x, true);
        return result;
    }
    const auto two = twoVariables(input.rows);
    if (!two) {
        result.gap = StatisticsGap::NotFinite;
        return result;
    }
    result.lines.push_back(line(StatisticsItem::N, two->n));
    addSpread(result.lines, two->x, true);
    addSpread(result.lines, two->y, false);
    result.lines.push_back(line(StatisticsItem::SumXY, two->sumOfProducts));
    // One block of fit lines per model, in the order of kRegressionModels, before the best fit is
    // chosen among them.
    for (const RegressionModel model : kRegressionModels) addFit(result.lines, model, two->fit(model), input);
    result.bestFit = two->bestFit();
    addPlot(result, input.rows, *two);
    return result;
}

ReadStatisticsRows readStatisticsRows(std::string_view text, char decimal, Variables variables) {
    ReadStatisticsRows read;
    // Replaces whatever was read so far, so a refused paste returns no rows at all.
    const auto refuse = [&read](StatisticsPasteRefusal why, std::size_t line) {
        read = ReadStatisticsRows{{}, why, line};
        return read;
    };
    const auto number = [decimal](std::string_view cell) { return readLocaleNumber(cell, decimal); };
    const std::vector<std::string_view> lines = tableLines(text);
    bool first = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t lineNumber = k + 1;
        const std::vector<std::string_view> cells = tableCells(lines[k]);
        // Blank lines are skipped anywhere and do not count as the first line.
        if (isBlankRow(cells)) continue;
        // Only the first non-blank line may be taken as a header; a later line of words is refused
        // as not a number.
        if (first && isHeaderRow(cells, [&number](std::string_view cell) { return number(cell).has_value(); })) {
            first = false;
            continue;
        }
        first = false;
        const auto x = number(cells[0]);
        if (!x) return refuse(StatisticsPasteRefusal::NotANumber, lineNumber);
        // Cells from the third on must be empty, so trailing empty tab fields are allowed.
        if (!emptyFrom(cells, 2)) return refuse(StatisticsPasteRefusal::TooManyFields, lineNumber);
        // A lone x gets frequency 1, which only one variable accepts.
        double y = 1;
        if (cells.size() >= 2 && !cells[1].empty()) {
            const auto cell = number(cells[1]);
            if (!cell) return refuse(StatisticsPasteRefusal::NotANumber, lineNumber);
            y = *cell;
        } else if (variables == Variables::Two) {
            return refuse(StatisticsPasteRefusal::MissingY, lineNumber);
        }
        read.rows.push_back({*x, y});
        // Checked after adding, so the paste is refused at the line that holds the row past
        // kMaxStatisticsRows.
        if (read.rows.size() > kMaxStatisticsRows) return refuse(StatisticsPasteRefusal::TooManyRows, lineNumber);
    }
    if (read.rows.empty()) return refuse(StatisticsPasteRefusal::NoRows, 0);
    return read;
}

std::string statisticsRowsText(std::span<const StatisticsRow> rows, std::string_view xHeader, std::string_view yHeader,
                               char decimal) {
    std::string text;
    text.append(xHeader).append("\t").append(yHeader).append("\n");
    // Every digit the value holds (the shortest text that reads back as
    // it), with the locale's decimal sign.
    const auto written = [decimal](double v) {
        // std::to_chars with no format writes the shortest text that reads back as the same
        // double, always with '.', which is then swapped for the locale's sign.
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
        std::string s(buffer.data(), end);
        std::replace(s.begin(), s.end(), '.', decimal);
        return s;
    };
    for (const StatisticsRow& row : rows) text += written(row.x) + "\t" + written(row.y) + "\n";
    return text;
}

}  // namespace cambist
