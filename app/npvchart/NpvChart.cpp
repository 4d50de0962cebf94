// The NPV profile chart, built as a plugin of its own so that the calculator
// loads Qt Charts only when the profile is opened.
#include "NpvChartApi.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The window's own colours, a dark palette's too. Taken again at every
// drawing: a palette set or changed after the chart was made (a dark
// theme chosen at run time) would otherwise leave a white chart with
// labels in the dark palette's white text.
void followPalette(QChartView* view) {
    QChart* chart = view->chart();
    const QPalette palette = view->palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    view->setBackgroundBrush(palette.color(QPalette::Window));
}

// A chart emptied of its series and axes, in the window's colours, to be
// drawn anew.
void clear(QChartView* view) {
    QChart* chart = view->chart();
    followPalette(view);
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QValueAxis* valueAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

// The axes in the window's text colour, below and left, under every series.
void attachAxes(QWidget* widget, QChart* chart, QValueAxis* x, QValueAxis* y) {
    const QPalette palette = widget->palette();
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setTitleBrush(palette.color(QPalette::Text));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

}  // namespace

QWidget* cambistCreateNpvChart(QWidget* parent) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 180);
    followPalette(view);
    view->setObjectName(QStringLiteral("npvChart"));
    return view;
}

void cambistShowNpvCurve(QWidget* widget, const QList<QPointF>* curve, const QList<double>* roots, int irrRoot) {
    auto* view = static_cast<QChartView*>(widget);
    QChart* chart = view->chart();
    clear(view);
    auto* line = new QLineSeries;
    line->setName(QObject::tr("NPV"));
    // The scale follows the middle of the curve, so that values exploding
    // near -100 % do not flatten the rest to a line: the 10th to 90th
    // percentile of the values, and zero, with room around them.
    std::vector<double> values;
    for (const QPointF& point : *curve) {
        if (!std::isfinite(point.y())) continue;
        line->append(point);
        values.push_back(point.y());
    }
    double low = 0, high = 0;
    if (!values.empty()) {
        std::sort(values.begin(), values.end());
        const auto at = [&values](double share) { return values[static_cast<std::size_t>(share * double(values.size() - 1))]; };
        low = std::min(0.0, at(0.1));
        high = std::max(0.0, at(0.9));
        const double spread = high - low;
        low = std::max(values.front(), low - spread * 0.5);
        high = std::min(values.back(), high + spread * 0.5);
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    auto* zeros = new QScatterSeries;
    zeros->setName(QObject::tr("NPV zero"));
    zeros->setMarkerSize(9);
    auto* answer = new QScatterSeries;
    answer->setName(QObject::tr("IRR key"));
    answer->setMarkerSize(14);
    answer->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    for (qsizetype k = 0; k < roots->size(); ++k) {
        zeros->append(roots->at(k), 0);
        if (k == irrRoot) answer->append(roots->at(k), 0);
    }
    chart->addSeries(line);
    chart->addSeries(zeros);
    chart->addSeries(answer);
    QValueAxis* x = valueAxis(QObject::tr("Rate (%)"));
    QValueAxis* y = valueAxis(QObject::tr("NPV"));
    if (!curve->isEmpty()) x->setRange(curve->front().x(), curve->back().x());
    const double margin = (high - low) * 0.05 + 1e-9;
    y->setRange(low - margin, high + margin);
    // Ticks at round numbers (0, 50, 100 …), not at 8.59849 and 137.5.
    x->applyNiceNumbers();
    y->applyNiceNumbers();
    attachAxes(widget, chart, x, y);
}

void cambistShowScatter(QWidget* widget, const QList<QPointF>* points, const QList<QPointF>* curve, const QString* curveName) {
    auto* view = static_cast<QChartView*>(widget);
    QChart* chart = view->chart();
    clear(view);
    auto* data = new QScatterSeries;
    data->setName(QObject::tr("Data"));
    data->setMarkerSize(7);
    // A series belongs to the chart only once added: made only when drawn.
    QLineSeries* fitted = curve->isEmpty() ? nullptr : new QLineSeries;
    if (fitted) fitted->setName(*curveName);
    double lowX = 0, highX = 0, lowY = 0, highY = 0;
    bool any = false;
    const auto include = [&](const QPointF& p) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
        if (!any) {
            lowX = highX = p.x();
            lowY = highY = p.y();
            any = true;
        }
        lowX = std::min(lowX, p.x());
        highX = std::max(highX, p.x());
        lowY = std::min(lowY, p.y());
        highY = std::max(highY, p.y());
        return true;
    };
    for (const QPointF& p : *points) {
        if (include(p)) data->append(p);
    }
    for (const QPointF& p : *curve) {
        if (std::isfinite(p.x()) && std::isfinite(p.y())) fitted->append(p);
    }
    chart->addSeries(data);
    if (fitted) chart->addSeries(fitted);
    QValueAxis* x = valueAxis(QStringLiteral("x"));
    QValueAxis* y = valueAxis(QStringLiteral("y"));
    if (any) {
        const double padX = (highX - lowX) * 0.05 + 1e-9 * (std::fabs(highX) + 1);
        const double padY = (highY - lowY) * 0.05 + 1e-9 * (std::fabs(highY) + 1);
        x->setRange(lowX - padX, highX + padX);
        y->setRange(lowY - padY, highY + padY);
        x->applyNiceNumbers();
        y->applyNiceNumbers();
    }
    attachAxes(widget, chart, x, y);
}
