<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>cambist::AmortizationSheet</name>
    <message numerus="yes">
        <source>Schedule copied: %n periods</source>
        <translation>
            <numerusform>Schedule copied: %n period</numerusform>
            <numerusform>Schedule copied: %n periods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PV %1 repaid by %n payments of %2 at %3 % per period; balance after the last: %4 (FV %5).</source>
        <translation>
            <numerusform>PV %1 repaid by %n payment of %2 at %3 % per period; balance after it: %4 (FV %5).</numerusform>
            <numerusform>PV %1 repaid by %n payments of %2 at %3 % per period; balance after the last: %4 (FV %5).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The extra payments repay it in %n periods:</source>
        <translation>
            <numerusform>The extra payments repay it in %n period:</numerusform>
            <numerusform>The extra payments repay it in %n periods:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n periods and %1 of interest saved.</source>
        <translation>
            <numerusform>%n period and %1 of interest saved.</numerusform>
            <numerusform>%n periods and %1 of interest saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::CalculatorWindow</name>
    <message numerus="yes">
        <source>%n decimals</source>
        <translation>
            <numerusform>%n decimal</numerusform>
            <numerusform>%n decimals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round the value to %n decimals</source>
        <translation>
            <numerusform>Round the value to %n decimal</numerusform>
            <numerusform>Round the value to %n decimals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sheets, tape and copies show %n decimals; RND rounds to them</source>
        <translation>
            <numerusform>Sheets, tape and copies show %n decimal; RND rounds to it</numerusform>
            <numerusform>Sheets, tape and copies show %n decimals; RND rounds to them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::DatedCashFlowsSheet</name>
    <message numerus="yes">
        <source>The table holds %n rows. Replace them with the %1 pasted rows, or add these after them?</source>
        <translation>
            <numerusform>The table holds %n row. Replace it with the %1 pasted rows, or add these after it?</numerusform>
            <numerusform>The table holds %n rows. Replace them with the %1 pasted rows, or add these after them?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::DatesSheet</name>
    <message numerus="yes">
        <source>%n days from %1, a %2, to %3, a %4.</source>
        <translation>
            <numerusform>%n day from %1, a %2, to %3, a %4.</numerusform>
            <numerusform>%n days from %1, a %2, to %3, a %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::StatisticsSheet</name>
    <message numerus="yes">
        <source>Computing the statistics of %n rows…</source>
        <translation>
            <numerusform>Computing the statistics of %n row…</numerusform>
            <numerusform>Computing the statistics of %n rows…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows left out: a cell is not a number</source>
        <translation>
            <numerusform>%n row left out: a cell is not a number</numerusform>
            <numerusform>%n rows left out: a cell is not a number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The table holds %n rows. Replace them with the pasted rows, or add these after them?</source>
        <translation>
            <numerusform>The table holds %n row. Replace it with the pasted rows, or add these after it?</numerusform>
            <numerusform>The table holds %n rows. Replace them with the pasted rows, or add these after them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the plot shows one row in %n</source>
        <translation>
            <numerusform>the plot shows one row in %n</numerusform>
            <numerusform>the plot shows one row in %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::TapePane</name>
    <message numerus="yes">
        <source>(%n characters; Copy tape gives the whole line)</source>
        <translation>
            <numerusform>(%n character; Copy tape gives the whole line)</numerusform>
            <numerusform>(%n characters; Copy tape gives the whole line)</numerusform>
        </translation>
    </message>
</context>
</TS>
