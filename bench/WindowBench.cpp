// One key through the real Qt window on the offscreen platform, from the
// click to every widget updated.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <string>
#include <vector>

#include "CalculatorWindow.h"
#include "DatedSheet.h"
#include "StatisticsSheet.h"
#include "MeasuresSheet.h"
#include "KeyCatalogue.h"
#include "PastedText.h"
#include "RecordingWindow.h"
#include "WorksheetRegistry.h"
#include "Worksheets.h"
#include "ProcessSetup.h"

namespace {

// The application, made by the first benchmark that needs a window, so the
// ones before it run in a process where Qt has not started.
void startQt() {
    static int argc = 1;
    static char name[] = "cambist_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        cambist::prepareProcess();
        return new cambist::Application(argc, argv);
    }();
    (void)application;
}

// The IRR key over a full list of 60,000 rows, the engine alone with no
// window: first in a process where Qt has not started, then in the same
// process once a window has painted and Qt has hashed strings, the key sent
// from the event loop as every key is. The two must agree: a gap here is a
// CPU penalty that Qt's code leaves to ours.
cambist::RecordedCalculator& fullList() {
    static cambist::RecordedCalculator calculator;
    static const bool filled = [] {
        const std::string returns = std::to_string(cambist::MAX_CASH_FLOW_ROWS - 1);
        return calculator.pressKeys("toggleSimpleComplex 1000 negate addCashFlow " + returns + " setN 2000 / " + returns +
                                    " addCashFlow");
    }();
    (void)filled;
    return calculator;
}

void pressIrr() { fullList().press(cambist::parseKeys("calcIY").presses.front()); }

void BM_IrrKeyBeforeQtStarts(benchmark::State& state) {
    if (QCoreApplication::instance()) {
        state.SkipWithError("Qt has started already: run this benchmark first");
        return;
    }
    for (auto _ : state) pressIrr();
    state.counters["irr"] = fullList().controller().displayedNumber();
}
BENCHMARK(BM_IrrKeyBeforeQtStarts)->Unit(benchmark::kMillisecond);

void BM_IrrKeyAfterQtStarted(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window.update();  // a paint between keys, as in use
        QHash<QString, int> hashed;
        hashed.insert(QString(64, QLatin1Char('x')), 1);
        state.ResumeTiming();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &pressIrr, Qt::QueuedConnection);
        QApplication::processEvents();
    }
    state.counters["irr"] = fullList().controller().displayedNumber();
}
BENCHMARK(BM_IrrKeyAfterQtStarted)->Unit(benchmark::kMillisecond);

QPushButton* key(cambist::CalculatorWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

void BM_WindowKey(benchmark::State& state, const char* name, const char* reset) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    QApplication::processEvents();
    QPushButton* button = key(window, name);
    QPushButton* undo = key(window, reset);
    for (auto _ : state) {
        button->click();
        // Widgets repaint from the event loop; run it so the update is done.
        QApplication::processEvents();
        state.PauseTiming();
        undo->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_WindowKey, digit, "digit7", "clearPressed")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowKey, equals, "equalPressed", "allClearPressed")->Unit(benchmark::kMicrosecond);

// Clicks the window's buttons for keys written as cambist-keys takes them.
void clickKeys(cambist::CalculatorWindow& window, const std::string& keys) {
    for (const cambist::KeyPress& press : cambist::parseKeys(keys).presses) window.clickKey(press.action->name, press.tag);
}

