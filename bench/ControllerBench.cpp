// One key through the controller and the recording window, and the solvers
// at scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Amortization.h"
#include "DatedCashFlows.h"
#include "NpvProfileModel.h"
#include "Tvm.h"
#include "RecordingWindow.h"

namespace cambist {
namespace {

KeyPress keyOf(const char* token) { return parseKeyToken(token).front(); }


// Times one key press alone: the keys that bring the calculator to the
// state the key needs are pressed outside the timed region. The key goes
// through the dispatcher alone, or with the history recording it as the
// window does.
void timeKey(benchmark::State& state, const std::string& setup, const char* key, bool withHistory) {
    RecordedCalculator calculator;
    const KeyPress press = keyOf(key);
    for (auto _ : state) {
        calculator.pressKeys(setup);
        const auto start = std::chrono::steady_clock::now();
        if (withHistory) {
            calculator.press(press);
        } else {
            pressKey(calculator.controller(), press);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_Key(benchmark::State& state, const char* setup, const char* key) { timeKey(state, setup, key, false); }
void BM_KeyWithHistory(benchmark::State& state, const char* setup, const char* key) {
    timeKey(state, setup, key, true);
}

// A digit appended to an entry, the point, an operator that reduces a power
// and a product, equals that closes two brackets, memory add.
BENCHMARK_CAPTURE(BM_Key, digit, "clear 1 2 3", "4")->UseManualTime();
BENCHMARK_CAPTURE(BM_Key, point, "clear 1 2 3", ".")->UseManualTime();
BENCHMARK_CAPTURE(BM_Key, operator_reducing, "allClear 2 + 3 * 4 ^ 2", "*")->UseManualTime();
BENCHMARK_CAPTURE(BM_Key, equals_brackets, "allClear 2 * ( 3 + 4 * ( 5 - 1", "=")->UseManualTime();
BENCHMARK_CAPTURE(BM_Key, memory_add, "allClear 5", "memoryAdd")->UseManualTime();
BENCHMARK_CAPTURE(BM_KeyWithHistory, digit, "clear 1 2 3", "4")->UseManualTime();
BENCHMARK_CAPTURE(BM_KeyWithHistory, operator_reducing, "allClear 2 + 3 * 4 ^ 2", "*")->UseManualTime();
BENCHMARK_CAPTURE(BM_KeyWithHistory, equals_brackets, "allClear 2 * ( 3 + 4 * ( 5 - 1", "=")->UseManualTime();

void BM_Sync(benchmark::State& state) {
    RecordedCalculator calculator;
    calculator.pressKeys("1234.5 memoryIn toggleSimpleComplex 7 addCashFlow 12.75");
    for (auto _ : state) calculator.controller().sync();
}
BENCHMARK(BM_Sync);

// A key pressed again and again on the same registers.
void BM_RepeatedKey(benchmark::State& state, const char* setup, const char* key) {
    RecordedCalculator calculator;
    calculator.pressKeys(setup);
    const KeyPress press = keyOf(key);
    for (auto _ : state) calculator.press(press);
}
BENCHMARK_CAPTURE(BM_RepeatedKey, calcPV_simple, "10 setN 5 setIY 100 negate setPMT 0 setFV", "calcPV");
BENCHMARK_CAPTURE(BM_RepeatedKey, calcFV_simple, "1000 negate setPV 10 setN 5 setIY 100 negate setPMT", "calcFV");
BENCHMARK_CAPTURE(BM_RepeatedKey, calcIY_simple, "1000 setPV 12 setN 100 negate setPMT 0 setFV", "calcIY");
BENCHMARK_CAPTURE(BM_RepeatedKey, calcN_simple, "1000 setPV 5 setIY 100 negate setPMT 0 setFV", "calcN");
BENCHMARK_CAPTURE(BM_RepeatedKey, calcPMT_simple, "1000 setPV 5 setIY 10 setN 0 setFV", "calcPMT");
BENCHMARK_CAPTURE(BM_RepeatedKey, calcIY_bgn_py12, "toggleBGN 12 setPY 2 setCY 75000 setPV 360 setN 425.84 negate setPMT 0 setFV",
                  "calcIY");

// The TVM solver sheet's rate search over every rate above -100 %, and a
// statement to the cent with extra payments over a million periods.
void BM_BalancingRates(benchmark::State& state) {
    const TvmRegisters r{.n = 360, .iy = 0, .pv = 75000, .pmt = -425.84, .fv = 0, .py = 12, .cy = 12};
    for (auto _ : state) benchmark::DoNotOptimize(balancingRates(r));
}
BENCHMARK(BM_BalancingRates)->Unit(benchmark::kMicrosecond);

void BM_Statement(benchmark::State& state) {
    const TvmRegisters r{.n = 1'000'000, .iy = 0.0001, .pv = 200000, .pmt = -0.3, .fv = 0};
    const StatementOptions options{.roundToCents = true, .extraPerPeriod = 0.01, .extraFrom = 13, .lumpSums = {{24, 100}}};
    for (auto _ : state) benchmark::DoNotOptimize(statement(r, 1'000'000, options));
}
BENCHMARK(BM_Statement)->Unit(benchmark::kMillisecond);

// The dated sheet's search for every XIRR, on its largest list.
void BM_DatedRates(benchmark::State& state) {
    std::vector<DatedFlow> rows;
    rows.push_back({0, -1e6});
    for (std::int64_t k = 1; k < state.range(0); ++k) rows.push_back({static_cast<std::int32_t>(k * 3), 150.0});
    for (auto _ : state) benchmark::DoNotOptimize(datedInternalRates(rows));
}
BENCHMARK(BM_DatedRates)->Arg(100)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A list of n rows: an outlay of 1000, then n - 1 equal returns adding up to
// 2000, whose IRR lies inside the search range for every n.
void fillCashFlows(RecordedCalculator& calculator, std::int64_t rows) {
    const std::string returns = std::to_string(rows - 1);
    calculator.pressKeys("toggleSimpleComplex 1000 negate addCashFlow");
    calculator.pressKeys(returns + " setN 2000 / " + returns + " addCashFlow 5 setIY");
}

void BM_CalcPVCashFlows(benchmark::State& state) {
    RecordedCalculator calculator;
    fillCashFlows(calculator, state.range(0));
    const KeyPress calc = keyOf("calcPV");
    for (auto _ : state) calculator.press(calc);
    state.counters["rows"] = static_cast<double>(calculator.controller().cashFlows().size());
}
BENCHMARK(BM_CalcPVCashFlows)->Arg(5)->Arg(1000)->Arg(MAX_CASH_FLOW_ROWS)->Unit(benchmark::kMicrosecond);

void BM_CalcIYCashFlows(benchmark::State& state) {
    RecordedCalculator calculator;
    fillCashFlows(calculator, state.range(0));
    const KeyPress calc = keyOf("calcIY");
    for (auto _ : state) {
        calculator.press(calc);
        if (calculator.controller().entryState() == STATE_ERROR) state.SkipWithError("IRR failed");
    }
    state.counters["rows"] = static_cast<double>(calculator.controller().cashFlows().size());
}
BENCHMARK(BM_CalcIYCashFlows)->Arg(5)->Arg(1000)->Arg(MAX_CASH_FLOW_ROWS)->Unit(benchmark::kMillisecond);

// The NPV profile sheet's whole computation (401 samples, the roots, the
// IRR key's answer), which the window runs off the GUI thread for a long list.
void BM_NpvProfile(benchmark::State& state) {
    RecordedCalculator calculator;
    fillCashFlows(calculator, state.range(0));
    const auto list = calculator.controller().cashFlows();
    const NpvProfileInput input{{list.begin(), list.end()}, -50, 200};
    for (auto _ : state) benchmark::DoNotOptimize(computeNpvProfile(input));
    state.counters["rows"] = static_cast<double>(list.size());
}
BENCHMARK(BM_NpvProfile)->Arg(1000)->Arg(MAX_CASH_FLOW_ROWS)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cambist

BENCHMARK_MAIN();
