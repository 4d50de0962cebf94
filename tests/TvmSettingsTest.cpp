// The time-value-of-money keys beyond the five registers (CPT N, CPT PMT,
// END/BGN, P/Y and C/Y), checked against published worked examples and
// against 40-digit arithmetic at rates from 1e-12 % to 1000 % per period.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "KeyEvent.h"
#include "KeySequence.h"
#include "NumberText.h"
#include "Tvm.h"
#include "TvmRates.h"

namespace cambist {
namespace {

using testing::type;

// Checks the time-value-of-money keys and the rate helpers behind them. The checks run two ways:
// some type key strings into a fresh RecordedCalculator and read back display text, registers, the
// tape or the spoken events, and others call the solvers and rate conversions directly on
// hand-built TvmRegisters. Reference values kept as decimal strings are parsed with strtod and
// compared in showsTheReference, which judges agreement by the digits formatFloat would display
// rather than by a fixed tolerance. The cents helper rounds half away from zero to two decimals,
// so 122891.344 becomes 12289134.4, then 12289134, then 122891.34, before it is compared exactly
// with a published figure.
double cents(double x) { return std::round(x * 100) / 100; }

// Plain function pointers to one register each, so a table row can name which solved register to
// read back; they match the read field in the Case struct and valueAfter.
double pvOf(const TvmRegisters& r) { return r.pv; }
double pmtOf(const TvmRegisters& r) { return r.pmt; }
double iyOf(const TvmRegisters& r) { return r.iy; }

// The register a key sequence leaves, as the display shows it.
std::string after(std::string_view keys, Display display) {
    // A new calculator for every call, so no register, setting or error state carries over from an
    // earlier key string.
    RecordedCalculator calculator;
    type(calculator, keys);
    return calculator.text(display);
}

// Same as after, but returns the raw double from the controller's registers, so the caller can
// round or compare it without the display's formatting.
double valueAfter(std::string_view keys, double (*read)(const TvmRegisters&)) {
    RecordedCalculator calculator;
    type(calculator, keys);
    return read(calculator.controller().registers());
}

// ---- Published examples ------------------------------------------------------

TEST(TvmSettings, PublishedExamples) {
    // One published example: a label shown by SCOPED_TRACE on failure, the keys to type, which
    // register to read, and the figure to the cent.
    struct Case {
        const char* source;
        const char* keys;
        double (*read)(const TvmRegisters&);
        double published;
    };
    const Case cases[] = {
        // TI knowledge base 30212 and the BA II PLUS guidebook: the Furros
        // company's savings of 20,000 a year for 10 years at 10 %.
        {"TI KB 30212, ordinary annuity", "10 setN 10 setIY 20000 negate setPMT 0 setFV calcPV", pvOf, 122891.34},
        {"TI KB 30212, annuity due", "toggleBGN 10 setN 10 setIY 20000 negate setPMT 0 setFV calcPV", pvOf, 135180.48},
        // BA II PLUS guidebook p.26-27: a 75,000 mortgage at 5.5 % over 30
        // years of monthly payments, and the rate back from the payment.
        {"BA II PLUS guidebook p.26", "12 setPY 360 setN 5.5 setIY 75000 setPV 0 setFV calcPMT", pmtOf, -425.84},
        {"BA II PLUS guidebook p.27", "12 setPY 360 setN 75000 setPV 0 setFV 425.84 negate setPMT calcIY", iyOf, 5.50},
        // HP 10bII+ user's guide p.146: a Canadian mortgage, compounded twice
        // a year and paid monthly.
        {"HP 10bII+ guide p.146", "12 setPY 2 setCY 360 setN 12 setIY 130000 setPV 0 setFV calcPMT", pmtOf, -1308.30},
    };
    // Each row is typed into its own calculator through valueAfter, so a BGN toggle or P/Y setting
    // in one row never leaks into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Rounding to cents before an exact comparison matches how the sources print results;
        // published 122891.34 must equal cents of the solved PV.
        EXPECT_EQ(cents(valueAfter(c.keys, c.read)), c.published);
    }
}

TEST(TvmSettings, InterestConversion) {
    // At 12 % compounded twice a year, each half earns 6 %, so the effective rate is (1.06)^2 - 1
    // = 0.1236, which is 12.36 % once rounded.
    EXPECT_EQ(cents(effectiveRate(12, 2)), 12.36);                             // (1.06)^2 - 1
    EXPECT_NEAR(effectiveRate(5.25, 4), 5.3542667, 5e-8);                      // Microsoft's EFFECT page
    EXPECT_EQ(cents(effectiveRate(18, 12)), 19.56);                            // HP 17bII+ ICNV
    // Continuous compounding uses e to the nominal rate: e^0.1 - 1 = 0.1051709..., which is 10.517
    // %.
    EXPECT_NEAR(effectiveRate(10, kContinuousCompounding), 10.5170918, 5e-8);  // e^0.1 - 1
    for (const double cy : {1.0, 2.0, 12.0, 365.0, kContinuousCompounding}) {
        // nominalRate must undo effectiveRate to 1e-12 for each listed compounding count,
        // continuous included, at an ordinary 7.3 %.
        EXPECT_NEAR(nominalRate(effectiveRate(7.3, cy), cy), 7.3, 1e-12) << cy;
    }
}

TEST(TvmSettings, PeriodicRateAndItsInverse) {
    // With one payment and one compounding a year, 5 % must come back as exactly the double 0.05,
    // so the default settings add no rounding from pow or log.
    EXPECT_EQ(periodicRate(5, 1, 1), 0.05) << "the defaults read I/Y as the rate per period, bit for bit";
    // 6 % a year paid and compounded monthly is 6 / 12 = 0.5 % a period, which is 0.005.
    EXPECT_DOUBLE_EQ(periodicRate(6, 12, 12), 0.005);
    // Compounded twice a year but paid monthly, six payments share one 6 % half-year, so each
    // earns 1.06^(1/6) - 1.
    EXPECT_NEAR(periodicRate(12, 12, 2), std::pow(1.06, 1.0 / 6) - 1, 1e-16);
    // Under continuous compounding one monthly period of a 6 % year grows by e^(0.06/12), so the
    // rate per period is expm1(0.005), computed without losing digits to the subtraction.
    EXPECT_NEAR(periodicRate(6, 12, kContinuousCompounding), std::expm1(0.005), 1e-18);
    for (const double cy : {12.0, 2.0, kContinuousCompounding}) {
        // quotedRate is the inverse of periodicRate for the same P/Y and C/Y; the round trip must
        // return 5.5 to 1e-13.
        EXPECT_NEAR(quotedRate(periodicRate(5.5, 12, cy), 12, cy), 5.5, 1e-13);
    }
}

// ---- The keys ----------------------------------------------------------------

TEST(TvmSettings, TimingAppliesToEveryComputeKeyAndZeroRateIgnoresIt) {
    // Under BGN each payment is worth (1 + i) more: the PV of payments in
    // advance is the PV in arrears times 1.1 at 10 %.
    const std::string registers = "10 setN 10 setIY 20000 negate setPMT 0 setFV";
    // The same registers are solved once in arrears and once in advance; only the leading
    // toggleBGN differs.
    const double end = valueAfter(registers + " calcPV", pvOf);
    const double begin = valueAfter("toggleBGN " + registers + " calcPV", pvOf);
    // At 10 % an annuity due is the ordinary annuity times 1 + i, so about 122891.34 × 1.1 ≈
    // 135180.48, the published BGN figure.
    EXPECT_NEAR(begin, end * 1.1, 1e-9);
    // Under BGN each compute key gives back the register it solves for.
    const std::string zeroed[] = {"0 setN calcN", "0 setPMT calcPMT", "0 setFV calcFV", "0 setIY calcIY"};
    // Each key string zeroes one register and solves it again after calcPV has balanced the
    // others, so every compute key must honour BGN and land back on N 10, I/Y 10, PMT -20000 and
    // FV 0.
    for (const std::string& key : zeroed) {
        RecordedCalculator calculator;
        type(calculator, "toggleBGN " + registers + " calcPV " + key);
        const TvmRegisters r = calculator.controller().registers();
        EXPECT_NEAR(r.n, 10, 1e-9) << key;
        // I/Y comes from an iterative solve, so its tolerance is looser than the closed-form
        // registers get.
        EXPECT_NEAR(r.iy, 10, 1e-8) << key;
        EXPECT_NEAR(r.pmt, -20000, 1e-6) << key;
        EXPECT_NEAR(r.fv, 0, 1e-6) << key;
    }
    // At 0 % the BGN factor (1 + 0) is 1, so timing cannot matter: 1200 over 12 payments is -100
    // whether paid in advance or in arrears.
    EXPECT_EQ(after("toggleBGN 12 setN 0 setIY 1200 setPV 0 setFV calcPMT", Display::PMT), "-100");
}

TEST(TvmSettings, ComputeKeysFailWithTheirReason) {
    // Each error case pairs the keys with the last tape line and the reason the speech output
    // gives last.
    struct Case {
        const char* keys;
        const char* tape;
        const char* reason;
    };
    // The first row cannot close: at 1 % the 1000 grows by 10 a period, twice the 5 paid. The P/Y
    // and C/Y rows check that settings are validated when set, not only when a compute key runs.
    const Case cases[] = {
        {"1000 setPV 1 setIY 5 negate setPMT calcN", "CPT N \u2192 Error: no number of periods balances the registers",
         "no number of periods balances the registers"},
        {"1000 setPV 0 setIY calcN", "CPT N \u2192 Error: no number of periods balances the registers",
         "no number of periods balances the registers"},
        {"1000 negate setPV 1 setIY 5 negate setPMT 0 setFV calcN",
         "CPT N \u2192 Error: no number of periods balances the registers", "no number of periods balances the registers"},
        {"1000 setPV calcPMT", "CPT PMT \u2192 Error: no payment balances the registers",
         "no payment balances the registers"},
        {"0 setPY", "P/Y \u2192 Error: payments per year must be above 0", "payments per year must be above 0"},
        {"2 negate setCY", "C/Y \u2192 Error: compoundings per year must be 0 for continuous, or above",
         "compoundings per year must be 0 for continuous, or above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordedCalculator calculator;
        type(calculator, c.keys);
        // Every failure shows the same error text on the main display, whatever the reason.
        EXPECT_EQ(calculator.text(Display::Main), "- E -");
        const auto lines = calculator.history().linesSince(0);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text(), c.tape);
        // The spoken form of the last event opens with the error announcement and ends with the
        // reason, so a listener gets both.
        const auto phrases = speechFor(*calculator.history().lastEvent(), {}).phrases;
        ASSERT_FALSE(phrases.empty());
        EXPECT_EQ(phrases.front().text(), "- E -, error. Escape clears it.");
        EXPECT_EQ(phrases.back().text(), c.reason);
        // The settings keep their values; the error gate holds until all-clear.
        EXPECT_EQ(calculator.controller().registers().py, 1);
        type(calculator, "5 setN");
        // While the error stands, typed keys do not reach the registers: N stays off 5 until
        // allClear clears the gate.
        EXPECT_NE(calculator.text(Display::N), "5");
        type(calculator, "allClear 5 setN");
        EXPECT_EQ(calculator.text(Display::N), "5");
    }
}

TEST(TvmSettings, SettingsTagTheTapeAndStayOutOfCashFlowMode) {
    RecordedCalculator calculator;
    // The settings typed before the solve are BGN, 12 payments and 2 compoundings a year; they
    // must appear as a suffix on the CPT line.
    type(calculator, "toggleBGN 12 setPY 2 setCY 360 setN 12 setIY 130000 setPV 0 setFV calcPMT");
    const std::string line = calculator.history().linesSince(0).back().text();
    // The tape line starts with the key and result, and the settings follow in parentheses after
    // the value.
    EXPECT_EQ(line.substr(0, 10), "CPT PMT = ");
    EXPECT_EQ(line.substr(line.find(" (")), " (BGN, P/Y 12, C/Y 2)");
    // C/Y 0 means continuous compounding, which the tape writes as the infinity sign.
    type(calculator, "0 setCY calcPMT");
    EXPECT_NE(calculator.history().linesSince(0).back().text().find("(BGN, P/Y 12, C/Y \u221E)"), std::string::npos);
    // Cash-flow mode keeps the list's years as its periods, and does not
    // send the keys that solve the registers.
    type(calculator, "clearFinance toggleSimpleComplex 100 negate addCashFlow 110 addCashFlow 10 setIY calcPV");
    EXPECT_EQ(calculator.text(Display::PV), "0");
    // press returns false for the register solvers in cash-flow mode, and the unchanged beep count
    // shows they are refused without a beep.
    const long beeps = calculator.beeps();
    EXPECT_FALSE(calculator.press(parseKeys("calcN").presses[0]));
    EXPECT_FALSE(calculator.press(parseKeys("calcPMT").presses[0]));
    EXPECT_EQ(calculator.beeps(), beeps);
}

TEST(TvmSettings, YearsTimesPaymentsPerYearAsTypedKeys) {
    // The window's ×P/Y key types "* P/Y"; the N key then stores the product.
    EXPECT_EQ(after("12 setPY 30 * 12 setN", Display::N), "360");
}

// ---- Digits at every rate ----------------------------------------------------

// From tools/tvm-reference.py, run once: PV, FV and PMT in 40-digit
// arithmetic, each solved from the other registers of the row.
struct PrecisionCase {
    // One register layout at one rate and timing, with the 40-digit PV, FV and PMT each solved
    // from the other four registers.
    double n, iy, pv, pmt, fv;
    bool inAdvance;
    // Kept as strings so they hold more digits than a double; strtod later rounds them to the
    // nearest double.
    const char* solvedPV;
    const char* solvedFV;
    const char* solvedPMT;
};

// Three register layouts, each at nine rates from 1e-12 % to 1000 % per period, once in arrears
// and once in advance: 54 rows. FV values beyond the double range, such as e+429, parse to
// infinity.
const PrecisionCase kPrecisionCases[] = {
    {360, 1e-12, 255000, -1500, 0, false, "539999.9999990253000000012", "285000.0000000512999999995", "-708.3333333346118750000008"},
    {360, 1e-12, 255000, -1500, 0, true, "539999.9999990307000000012", "285000.0000000566999999995", "-708.3333333346047916666674"},
    {360, 1e-9, 255000, -1500, 0, false, "539999.999025300001176138", "285000.000051299999508888", "-708.3333346118750007649941"},
    {360, 1e-9, 255000, -1500, 0, true, "539999.999030700001166391", "285000.000056699999518581", "-708.3333346047916674189462"},
    {360, 0.000001, 255000, -1500, 0, false, "539999.0253011761369326555", "285000.0512995088870659653", "-708.3346118757649940933971"},
    {360, 0.000001, 255000, -1500, 0, true, "539999.0307011663899444169", "285000.0566995185800775323", "-708.3346047924189461692076"},
    {360, 0.0001, 255000, -1500, 0, false, "539902.5417603127324630064", "285005.1250879458643603799", "-708.4611951499371307303109"},
    {360, 0.0001, 255000, -1500, 0, true, "539903.0816628544927757389", "285005.6651848874323728064", "-708.4604866894504412798696"},
    {360, 0.0366, 255000, -1500, 0, false, "505850.5215821090857480509", "286172.0272822675683086744", "-756.1522301166848390780382"},
    {360, 0.0366, 255000, -1500, 0, true, "506035.6628730081376734347", "286383.2377601891596520609", "-755.8755796545312806293279"},
    {360, 0.5, 255000, -1500, 0, false, "250187.4215885029410251834", "-28984.11544815527171756789", "-1528.853839139518606208226"},
    {360, 0.5, 255000, -1500, 0, true, "251438.3586964454557303093", "-21450.25262976044744148682", "-1521.24760113384935941117"},
    {360, 5, 255000, -1500, 0, false, "29999.99929372539724510335", "-9557189221953.004589010936", "-12750.00030016671323750195"},
    {360, 5, 255000, -1500, 0, true, "31499.99925841166710735852", "-9493474628839.98455841753", "-12142.85742873020308333519"},
    {360, 50, 255000, -1500, 0, false, "3000.0", "-6.226640624964534081622087e+68", "-127500.0"},
    {360, 50, 255000, -1500, 0, true, "4500.0", "-6.189577287911173759707669e+68", "-85000.0"},
    {360, 1000, 255000, -1500, 0, false, "150.0", "-2.030725839286051839509375e+380", "-2550000.0"},
    {360, 1000, 255000, -1500, 0, true, "1650.0", "-2.018773362303791381360409e+380", "-231818.1818181818181818182"},
    {20000, 1e-12, 200000, -100, -5000, false, "2004999.999798990000013435", "1800000.000159990000009332", "-9.7500000010250487500325"},
    {20000, 1e-12, 200000, -100, -5000, true, "2004999.999799010000013433", "1800000.000160010000009334", "-9.75000000102495125003249"},
    {20000, 1e-9, 200000, -100, -5000, false, "2004999.798990013435337726", "1800000.1599900093315338", "-9.750001025048782499999919"},
    {20000, 1e-9, 200000, -100, -5000, true, "2004999.799010013433337627", "1800000.1600100093335337", "-9.750001024951282489750406"},
    {20000, 0.000001, 200000, -100, -5000, false, "2004799.003434664892660832", "1800159.999331933253341357", "-9.751025081249999734583335"},
    {20000, 0.000001, 200000, -100, -5000, true, "2004799.023432664926007498", "1800160.019333933286661356", "-9.751024983739749897185836"},
    {20000, 0.0001, 200000, -100, -5000, false, "1985032.682541988713216771", "1816092.716509976371527098", "-9.852829872670044826731745"},
    {20000, 0.0001, 200000, -100, -5000, true, "1985034.662673677839661807", "1816094.736642958846453322", "-9.852820019850024976706768"},
    {20000, 0.0366, 200000, -100, -5000, false, "273046.1978723112234344877", "110162019.8293862274963317", "-73.24735324714135457229838"},
    {20000, 0.0366, 200000, -100, -5000, true, "273146.1315673517306238297", "110312738.1101980012249274", "-73.22055452418550267831811"},
    {20000, 0.5, 200000, -100, -5000, false, "20000.0", "-3.771443754637202455490687e+48", "-1000.0"},
    {20000, 0.5, 200000, -100, -5000, true, "20100.0", "-3.769348508106848454126526e+48", "-995.0248756218905472636816"},
    {20000, 5, 200000, -100, -5000, false, "2000.0", "-1.209613399331128143823697e+429", "-10000.0"},
    {20000, 5, 200000, -100, -5000, true, "2100.0", "-1.209002483472880099306615e+429", "-9523.80952380952380952381"},
    {20000, 50, 200000, -100, -5000, false, "200.0", "-1.335908144301066360284791e+3527", "-100000.0"},
    {20000, 50, 200000, -100, -5000, true, "300.0", "-1.33523952160622098172609e+3527", "-66666.66666666666666666667"},
    {20000, 1000, 200000, -100, -5000, false, "10.0", "-1.427944884290458834498101e+20833", "-2000000.0"},
    {20000, 1000, 200000, -100, -5000, true, "110.0", "-1.427230876147906477463e+20833", "-181818.1818181818181818182"},
    {12.5, 1e-12, -1000, -50, 0, false, "624.9999999999578125", "1625.0000000001609375", "80.0000000000054"},
    {12.5, 1e-12, -1000, -50, 0, true, "624.9999999999640625", "1625.0000000001671875", "80.0000000000046"},
    {12.5, 1e-9, -1000, -50, 0, false, "624.9999999578125000020391", "1625.000000160937500008445", "80.0000000054000000001035"},
    {12.5, 1e-9, -1000, -50, 0, true, "624.9999999640625000016172", "1625.000000167187500008805", "80.0000000046000000000575"},
    {12.5, 0.000001, -1000, -50, 0, false, "624.999957812502039062421", "1625.000160937508445312781", "80.00000540000010349999948"},
    {12.5, 0.000001, -1000, -50, 0, true, "624.9999640625016171874414", "1625.000167187508804687794", "80.00000460000005749999891"},
    {12.5, 0.0001, -1000, -50, 0, false, "624.9957812703905459865889", "1625.016093834453406436195", "80.00054000103499948249763"},
    {12.5, 0.0001, -1000, -50, 0, true, "624.9964062661718163771349", "1625.01671883804716901435", "80.00046000057499890749872"},
    {12.5, 0.0366, -1000, -50, 0, false, "623.4586650773622879954404", "1630.901639312644560053593", "80.19777861904560481788929"},
    {12.5, 0.0366, -1000, -50, 0, true, "623.6868509487806025928467", "1631.130871334234946334993", "80.16843697111417702909664"},
    {12.5, 0.5, -1000, -50, 0, false, "604.4062995361571820078825", "1707.61566611479874416671", "82.72580884476513943556362"},
    {12.5, 0.5, -1000, -50, 0, true, "607.428331033837967917922", "1710.83210096077510209474", "82.31423765648272580653097"},
    {12.5, 5, -1000, -50, 0, false, "456.5823229800467858503476", "2680.410271097169306294425", "109.5092768236344140108892"},
    {12.5, 5, -1000, -50, 0, true, "479.411439129049125142865", "2722.420527874598538951786", "104.2945493558422990579897"},
    {12.5, 50, -1000, -50, 0, false, "99.37069778291852419552273", "174696.7781047214900942955", "503.1664375470937402291816"},
    {12.5, 50, -1000, -50, 0, true, "149.0560466743777862932841", "182592.0862003906487349453", "335.444291698062493486121"},
    {12.5, 1000, -1000, -50, 0, false, "4.999999999999519645968641", "10461034303772658.10756034", "10000.00000000096070806272"},
    {12.5, 1000, -1000, -50, 0, true, "54.99999999999471610565505", "10981483771621994.33181707", "909.0909090909964280057016"},
};

// The display shows what the reference shows: the double nearest to it,
// formatted (beyond the doubles' range, an infinity). Past 2^53 the display
// shows every digit of a double, and a result one double away from the
// nearest is as close as a double can hold it.
::testing::AssertionResult showsTheReference(double got, const char* reference) {
    // strtod rounds the decimal reference to the nearest double; past the double range it returns
    // an infinity of the right sign, which the formatted comparison then matches.
    const double want = std::strtod(reference, nullptr);
    // Equal formatted text counts as a match, so differences below the displayed digits pass.
    if (formatFloat(got) == formatFloat(want)) return ::testing::AssertionSuccess();
    // Above 2^53 the doubles are whole numbers at least 2 apart, so one step toward zero or away
    // from it is accepted. want * 2 gives the away-from-zero direction for either sign: for -3e13
    // it points further negative.
    if (std::fabs(want) > 0x1p53 && (std::nextafter(want, 0.0) == got || std::nextafter(want, want * 2) == got)) {
        return ::testing::AssertionSuccess();
    }
    // The failure message carries the formatted result next to the reference string, so a mismatch
    // can be read without a debugger.
    return ::testing::AssertionFailure() << formatFloat(got) << " shown for " << reference;
}

TEST(TvmSettings, EveryRateKeepsTheDisplayedDigits) {
    for (const PrecisionCase& c : kPrecisionCases) {
        // BGN or END comes from the row's flag; the registers are built directly, bypassing the
        // keys.
        const TvmRegisters r{c.n, c.iy, c.pv, c.pmt, c.fv,
                             c.inAdvance ? PaymentTiming::Begin : PaymentTiming::End, 1, 1};
        SCOPED_TRACE(::testing::Message() << "N " << c.n << " I/Y " << c.iy << (c.inAdvance ? " BGN" : " END"));
        // Each register is solved from the row's other four. solvePMT and solveN return a value
        // the caller dereferences, and every row here has a solution.
        EXPECT_TRUE(showsTheReference(solvePV(r), c.solvedPV));
        EXPECT_TRUE(showsTheReference(solveFV(r), c.solvedFV));
        EXPECT_TRUE(showsTheReference(*solvePMT(r), c.solvedPMT));
        // N back from the solved PV, where v^N still tells in the balance.
        TvmRegisters back = r;
        back.pv = solvePV(r);
        // When N × ln(1 + i) reaches 20, v^N is below e^-20 ≈ 2e-9, so N barely moves the balance
        // and cannot be recovered. At 360 periods and 5 %, 360 × 0.0488 ≈ 17.6 keeps the check; at
        // 50 %, 360 × 0.405 ≈ 146 skips it.
        if (c.n * std::log1p(c.iy / 100) < 20) {
            // The tolerance scales with N: 1e-6 × 20000 allows 0.02 of a period for the longest
            // rows.
            EXPECT_NEAR(*solveN(back), c.n, 1e-6 * c.n);
        }
    }
}

// From tools/tvm-qalc-table.py, run once: Qalculate's pmt, pv, fv and nper
// at 30 digits (type 0 at the end of each period, 1 at the start) on random
// registers, given as the exact values of their doubles, with the payment
// then rounded to the cent for PV, FV and N.
struct QalcCase {
    // pmtInCents is the row's reference payment rounded to the cent; PV, FV and N are then solved
    // with that rounded payment, so they differ slightly from the starting registers.
    double n, iy, pv, fv, pmtInCents;
    bool inAdvance;
    // The exact payment, before the rounding to cents, solved with PMT at 0 in the registers.
    const char* pmt;
    const char* pvForCents;
    const char* fvForCents;
    const char* nForCents;
};

// Sixteen rows mixing timings, rates and FV, with FV at 0 in most. Because the payment is rounded,
// an N of 36 comes back as 35.99998 or 36.00001, and a zero FV as a few cents.
const QalcCase kQalcCases[] = {
    {36, 0.4123, 224963.94, 0, -6709.42, true, "-6709.41684875517282264525873856", "224964.045659920711284321069341", "0.122529092971782641116900476878", "35.9999817752712866533220451729"},
    {36, 1.4653, 229707.23, 0, -8256.56, false, "-8256.56269036225760332837149600", "229707.155150975642385745925996", "-0.126362357483846559253067786029", "36.0000154163381648252840602683"},
    {60, 1.5902, 381459.96, 0, -9912.58, false, "-9912.58491283635962900658221276", "381459.770942314489144685711596", "-0.487195486218811504366987628187", "60.0000495389882020518125531575"},
    {36, 0.6407, 183402.32, -25387.07, -5059.18, true, "-5059.18160023745599357150988034", "183402.268369839028052671322074", "-25387.1349762789531672064841053", "36.0000132247952131189328471683"},
    {36, 2.1631, 133232.92, 0, -5365.00, false, "-5364.99984598208913621041584070", "133232.923824838146221526824318", "0.00826417131867369329920290743671", "35.9999984430133217932137937542"},
    {480, 2.195, 269410.75, -29673.13, -5786.70, true, "-5786.70445766421919416317844099", "269410.542465861752028348839187", "-36644.5393356060862242341412519", "481.359104505486744183765292875"},
    {480, 0.8452, 354655.95, 0, -3025.68, true, "-3025.67812977322408781807530350", "354656.169219304055137159771083", "12.4563261906786069491069133575", "479.995900478658917981641541637"},
    {240, 2.7727, 73455.95, -34196.7, -2038.25, false, "-2038.25055061058602336848058078", "73455.9301697256814913015684654", "-34210.7602365666628036933921190", "240.013078715803008209796954782"},
    {36, 0.6602, 343436.83, 0, -10679.27, true, "-10679.2672414732593052866402456", "343436.918712049075729535061652", "0.112425030222341188249973416115", "35.9999895071534830991886162136"},
    {240, 0.3486, 352595.36, -29418.98, -2085.01, true, "-2085.00939977464989382903966171", "352595.457830124107399166130819", "-29418.7544780115681818319176697", "239.999886459214667919000341303"},
    {480, 2.4442, 412158.8, 0, -9833.72, true, "-9833.72270685564317950797690213", "412158.686548115367063928145947", "-12267.3816186616927163354321434", "481.251254256007930245470579778"},
    {36, 1.4588, 245260.5, 0, -8679.43, true, "-8679.42940532275567979987507821", "245260.516804196628701192014515", "0.0283039941258701877435652621807", "35.9999967624577466930976290159"},
    {36, 2.8008, 392021.72, -19665.89, -17102.99, false, "-17102.9882729177419153553273855", "392021.758852218481513785699019", "-19665.7849757424860264998050834", "35.9999935665159005332792908851"},
    {36, 2.3304, 423881.95, 0, -17126.11, true, "-17126.1113481365864922942695299", "423881.916632777687459777093227", "-0.0764694977797520852440194850432", "36.0000044140454234182789322580"},
    {36, 1.1868, 65494.14, -35371.41, -1435.81, true, "-1435.80944258097636900945377519", "65494.1564465080336548799393739", "-35371.3848503049884322715666069", "35.9999755110256027529177644199"},
    {36, 1.04, 365388.45, 0, -12094.28, true, "-12094.2830297108069133300587908", "365388.358467386401762087339805", "-0.132842186446148288123090652531", "36.0000109272603083655276051432"},
};

TEST(TvmSettings, AgreesWithQalculateOnRandomRegisters) {
    for (const QalcCase& c : kQalcCases) {
        // The trace names the row's inputs, since the rows are otherwise anonymous.
        const PaymentTiming timing = c.inAdvance ? PaymentTiming::Begin : PaymentTiming::End;
        SCOPED_TRACE(::testing::Message() << "N " << c.n << " I/Y " << c.iy << " PV " << c.pv << " FV " << c.fv);
        const TvmRegisters r{c.n, c.iy, c.pv, 0, c.fv, timing, 1, 1};
        // The payment is solved with PMT held at 0, so only N, I/Y, PV and FV decide it.
        EXPECT_TRUE(showsTheReference(*solvePMT(r), c.pmt));
        // The cent-rounded payment replaces the exact one, so the solved PV, FV and N carry its
        // small rounding error.
        const TvmRegisters rounded{c.n, c.iy, c.pv, c.pmtInCents, c.fv, timing, 1, 1};
        EXPECT_TRUE(showsTheReference(solvePV(rounded), c.pvForCents));
        EXPECT_TRUE(showsTheReference(solveFV(rounded), c.fvForCents));
        // N is solved from a payment rounded to the cent, so the reference N is fractional, such
        // as 481.36 for 480.
        EXPECT_TRUE(showsTheReference(*solveN(rounded), c.nForCents));
    }
}

// From tools/rates-reference.py, run once: 40-digit arithmetic at tiny and
// huge rates. The rate per payment under P/Y and C/Y (C/Y 0 continuous),
// and effective rates; relative agreement to 1e-12, far past the digits
// the displays show.
TEST(TvmSettings, RatesAgreeWithFortyDigitArithmeticAtTinyAndHugeRates) {
    // One annual quote with its payments and compoundings a year, and the 40-digit rate per
    // payment as a percent.
    struct Periodic {
        double iy, py, cy;
        const char* percent;
    };
    // With one payment a year, the rate per payment is the effective annual rate, so the 365 rows
    // match the effective table's 365 rows string for string.
    const Periodic periodicCases[] = {
    {1e-10, 12, 2, "8.333333333331597222222223e-12"},
    {1e-10, 1, 365, "1.000000000000498630136986e-10"},
    {1e-10, 12, 0, "8.333333333333680555555556e-12"},
    {1e-10, 52, 12, "1.923076923076861439842209e-12"},
    {0.0001, 12, 2, "0.000008333331597222752700429406"},
    {0.0001, 1, 365, "0.0001000000498630302285648041"},
    {0.0001, 12, 0, "0.000008333333680555565200617485"},
    {0.0001, 52, 12, "0.000001923076861439845238245581"},
    {5.5, 12, 2, "0.4531681718276926002821808"},
    {5.5, 1, 365, "5.653623699369678246317514"},
    {5.5, 12, 0, "0.4593852870931028735593081"},
    {5.5, 52, 12, "0.1055832809845687388530029"},
    {1000, 12, 2, "34.80061545972776673742363"},
    {1000, 1, 365, "1925283.270758505130745181"},
    {1000, 12, 0, "130.0975890892824927867939"},
    {1000, 52, 12, "15.01328910476031440878164"},
    };
    for (const Periodic& c : periodicCases) {
        SCOPED_TRACE(::testing::Message() << c.iy << " P/Y " << c.py << " C/Y " << c.cy);
        const double want = std::strtod(c.percent, nullptr);
        // The tolerance is relative, 1e-12 of the wanted value, so rates near 1e-12 % are held to
        // their own scale rather than an absolute bound that every tiny rate would pass.
        EXPECT_NEAR(100 * periodicRate(c.iy, c.py, c.cy), want, 1e-12 * std::fabs(want));
        // The reference percent is divided by 100 back to a fraction before quotedRate inverts it
        // to the annual quote.
        EXPECT_NEAR(quotedRate(std::strtod(c.percent, nullptr) / 100, c.py, c.cy), c.iy, 1e-12 * c.iy);
    }
    // A nominal annual rate and its compoundings a year, with the 40-digit effective rate.
    struct Effective {
        double nominal, cy;
        const char* percent;
    };
    // At 1000 % compounded twice a year, each half earns 500 %, so (1 + 5)^2 - 1 = 35, which is
    // the exact 3500.0 in the table.
    const Effective effectiveCases[] = {
    {1e-10, 2, "1.00000000000025e-10"},
    {1e-10, 12, "1.000000000000458333333333e-10"},
    {1e-10, 365, "1.000000000000498630136986e-10"},
    {1e-10, 0, "1.0000000000005e-10"},
    {0.0001, 2, "0.000100000025"},
    {0.0001, 12, "0.000100000045833346064817202"},
    {0.0001, 365, "0.0001000000498630302285648041"},
    {0.0001, 0, "0.0001000000500000166666708333"},
    {5.5, 2, "5.575625"},
    {5.5, 12, "5.640786038553534817518062"},
    {5.5, 365, "5.653623699369678246317514"},
    {5.5, 0, "5.654061467549428584694485"},
    {1000, 2, "3500.0"},
    {1000, 12, "144077.4092345905548546311"},
    {1000, 365, "1925283.270758505130745181"},
    {1000, 0, "2202546.57948067165169579"},
    };
    for (const Effective& c : effectiveCases) {
        SCOPED_TRACE(::testing::Message() << c.nominal << " C/Y " << c.cy);
        const double want = std::strtod(c.percent, nullptr);
        // Both directions are checked against the same reference to a relative 1e-12.
        EXPECT_NEAR(effectiveRate(c.nominal, c.cy), want, 1e-12 * std::fabs(want));
        // nominalRate gets the reference effective rate rather than the computed one, so an error
        // in one direction cannot offset the other.
        EXPECT_NEAR(nominalRate(want, c.cy), c.nominal, 1e-12 * c.nominal);
    }
}

TEST(TvmSettings, RatesTooSmallForOnePlusIKeepTheirValue) {
    // 1 + 1e-18 is 1: the old closed forms divided zero by zero here.
    const TvmRegisters r{.n = 360, .iy = 1e-16, .pv = 0, .pmt = -1500, .fv = 0};
    EXPECT_EQ(formatFloat(solvePV(r)), "540000");
    // With 255000 lent and 540000 repaid undiscounted, the balance left is 285000, the FV the
    // zero-rate limit gives; the fields not named take their defaults.
    EXPECT_EQ(formatFloat(solveFV({.n = 360, .iy = 1e-16, .pv = 255000, .pmt = -1500})), "285000");
}

}  // namespace
}  // namespace cambist