// The slowest key: an internal rate of return over a full cash-flow list,
// with the table refreshed.
void BM_WindowIrrFullList(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    const std::string returns = std::to_string(cambist::MAX_CASH_FLOW_ROWS - 1);
    clickKeys(window, "toggleSimpleComplex 1000 negate addCashFlow " + returns + " setN 2000 / " + returns +
                          " addCashFlow");
    QApplication::processEvents();
    QPushButton* irr = key(window, "calcIY");
    for (auto _ : state) {
        irr->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowIrrFullList)->Unit(benchmark::kMillisecond);

// A full cash-flow list with every worksheet open: a digit must not wait
// for the sheets (they recompute only when their input changed), and an
// append answers at once while the NPV profile of the new list is computed
// away from the keys.
void openEverySheetOnAFullList(cambist::CalculatorWindow& window) {
    window.show();
    const std::string returns = std::to_string(cambist::MAX_CASH_FLOW_ROWS - 2);
    clickKeys(window, "toggleSimpleComplex 1000 negate addCashFlow " + returns + " setN 2000 / " + returns +
                          " addCashFlow 360 setN 0.5 setIY");
    for (const cambist::WorksheetKind& kind : cambist::worksheetKinds()) window.showWorksheet(kind.id);
    auto* profile = qobject_cast<cambist::NpvProfileSheet*>(window.worksheet("npv"));
    while (profile->isComputing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
}

void BM_WindowDigitWithEverySheetOpen(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    openEverySheetOnAFullList(window);
    QPushButton* digit = key(window, "digit7");
    QPushButton* clear = key(window, "clearPressed");
    for (auto _ : state) {
        digit->click();
        QApplication::processEvents();
        state.PauseTiming();
        clear->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = cambist::MAX_CASH_FLOW_ROWS - 1;
}
BENCHMARK(BM_WindowDigitWithEverySheetOpen)->Unit(benchmark::kMillisecond);

// The list's last row removed and appended again: the calculator answers,
// and the profile starts computing off the GUI thread.
void BM_WindowAppendWithEverySheetOpen(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    openEverySheetOnAFullList(window);
    auto* profile = qobject_cast<cambist::NpvProfileSheet*>(window.worksheet("npv"));
    for (auto _ : state) {
        state.PauseTiming();
        key(window, "buttonNCFY")->click();
        QApplication::processEvents();
        while (profile->isComputing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        clickKeys(window, "1 setN 33");
        QApplication::processEvents();
        state.ResumeTiming();
        key(window, "buttonCFY")->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = cambist::MAX_CASH_FLOW_ROWS - 1;
}
BENCHMARK(BM_WindowAppendWithEverySheetOpen)->Unit(benchmark::kMillisecond);

// ---- What users do, each sheet at its bound, median and worst case -------

// Times body once per iteration, key to repaint, and reports the median and
// the worst of them beside the mean.
template <class Prepare, class Body>
void timeEach(benchmark::State& state, Prepare prepare, Body body) {
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        body();
        QApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count() * 1e3);
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

void waitForSheets(cambist::CalculatorWindow& window) {
    for (int round = 0; round < 2000; ++round) {
        bool busy = false;
        if (auto* profile = qobject_cast<cambist::NpvProfileSheet*>(window.worksheet("npv"))) busy |= profile->isComputing();
        if (auto* measures = qobject_cast<cambist::CashFlowMeasuresSheet*>(window.worksheet("measures"))) busy |= measures->isComputing();
        if (auto* dated = qobject_cast<cambist::DatedCashFlowsSheet*>(window.worksheet("dated"))) busy |= dated->isComputing();
        if (auto* statistics = qobject_cast<cambist::StatisticsSheet*>(window.worksheet("statistics"))) busy |= statistics->isComputing();
        if (!busy) break;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    QApplication::processEvents();
}

// The dated rows of the sheet's bound: a year of days from 1900, an outlay
// first and returns after it.
QString datedRowsText(int rows) {
    QString text = QStringLiteral("Date\tAmount\n");
    text.reserve(rows * 24);
    const QDate first(1900, 1, 1);
    for (int r = 0; r < rows; ++r) {
        text += first.addDays(r).toString(Qt::ISODate);
        text += r == 0 ? QStringLiteral("\t-1000000\n") : QStringLiteral("\t%1\n").arg(20 + r % 7);
    }
    return text;
}

// A million (x, y) rows, near a line.
std::vector<cambist::StatisticsRow> statisticsRows(std::size_t count) {
    std::vector<cambist::StatisticsRow> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = 1 + static_cast<double>(i % 1000);
        rows[i] = {x, 3 + 2 * x + static_cast<double>(i % 7) / 10};
    }
    return rows;
}

// The calculator's list at 59,999 rows, the dated sheet at 60,000, the
// depreciation sheet at a life of 10,000 years, the statistics sheet at a
// million rows, and every sheet open.
struct EverySheetAtItsBound {
    cambist::CalculatorWindow window;
    EverySheetAtItsBound() {
        openEverySheetOnAFullList(window);
        auto* dated = qobject_cast<cambist::DatedCashFlowsSheet*>(window.worksheet("dated"));
        dated->pasteText(datedRowsText(static_cast<int>(cambist::kMaxDatedRows)));
        window.worksheet("depreciation")->findChild<QLineEdit*>(QStringLiteral("life"))->setText(QStringLiteral("10000"));
        qobject_cast<cambist::StatisticsSheet*>(window.worksheet("statistics"))
            ->rows()
            .replace(statisticsRows(cambist::kMaxStatisticsRows));
        waitForSheets(window);
    }
};

void BM_UserKeyWithEverySheetAtItsBound(benchmark::State& state, const char* keys, const char* undo) {
    startQt();
    EverySheetAtItsBound every;
    cambist::CalculatorWindow& window = every.window;
    timeEach(
        state,
        [&] {
            clickKeys(window, undo);
            waitForSheets(window);
        },
        [&] { clickKeys(window, keys); });
    waitForSheets(window);
}
BENCHMARK_CAPTURE(BM_UserKeyWithEverySheetAtItsBound, digit, "7", "clearPressed")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UserKeyWithEverySheetAtItsBound, cf_plus, "addCashFlow", "delCashFlow 1 setN 33")
    ->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UserKeyWithEverySheetAtItsBound, cf_minus, "delCashFlow", "1 setN 33 addCashFlow")
    ->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UserKeyWithEverySheetAtItsBound, store_iy, "setIY", "allClearPressed 7.5")
    ->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UserKeyWithEverySheetAtItsBound, irr, "calcIY", "allClearPressed")
    ->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The statistics sheet at a million rows: one cell edited (the statistics
// follow away from the keys), and the statistics themselves.
void BM_StatisticsEditAtItsBound(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    window.showWorksheet("statistics");
    auto* sheet = qobject_cast<cambist::StatisticsSheet*>(window.worksheet("statistics"));
    sheet->rows().replace(statisticsRows(cambist::kMaxStatisticsRows));
    waitForSheets(window);
    int edit = 0;
    timeEach(
        state, [&] { waitForSheets(window); },
        [&] {
            cambist::StatisticsRowsModel& rows = sheet->rows();
            rows.setData(rows.index(500'000, 1), QString::number(10 + edit++ % 5), Qt::EditRole);
        });
    waitForSheets(window);
}
BENCHMARK(BM_StatisticsEditAtItsBound)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_StatisticsOfAMillionRows(benchmark::State& state) {
    cambist::StatisticsInput input;
    input.rows = statisticsRows(cambist::kMaxStatisticsRows);
    input.forecastAtX = 5;
    for (auto _ : state) benchmark::DoNotOptimize(cambist::computeStatistics(input));
}
BENCHMARK(BM_StatisticsOfAMillionRows)->Unit(benchmark::kMillisecond);

// The dated sheet: a paste of 10,000 and of 60,000 rows (the list's own
// answer follows off the keys), an edit of one cell, a keystroke in the
// rate field, all at 60,000 rows.
void BM_DatedPaste(benchmark::State& state) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    window.showWorksheet("dated");
    auto* dated = qobject_cast<cambist::DatedCashFlowsSheet*>(window.worksheet("dated"));
    const QString text = datedRowsText(static_cast<int>(state.range(0)));
    timeEach(
        state, [&] { waitForSheets(window); }, [&] { dated->pasteText(text); });
    waitForSheets(window);
    state.counters["rows"] = static_cast<double>(dated->rows().size());
}
BENCHMARK(BM_DatedPaste)->Arg(10'000)->Arg(60'000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DatedEditAtItsBound(benchmark::State& state, bool rateField) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    window.showWorksheet("dated");
    auto* dated = qobject_cast<cambist::DatedCashFlowsSheet*>(window.worksheet("dated"));
    dated->pasteText(datedRowsText(static_cast<int>(cambist::kMaxDatedRows)));
    waitForSheets(window);
    auto* table = dated->findChild<QTableView*>(QStringLiteral("datedRows"));
    auto* rate = dated->findChild<QLineEdit*>(QStringLiteral("datedRate"));
    int round = 0;
    timeEach(
        state, [&] { waitForSheets(window); },
        [&] {
            ++round;
            if (rateField) {
                rate->setText(QStringLiteral("%1").arg(5 + round % 7));
            } else {
                table->model()->setData(table->model()->index(30'000, 1), QStringLiteral("%1").arg(30 + round % 7));
            }
        });
    waitForSheets(window);
}
BENCHMARK_CAPTURE(BM_DatedEditAtItsBound, one_cell, false)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DatedEditAtItsBound, rate_keystroke, true)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The amortization sheet at its bound of 1,000,000 periods: ticking
// "Rounded to the cent" and Copy schedule.
// Resident memory of the process, MiB.
double residentMiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_AmortizationAtItsBound(benchmark::State& state, bool copy) {
    startQt();
    const double before = residentMiB();
    cambist::CalculatorWindow window;
    window.show();
    clickKeys(window, "1000000 setN 0.0001 setIY 1000000 setPV 0 setFV calcPMT");
    window.showWorksheet("amortization");
    QWidget* sheet = window.worksheet("amortization");
    auto* cents = sheet->findChild<QCheckBox*>(QStringLiteral("roundToCents"));
    auto* copyButton = sheet->findChild<QPushButton*>(QStringLiteral("copySchedule"));
    auto* amortization = qobject_cast<cambist::AmortizationSheet*>(sheet);
    QApplication::processEvents();
    timeEach(
        state,
        [&] {
            while (amortization->isCopying()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            if (!copy) cents->setChecked(false);
            QApplication::processEvents();
        },
        [&] {
            if (copy) {
                copyButton->click();
            } else {
                cents->setChecked(true);
            }
        });
    while (amortization->isCopying()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    state.counters["rss_before_mib"] = before;
    state.counters["rss_text_on_clipboard_mib"] = residentMiB();
    QApplication::clipboard()->clear();
    cambist::returnFreeMemory();
    state.counters["rss_cleared_mib"] = residentMiB();
}
BENCHMARK_CAPTURE(BM_AmortizationAtItsBound, round_to_cents, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AmortizationAtItsBound, copy_schedule, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Paste of the longest text the window accepts (an expression of 1,000
// characters), and of texts it refuses: one just past the bound and 100 MB.
void BM_WindowPaste(benchmark::State& state, QString text) {
    startQt();
    cambist::CalculatorWindow window;
    window.show();
    QApplication::clipboard()->setText(text);
    text.clear();
    for (auto _ : state) {
        window.pasteClipboard();
        QApplication::processEvents();  // the clipboard answers from the event loop
        QApplication::processEvents();
        state.PauseTiming();
        window.clickKey("allClearPressed");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    QApplication::clipboard()->clear();
}
QString longestExpression() {
    QString text = QStringLiteral("1");
    while (text.size() + 2 <= static_cast<qsizetype>(cambist::kMaxPastedLength)) text += QStringLiteral("+1");
    return text;
}
BENCHMARK_CAPTURE(BM_WindowPaste, longest_accepted, longestExpression())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowPaste, just_past_the_bound, QString(1001, QLatin1Char('7')))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowPaste, refused_100_MB, QString(100'000'000, QLatin1Char('7')))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
