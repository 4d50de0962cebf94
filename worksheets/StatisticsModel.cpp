#include "StatisticsModel.h"

#include <algorithm>
#include <cmath>

#include "UseKeys.h"

namespace cambist {

namespace {

StatisticsLine line(StatisticsItem item, std::optional<double> value, StatisticsGap gap = StatisticsGap::None,
                    std::optional<RegressionModel> model = std::nullopt) {
    StatisticsLine l{item, model, value, value ? StatisticsGap::None : gap, {}};
    if (value) l.typed = useKeys(*value);
    return l;
}

void addSpread(std::vector<StatisticsLine>& lines, const Spread& s, bool isX) {
    lines.push_back(line(isX ? StatisticsItem::MeanX : StatisticsItem::MeanY, s.mean));
    lines.push_back(line(isX ? StatisticsItem::SampleX : StatisticsItem::SampleY, s.sample, StatisticsGap::OneObservation));
    lines.push_back(line(isX ? StatisticsItem::PopulationX : StatisticsItem::PopulationY, s.population));
    lines.push_back(line(isX ? StatisticsItem::SumX : StatisticsItem::SumY, s.sum));
    lines.push_back(line(isX ? StatisticsItem::SumSquaresX : StatisticsItem::SumSquaresY, s.sumOfSquares));
}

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

void addFit(std::vector<StatisticsLine>& lines, RegressionModel model, const Fit& fit, const StatisticsInput& input) {
    const StatisticsGap gap = gapOf(fit.refusal);
    const auto valued = [&fit](double x) { return fit.ok() ? std::optional<double>(x) : std::nullopt; };
    lines.push_back(line(StatisticsItem::A, valued(fit.a), gap, model));
    lines.push_back(line(StatisticsItem::B, valued(fit.b), gap, model));
    const StatisticsGap rGap = fit.ok() ? StatisticsGap::EqualY : gap;
    lines.push_back(line(StatisticsItem::R, fit.ok() ? fit.r : std::nullopt, rGap, model));
    const std::optional<double> r2 = fit.ok() && fit.r ? std::optional<double>(*fit.r * *fit.r) : std::nullopt;
    lines.push_back(line(StatisticsItem::RSquared, r2, rGap, model));
    const auto forecast = [&](std::optional<double> given, auto&& at) -> std::optional<double> {
        if (!given || !fit.ok()) return std::nullopt;
        return at(model, fit, *given);
    };
    lines.push_back(line(StatisticsItem::ForecastY, forecast(input.forecastAtX, forecastY),
                         fit.ok() ? StatisticsGap::NoForecast : gap, model));
    lines.push_back(line(StatisticsItem::ForecastX, forecast(input.forecastAtY, forecastX),
                         fit.ok() ? StatisticsGap::NoForecast : gap, model));
}

}  // namespace

StatisticsResult computeStatistics(const StatisticsInput& input) {
    StatisticsResult result;
    if (input.rows.empty()) {
        result.gap = StatisticsGap::NoRows;
        return result;
    }
    const bool finite = std::all_of(input.rows.begin(), input.rows.end(),
                                    [](const StatisticsRow& r) { return std::isfinite(r.x) && std::isfinite(r.y); });
    if (!finite) {
        result.gap = StatisticsGap::NotFinite;
        return result;
    }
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
    for (const RegressionModel model : kRegressionModels) addFit(result.lines, model, two->fit(model), input);
    result.bestFit = two->bestFit();
    return result;
}

}  // namespace cambist
