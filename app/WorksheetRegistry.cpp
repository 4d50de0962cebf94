/*
 * Holds the fixed table of worksheet kinds and answers lookups into it; the menu, the switcher and
 * the host read the rows through worksheetKinds and findWorksheetKind. The titles and menu texts
 * are marked with QT_TRANSLATE_NOOP, so the translation tools collect them under
 * "cambist::Worksheets" while the table itself keeps the English source text. That source text is
 * what translatedTitle and the menu pass to QCoreApplication::translate at run time. Each row's
 * factory builds a new sheet of its own type under the parent it is given.
 */
#include "WorksheetRegistry.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "BondSheet.h"
#include "DatedSheet.h"
#include "DatesSheet.h"
#include "DepreciationSheet.h"
#include "InterestSheet.h"
#include "MeasuresSheet.h"
#include "MemoriesSheet.h"
#include "PercentSheet.h"
#include "StatisticsSheet.h"
#include "Worksheets.h"

namespace cambist {

namespace {

// One instantiation per sheet type, so every row can hold a plain function pointer that builds its
// sheet with the given parent.
template <class Sheet>
Worksheet* make(QWidget* parent) {
    return new Sheet(parent);
}

// Twelve rows in menu and switcher order; Ctrl+1 to Ctrl+0 go to the first ten, and the last two
// carry Qt::Key_unknown, so they are reached only through their menu entries or the switcher.
const std::array<WorksheetKind, 12> kKinds = {{
    {"tvm", QT_TRANSLATE_NOOP("cambist::Worksheets", "TVM solver"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&TVM solver"), Qt::Key_1, "TvmSolverModel", {420, 260}, &make<TvmSolverSheet>},
    {"amortization", QT_TRANSLATE_NOOP("cambist::Worksheets", "Amortization schedule"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&Amortization"), Qt::Key_2, "AmortizationSchedule", {560, 480}, &make<AmortizationSheet>},
    {"npv", QT_TRANSLATE_NOOP("cambist::Worksheets", "NPV profile"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&NPV profile"), Qt::Key_3, "NpvProfileModel", {600, 480}, &make<NpvProfileSheet>},
    {"interest", QT_TRANSLATE_NOOP("cambist::Worksheets", "Interest conversion"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&Interest conversion"), Qt::Key_4, "InterestConversionModel", {420, 260},
     &make<InterestConversionSheet>},
    {"measures", QT_TRANSLATE_NOOP("cambist::Worksheets", "Cash-flow measures"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&Cash-flow measures"), Qt::Key_5, "CashFlowMeasuresModel", {540, 420},
     &make<CashFlowMeasuresSheet>},
    {"dated", QT_TRANSLATE_NOOP("cambist::Worksheets", "Dated cash flows"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&Dated cash flows"), Qt::Key_6, "DatedCashFlowsModel", {560, 500},
     &make<DatedCashFlowsSheet>},
    {"dates", QT_TRANSLATE_NOOP("cambist::Worksheets", "Dates"), QT_TRANSLATE_NOOP("cambist::Worksheets", "Date&s"),
     Qt::Key_7, "DatesModel", {560, 360}, &make<DatesSheet>},
    {"bond", QT_TRANSLATE_NOOP("cambist::Worksheets", "Bond"), QT_TRANSLATE_NOOP("cambist::Worksheets", "&Bond"),
     Qt::Key_8, "BondModel", {620, 480}, &make<BondSheet>},
    {"depreciation", QT_TRANSLATE_NOOP("cambist::Worksheets", "Depreciation"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "D&epreciation"), Qt::Key_9, "DepreciationModel", {600, 480}, &make<DepreciationSheet>},
    {"percent", QT_TRANSLATE_NOOP("cambist::Worksheets", "Business percentages"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "B&usiness percentages"), Qt::Key_0, "PercentModel", {460, 360}, &make<PercentSheet>},
    {"statistics", QT_TRANSLATE_NOOP("cambist::Worksheets", "Statistics"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "Statistics and &regression"), Qt::Key_unknown, "StatisticsModel", {720, 480},
     &make<StatisticsSheet>},
    {"memories", QT_TRANSLATE_NOOP("cambist::Worksheets", "Memories"),
     QT_TRANSLATE_NOOP("cambist::Worksheets", "&Memories M0\u2013M9"), Qt::Key_unknown, "MemoriesModel", {320, 360},
     &make<MemoriesSheet>},
}};

}  // namespace

// Looked up at each call, so the title follows whichever translators are installed when it is
// asked for.
QString WorksheetKind::translatedTitle() const { return QCoreApplication::translate("cambist::Worksheets", title); }

std::span<const WorksheetKind> worksheetKinds() { return kKinds; }

// A linear search over the twelve rows, comparing the characters of id with each row's id; an id
// matching no row gives null.
const WorksheetKind* findWorksheetKind(std::string_view id) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(), [id](const WorksheetKind& kind) { return kind.id == id; });
    // The pointer is into the static table, so it stays valid for the program's whole run and can
    // serve as a map key.
    return it == kKinds.end() ? nullptr : &*it;
}

}  // namespace cambist
