// The NPV profile chart's plugin interface: the two functions the sheet
// resolves by name, declared once for the plugin and the sheet.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

extern "C" {
// A chart view with no data, a child of parent.
QWidget* cambistCreateNpvChart(QWidget* parent);
// Draws the curve (rate in percent, NPV), marks the roots on the zero line
// and, when irrRoot is one of their indices, the IRR key's answer among them.
void cambistShowNpvCurve(QWidget* chart, const QList<QPointF>* curve, const QList<double>* roots, int irrRoot);
// Draws data points (x, y) and a fitted curve through them, named.
void cambistShowScatter(QWidget* chart, const QList<QPointF>* points, const QList<QPointF>* curve, const QString* curveName);
}

namespace cambist {
using CreateNpvChart = decltype(&cambistCreateNpvChart);
using ShowNpvCurve = decltype(&cambistShowNpvCurve);
inline constexpr char kCreateNpvChartSymbol[] = "cambistCreateNpvChart";
inline constexpr char kShowNpvCurveSymbol[] = "cambistShowNpvCurve";
using ShowScatter = decltype(&cambistShowScatter);
inline constexpr char kShowScatterSymbol[] = "cambistShowScatter";
}  // namespace cambist
