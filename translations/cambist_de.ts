<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>NPV</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>NPV zero</source>
        <translation>Kapitalwert null</translation>
    </message>
    <message>
        <source>IRR key</source>
        <translation>IRR-Taste</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Zinssatz (%)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>cambist::AmortizationModel</name>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>cambist::AmortizationSheet</name>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>First period</source>
        <translation>Erste Periode</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Letzte Periode</translation>
    </message>
    <message>
        <source>Sum over the periods</source>
        <translation>Summe über die Perioden</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Copy schedule</source>
        <translation>Plan kopieren</translation>
    </message>
    <message>
        <source>N must be a whole number of periods from 1 to %1.</source>
        <translation>N muss eine ganze Zahl von Perioden zwischen 1 und %1 sein.</translation>
    </message>
    <message>
        <source>no periods</source>
        <translation>keine Perioden</translation>
    </message>
    <message>
        <source>payments %1, interest %2, principal %3, balance %4</source>
        <translation>Zahlungen %1, Zinsen %2, Tilgung %3, Restschuld %4</translation>
    </message>
    <message>
        <source>Periods %1 to %2</source>
        <translation>Perioden %1 bis %2</translation>
    </message>
    <message>
        <source>Rounded to the &amp;cent</source>
        <translation>Auf den &amp;Cent gerundet</translation>
    </message>
    <message>
        <source>The payment and each period&apos;s interest rounded to the cent, as a bank does; the last payment pays what is left</source>
        <translation>Rate und Zins jeder Periode auf den Cent gerundet, wie bei einer Bank; die letzte Zahlung begleicht den Rest</translation>
    </message>
    <message>
        <source>Extra payment each period</source>
        <translation>Sondertilgung in jeder Periode</translation>
    </message>
    <message>
        <source>Extra payments from period</source>
        <translation>Sondertilgungen ab Periode</translation>
    </message>
    <message>
        <source>Lump sums, as period: amount; period: amount</source>
        <translation>Einmalzahlungen, als Periode: Betrag; Periode: Betrag</translation>
    </message>
    <message>
        <source>24: 10000; 36: 5000</source>
        <translation>24: 10000; 36: 5000</translation>
    </message>
    <message>
        <source>One-off extra payments: the period, a colon and the amount, separated by semicolons</source>
        <translation>Einmalige Sondertilgungen: die Periode, ein Doppelpunkt und der Betrag, durch Semikolons getrennt</translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation>&amp;Sondertilgung</translation>
    </message>
    <message>
        <source>f&amp;rom</source>
        <translation>a&amp;b</translation>
    </message>
    <message>
        <source>&amp;Lump sums</source>
        <translation>&amp;Einmalzahlungen</translation>
    </message>
    <message>
        <source>An entry is not a period and an amount</source>
        <translation>Ein Eintrag ist keine Periode mit Betrag</translation>
    </message>
    <message>
        <source>Payments at the start of each period.</source>
        <translation>Zahlungen zu Beginn jeder Periode.</translation>
    </message>
    <message>
        <source>No statement: in period %1 the balance grows past what a number can hold, because the payment does not cover the interest.</source>
        <translation>Keine Abrechnung: In Periode %1 wächst die Restschuld über das hinaus, was eine Zahl fassen kann, weil die Rate die Zinsen nicht deckt.</translation>
    </message>
    <message>
        <source>Copying %1 periods…</source>
        <translation>%1 Perioden werden kopiert…</translation>
    </message>
    <message>
        <source>Amortization schedule ready: %1 periods</source>
        <translation>Tilgungsplan fertig: %1 Perioden</translation>
    </message>
    <message>
        <source>Computing the statement of %1 periods…</source>
        <translation>Die Abrechnung von %1 Perioden wird berechnet…</translation>
    </message>
    <message numerus="yes">
        <source>Schedule copied: %n periods</source>
        <translation>
            <numerusform>Tilgungsplan kopiert: %n Periode</numerusform>
            <numerusform>Tilgungsplan kopiert: %n Perioden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PV %1 repaid by %n payments of %2 at %3 % per period; balance after the last: %4 (FV %5).</source>
        <translation>
            <numerusform>PV %1 getilgt durch %n Zahlung von %2 zu %3 % je Periode; Restschuld danach: %4 (FV %5).</numerusform>
            <numerusform>PV %1 getilgt durch %n Zahlungen von %2 zu %3 % je Periode; Restschuld nach der letzten: %4 (FV %5).</numerusform>
        </translation>
    </message>
    <message>
        <source>PMT is 0: no payment repays PV %1, and the balance grows by the interest. Store PMT, or compute it with CPT PMT.</source>
        <translation>PMT ist 0: keine Zahlung tilgt PV %1, und die Restschuld wächst um die Zinsen. Speichern Sie PMT, oder berechnen Sie es mit CPT PMT.</translation>
    </message>
    <message numerus="yes">
        <source>The extra payments repay it in %n periods:</source>
        <translation>
            <numerusform>Die Sonderzahlungen tilgen es in %n Periode:</numerusform>
            <numerusform>Die Sonderzahlungen tilgen es in %n Perioden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n periods and %1 of interest saved.</source>
        <translation>
            <numerusform>%n Periode und %1 Zinsen gespart.</numerusform>
            <numerusform>%n Perioden und %1 Zinsen gespart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::BondSheet</name>
    <message>
        <source>Bond</source>
        <translation>Anleihe</translation>
    </message>
    <message>
        <source>Settlement date</source>
        <translation>Valutadatum</translation>
    </message>
    <message>
        <source>Redemption date</source>
        <translation>Rückzahlungsdatum</translation>
    </message>
    <message>
        <source>Coupon, percent a year</source>
        <translation>Kupon, Prozent pro Jahr</translation>
    </message>
    <message>
        <source>Redemption value per 100</source>
        <translation>Rückzahlungswert je 100</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Zinstagekonvention</translation>
    </message>
    <message>
        <source>Coupons a year</source>
        <translation>Kupons pro Jahr</translation>
    </message>
    <message>
        <source>1 a year</source>
        <translation>1 pro Jahr</translation>
    </message>
    <message>
        <source>2 a year</source>
        <translation>2 pro Jahr</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Price from yield</source>
        <translation>Kurs aus Rendite</translation>
    </message>
    <message>
        <source>Yield from price</source>
        <translation>Rendite aus Kurs</translation>
    </message>
    <message>
        <source>Yield, percent a year</source>
        <translation>Rendite, Prozent pro Jahr</translation>
    </message>
    <message>
        <source>Clean price per 100</source>
        <translation>Clean-Kurs je 100</translation>
    </message>
    <message>
        <source>&amp;Settlement</source>
        <translation>&amp;Valuta</translation>
    </message>
    <message>
        <source>&amp;Redemption</source>
        <translation>&amp;Rückzahlung</translation>
    </message>
    <message>
        <source>C&amp;oupon %</source>
        <translation>K&amp;upon %</translation>
    </message>
    <message>
        <source>Redemption &amp;value</source>
        <translation>Rückzahlungs&amp;wert</translation>
    </message>
    <message>
        <source>Day coun&amp;t</source>
        <translation>&amp;Zinstage</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Kupons</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Yield %</source>
        <translation>Ren&amp;dite %</translation>
    </message>
    <message>
        <source>&amp;Price</source>
        <translation>&amp;Kurs</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Copy coupons</source>
        <translation>Kupons kopieren</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Discount factor</source>
        <translation>Abzinsungsfaktor</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Coupons to come</source>
        <translation>Ausstehende Kupons</translation>
    </message>
    <message>
        <source>Type both dates as YYYY-MM-DD.</source>
        <translation>Beide Daten als JJJJ-MM-TT eingeben.</translation>
    </message>
    <message>
        <source>The settlement must come before the redemption.</source>
        <translation>Die Valuta muss vor der Rückzahlung liegen.</translation>
    </message>
    <message>
        <source>Type the coupon and the redemption value.</source>
        <translation>Kupon und Rückzahlungswert eingeben.</translation>
    </message>
    <message>
        <source>Type the yield.</source>
        <translation>Rendite eingeben.</translation>
    </message>
    <message>
        <source>Type the clean price.</source>
        <translation>Clean-Kurs eingeben.</translation>
    </message>
    <message>
        <source>No price at that yield.</source>
        <translation>Kein Kurs bei dieser Rendite.</translation>
    </message>
    <message>
        <source>Use the price</source>
        <translation>Kurs übernehmen</translation>
    </message>
    <message>
        <source>Use the yield</source>
        <translation>Rendite übernehmen</translation>
    </message>
    <message>
        <source>Yield %1 %: clean price %2, accrued interest %3, dirty price %4 per 100. Duration %5 years (Macaulay), %6 (modified).</source>
        <translation>Rendite %1 %: Clean-Kurs %2, Stückzinsen %3, Dirty-Kurs %4 je 100. Duration %5 Jahre (Macaulay), %6 (modifiziert).</translation>
    </message>
    <message>
        <source>No yield between %1 % and %2 % gives that price.</source>
        <translation>Keine Rendite zwischen %1 % und %2 % ergibt diesen Kurs.</translation>
    </message>
    <message>
        <source>The coupon cannot be below 0 %.</source>
        <translation>Der Kupon kann nicht unter 0 % liegen.</translation>
    </message>
    <message>
        <source>The redemption value must be above 0.</source>
        <translation>Der Rückzahlungswert muss über 0 liegen.</translation>
    </message>
    <message>
        <source>A bond pays its coupon once or twice a year.</source>
        <translation>Eine Anleihe zahlt ihren Kupon ein- oder zweimal im Jahr.</translation>
    </message>
</context>
<context>
    <name>cambist::CalculatorWindow</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>N, number of periods</source>
        <translation>N, Anzahl der Perioden</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>I/Y, interest rate per period</source>
        <translation>I/Y, Zinssatz pro Periode</translation>
    </message>
    <message>
        <source>Year of next cash flow</source>
        <translation>Jahr des nächsten Zahlungsstroms</translation>
    </message>
    <message>
        <source>%1. Keys: %2</source>
        <translation>%1. Tasten: %2</translation>
    </message>
    <message>
        <source>Cash flows</source>
        <translation>Zahlungsströme</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copy &amp;tape</source>
        <translation>&amp;Protokoll kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tape</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>C&amp;lear tape</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Cash-flow mode</source>
        <translation>&amp;Zahlungsstrom-Modus</translation>
    </message>
    <message>
        <source>C&amp;lear TVM and cash flows</source>
        <translation>TVM und Zahlungsströme &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Cambist</source>
        <translation>Ü&amp;ber Cambist</translation>
    </message>
    <message>
        <source>TVM</source>
        <translation>TVM</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modus: %1</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>NPV</translation>
    </message>
    <message>
        <source>CPT</source>
        <translation>CPT</translation>
    </message>
    <message>
        <source>Compute net present value of the cash flows at I/Y</source>
        <translation>Kapitalwert der Zahlungsströme bei I/Y berechnen</translation>
    </message>
    <message>
        <source>Compute present value</source>
        <translation>Barwert berechnen</translation>
    </message>
    <message>
        <source>IRR</source>
        <translation>IRR</translation>
    </message>
    <message>
        <source>Compute internal rate of return of the cash flows</source>
        <translation>Internen Zinsfuß der Zahlungsströme berechnen</translation>
    </message>
    <message>
        <source>Compute interest rate</source>
        <translation>Zinssatz berechnen</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a character that is no key</source>
        <translation>ein Zeichen, das keine Taste ist</translation>
    </message>
    <message>
        <source>more digits than one number holds</source>
        <translation>mehr Ziffern, als eine Zahl fasst</translation>
    </message>
    <message>
        <source>a second decimal point</source>
        <translation>ein zweiter Dezimalpunkt</translation>
    </message>
    <message>
        <source>a decimal point with no digit</source>
        <translation>ein Dezimalpunkt ohne Ziffer</translation>
    </message>
    <message>
        <source>both a point and a comma</source>
        <translation>sowohl ein Punkt als auch ein Komma</translation>
    </message>
    <message>
        <source>a number right after a number or bracket</source>
        <translation>eine Zahl direkt nach einer Zahl oder Klammer</translation>
    </message>
    <message>
        <source>a bracket right after a number</source>
        <translation>eine Klammer direkt nach einer Zahl</translation>
    </message>
    <message>
        <source>two operators in a row</source>
        <translation>zwei Operatoren hintereinander</translation>
    </message>
    <message>
        <source>a bracket right after an operator</source>
        <translation>eine Klammer direkt nach einem Operator</translation>
    </message>
    <message>
        <source>equals right after an operator</source>
        <translation>Gleich direkt nach einem Operator</translation>
    </message>
    <message>
        <source>a minus sign with no number after it</source>
        <translation>ein Minuszeichen ohne Zahl dahinter</translation>
    </message>
    <message>
        <source>the calculator shows an error</source>
        <translation>der Rechner zeigt einen Fehler</translation>
    </message>
    <message>
        <source>Paste refused: %1</source>
        <translation>Einfügen abgelehnt: %1</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Tape closed</source>
        <translation>Protokoll geschlossen</translation>
    </message>
    <message>
        <source>Tape open, 1 line</source>
        <translation>Protokoll offen, 1 Zeile</translation>
    </message>
    <message>
        <source>Tape open, %1 lines</source>
        <translation>Protokoll offen, %1 Zeilen</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Protokoll geleert</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About Cambist</source>
        <translation>Über Cambist</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cambist %1&lt;/b&gt;&lt;p&gt;A calculator with a financial mode: time value of money, cash flows, NPV and IRR.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Cambist %1&lt;/b&gt;&lt;p&gt;Ein Rechner mit Finanzmodus: Zeitwert des Geldes, Zahlungsströme, Kapitalwert und interner Zinsfuß.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>I/Y</source>
        <translation>I/Y</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>FV</source>
        <translation>FV</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Worksheets</source>
        <translation>A&amp;rbeitsblätter</translation>
    </message>
    <message>
        <source>×P/Y</source>
        <translation>×P/Y</translation>
    </message>
    <message>
        <source>Payments at the end of each period, one a year</source>
        <translation>Zahlungen am Ende jeder Periode, eine im Jahr</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Multiply by P/Y (%1): years into periods</source>
        <translation>Mit P/Y (%1) multiplizieren: Jahre in Perioden</translation>
    </message>
    <message>
        <source>Multiply by payments per year, %1</source>
        <translation>Mit den Zahlungen pro Jahr multiplizieren, %1</translation>
    </message>
    <message>
        <source>Copy cash &amp;flows</source>
        <translation>&amp;Zahlungsströme kopieren</translation>
    </message>
    <message>
        <source>an expression is pending; finish it with = first</source>
        <translation>ein Ausdruck ist offen; zuerst mit = abschließen</translation>
    </message>
    <message>
        <source>not an amount</source>
        <translation>kein Betrag</translation>
    </message>
    <message>
        <source>not a whole year</source>
        <translation>kein ganzes Jahr</translation>
    </message>
    <message>
        <source>more than a year and an amount</source>
        <translation>mehr als ein Jahr und ein Betrag</translation>
    </message>
    <message>
        <source>the list would pass %1 rows</source>
        <translation>die Liste hätte mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>no amounts</source>
        <translation>keine Beträge</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Paste refused, no rows added: %1</source>
        <translation>Einfügen abgelehnt, keine Zeile hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pasted %1, rounded to the %2 digits an entry holds</source>
        <translation>%1 eingefügt, gerundet auf die %2 Stellen einer Eingabe</translation>
    </message>
    <message>
        <source>%1 has more whole digits than the %2 an entry holds</source>
        <translation>%1 hat mehr Vorkommastellen als die %2 einer Eingabe</translation>
    </message>
    <message>
        <source>the clipboard could not be read</source>
        <translation>die Zwischenablage ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>the program holding the clipboard did not answer within %1 s</source>
        <translation>das Programm mit der Zwischenablage antwortete nicht binnen %1 s</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>Eingegeben: %1</translation>
    </message>
    <message>
        <source>I/Y, nominal annual interest rate</source>
        <translation>I/Y, nomineller Jahreszins</translation>
    </message>
    <message>
        <source>%1 closed. Display %2</source>
        <translation>%1 geschlossen. Anzeige %2</translation>
    </message>
    <message numerus="yes">
        <source>%n decimals</source>
        <translation>
            <numerusform>%n Nachkommastelle</numerusform>
            <numerusform>%n Nachkommastellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Round the value to %n decimals</source>
        <translation>
            <numerusform>Den Wert auf %n Nachkommastelle runden</numerusform>
            <numerusform>Den Wert auf %n Nachkommastellen runden</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Decimals</source>
        <translation>&amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Floating (RND rounds to 2)</source>
        <translation>&amp;Gleitend (RND rundet auf 2)</translation>
    </message>
    <message numerus="yes">
        <source>Sheets, tape and copies show %n decimals; RND rounds to them</source>
        <translation>
            <numerusform>Arbeitsblätter, Protokoll und Kopien zeigen %n Nachkommastelle; RND rundet darauf</numerusform>
            <numerusform>Arbeitsblätter, Protokoll und Kopien zeigen %n Nachkommastellen; RND rundet darauf</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheets, tape and copies show floating decimals; RND rounds to 2</source>
        <translation>Arbeitsblätter, Protokoll und Kopien zeigen gleitende Nachkommastellen; RND rundet auf 2</translation>
    </message>
    <message>
        <source>RCL: recall which memory? 0 to 9</source>
        <translation>RCL: welchen Speicher abrufen? 0 bis 9</translation>
    </message>
    <message>
        <source>STO +: add to which memory? 0 to 9</source>
        <translation>STO +: zu welchem Speicher addieren? 0 bis 9</translation>
    </message>
    <message>
        <source>STO −: subtract from which memory? 0 to 9</source>
        <translation>STO −: von welchem Speicher subtrahieren? 0 bis 9</translation>
    </message>
    <message>
        <source>STO ×: multiply which memory? 0 to 9</source>
        <translation>STO ×: welchen Speicher multiplizieren? 0 bis 9</translation>
    </message>
    <message>
        <source>STO ÷: divide which memory? 0 to 9</source>
        <translation>STO ÷: welchen Speicher dividieren? 0 bis 9</translation>
    </message>
    <message>
        <source>STO C: clear which memory? 0 to 9</source>
        <translation>STO C: welchen Speicher löschen? 0 bis 9</translation>
    </message>
    <message>
        <source>Memory key given up</source>
        <translation>Speichertaste abgebrochen</translation>
    </message>
    <message>
        <source>STO: which memory, 0 to 9? (+ − × ÷ combine, C clears one, MC all)</source>
        <translation>STO: welcher Speicher, 0 bis 9? (+ − × ÷ verknüpfen, C löscht einen, MC alle)</translation>
    </message>
</context>
<context>
    <name>cambist::CashFlowMeasuresSheet</name>
    <message>
        <source>Cash-flow measures</source>
        <translation>Kennzahlen der Zahlungsströme</translation>
    </message>
    <message>
        <source>Reinvestment rate, percent per period</source>
        <translation>Wiederanlagezins, Prozent pro Periode</translation>
    </message>
    <message>
        <source>&amp;Reinvestment rate %</source>
        <translation>&amp;Wiederanlagezins %</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>NPV</translation>
    </message>
    <message>
        <source>NFV</source>
        <translation>NFV</translation>
    </message>
    <message>
        <source>Payback</source>
        <translation>Amortisationsdauer</translation>
    </message>
    <message>
        <source>Discounted payback</source>
        <translation>Diskontierte Amortisationsdauer</translation>
    </message>
    <message>
        <source>IRR</source>
        <translation>IRR</translation>
    </message>
    <message>
        <source>MIRR</source>
        <translation>MIRR</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>no cash flows</source>
        <translation>keine Zahlungsströme</translation>
    </message>
    <message>
        <source>none: the first flow is no outlay</source>
        <translation>keine: die erste Zahlung ist keine Auszahlung</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>%1 periods</source>
        <translation>%1 Perioden</translation>
    </message>
    <message>
        <source>warning: the sum turns negative again in period %1</source>
        <translation>Warnung: die Summe wird in Periode %1 wieder negativ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>needs an outlay and a return more than a period apart</source>
        <translation>braucht eine Aus- und eine Einzahlung, mehr als eine Periode auseinander</translation>
    </message>
    <message>
        <source>Nothing a key could type</source>
        <translation>Nichts, was eine Taste tippen könnte</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tippt %1</translation>
    </message>
    <message>
        <source>the IRR key finds no rate between %1 and %2 %, and the NPV is zero at no rate from %3 to %4 %</source>
        <translation>die IRR-Taste findet keinen Zinssatz zwischen %1 und %2 %, und der Kapitalwert ist bei keinem Zinssatz von %3 bis %4 % null</translation>
    </message>
    <message>
        <source>the IRR key&apos;s search from %1 to %2 % finds none, but the NPV is zero at %3 (see the NPV profile)</source>
        <translation>die Suche der IRR-Taste von %1 bis %2 % findet keinen, doch der Kapitalwert ist null bei %3 (siehe Kapitalwertprofil)</translation>
    </message>
    <message>
        <source>Computing the measures of %1 cash flows…</source>
        <translation>Die Kennzahlen von %1 Zahlungen werden berechnet…</translation>
    </message>
    <message>
        <source>Cash-flow measures ready: NPV %1, IRR %2</source>
        <translation>Kennzahlen fertig: Kapitalwert %1, IRR %2</translation>
    </message>
    <message>
        <source>Discount rate, percent per period</source>
        <translation>Abzinsungssatz, Prozent pro Periode</translation>
    </message>
    <message>
        <source>&amp;Discount rate %</source>
        <translation>&amp;Abzinsungssatz %</translation>
    </message>
    <message>
        <source>From I/&amp;Y</source>
        <translation>Aus I/&amp;Y</translation>
    </message>
    <message>
        <source>Take the calculator&apos;s I/Y as the discount rate</source>
        <translation>I/Y des Rechners als Abzinsungssatz übernehmen</translation>
    </message>
    <message>
        <source>as the discount rate, %1</source>
        <translation>wie der Abzinsungssatz, %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s cash-flow list (rows: %1), discounted at the sheet&apos;s rate of %2 % a year to the earliest year (I/Y is %3 %); MIRR finances the outlays at %2 % and reinvests the returns at %4 %.</source>
        <translation>Die Zahlungsliste des Rechners (Zeilen: %1), abgezinst mit dem Satz dieses Blatts von %2 % pro Jahr auf das früheste Jahr (I/Y ist %3 %); MIRR finanziert die Auszahlungen zu %2 % und legt die Rückflüsse zu %4 % an.</translation>
    </message>
    <message>
        <source>1 period</source>
        <translation>1 Periode</translation>
    </message>
</context>
<context>
    <name>cambist::CashFlowModel</name>
    <message>
        <source>Year %1,</source>
        <translation>Jahr %1,</translation>
    </message>
    <message>
        <source>amount %1</source>
        <translation>Betrag %1</translation>
    </message>
</context>
<context>
    <name>cambist::DatedCashFlowsSheet</name>
    <message>
        <source>not a date (YYYY-MM-DD)</source>
        <translation>kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>not an amount</source>
        <translation>kein Betrag</translation>
    </message>
    <message>
        <source>both a point and a comma</source>
        <translation>sowohl Punkt als auch Komma</translation>
    </message>
    <message>
        <source>more than a date and an amount</source>
        <translation>mehr als ein Datum und ein Betrag</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <source>Dated cash flows</source>
        <translation>Zahlungen mit Datum</translation>
    </message>
    <message>
        <source>Cash flows at dates (YYYY-MM-DD), valued on a 365-day year from the earliest date, as the spreadsheets&apos; XNPV and XIRR. Rows on one date add up. Type in the table, or paste date and amount columns from a spreadsheet.</source>
        <translation>Zahlungen an Daten (JJJJ-MM-TT), bewertet mit einem Jahr von 365 Tagen ab dem frühesten Datum, wie XNPV und XIRR der Tabellenkalkulationen. Zeilen mit gleichem Datum werden addiert. Tippen Sie in die Tabelle, oder fügen Sie Datums- und Betragsspalten aus einer Tabellenkalkulation ein.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove row</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy rows</source>
        <translation>Zeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste rows</source>
        <translation>Zeilen einf&amp;ügen</translation>
    </message>
    <message>
        <source>Rate, percent a year</source>
        <translation>Zinssatz, Prozent pro Jahr</translation>
    </message>
    <message>
        <source>R&amp;ate % a year</source>
        <translation>&amp;Zinssatz % pro Jahr</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Use XNPV</source>
        <translation>XNPV übernehmen</translation>
    </message>
    <message>
        <source>Use XIRR</source>
        <translation>XIRR übernehmen</translation>
    </message>
    <message>
        <source>XNPV</source>
        <translation>XNPV</translation>
    </message>
    <message>
        <source>XIRR</source>
        <translation>XIRR</translation>
    </message>
    <message>
        <source>Every rate</source>
        <translation>Alle Zinssätze</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Rows in use: %1.</source>
        <translation>Verwendete Zeilen: %1.</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>%1 at %2 % a year</source>
        <translation>%1 bei %2 % pro Jahr</translation>
    </message>
    <message>
        <source>no solution: the amounts need a positive and a negative one</source>
        <translation>keine Lösung: es braucht einen positiven und einen negativen Betrag</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>(the spreadsheets&apos; answer, nearest 10 %)</source>
        <translation>(die Antwort der Tabellenkalkulationen, am nächsten an 10 %)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>one rate: %1</source>
        <translation>ein Zinssatz: %1</translation>
    </message>
    <message>
        <source>%1 rates: %2. The spreadsheets show only one of them.</source>
        <translation>%1 Zinssätze: %2. Tabellenkalkulationen zeigen nur einen davon.</translation>
    </message>
    <message>
        <source>%1 % → %2</source>
        <translation>%1 % → %2</translation>
    </message>
    <message>
        <source>Every rate where XNPV is zero</source>
        <translation>Jeder Zinssatz, bei dem XNPV null ist</translation>
    </message>
    <message>
        <source>XNPV profile</source>
        <translation>XNPV-Profil</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Paste refused, rows unchanged: %1</source>
        <translation>Einfügen abgelehnt, Zeilen unverändert: %1</translation>
    </message>
    <message>
        <source>Rows pasted: %1</source>
        <translation>Eingefügte Zeilen: %1</translation>
    </message>
    <message>
        <source>no solution: no rate above −100 % zeroes XNPV</source>
        <translation>keine Lösung: kein Zinssatz über −100 % macht XNPV null</translation>
    </message>
    <message>
        <source>no value: a rate at or below −100 % a year discounts nothing</source>
        <translation>kein Wert: ein Zinssatz von −100 % im Jahr oder darunter zinst nichts ab</translation>
    </message>
    <message>
        <source>no solution: every row is on one date, so no rate changes XNPV</source>
        <translation>keine Lösung: alle Zeilen haben dasselbe Datum, kein Zinssatz ändert XNPV</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Computing every rate of %1 rows…</source>
        <translation>Alle Zinssätze von %1 Zeilen werden berechnet…</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>XIRR: %1</source>
        <translation>XIRR: %1</translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the clipboard could not be read</source>
        <translation>die Zwischenablage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the program holding the clipboard did not answer within %1 s</source>
        <translation>das Programm mit der Zwischenablage hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>Dates with slashes read as month/day/year.</source>
        <translation>Daten mit Schrägstrichen als Monat/Tag/Jahr gelesen.</translation>
    </message>
    <message>
        <source>Dates with slashes read as day/month/year.</source>
        <translation>Daten mit Schrägstrichen als Tag/Monat/Jahr gelesen.</translation>
    </message>
    <message>
        <source>Two-digit years read as %1 to %2.</source>
        <translation>Zweistellige Jahre als %1 bis %2 gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>The table holds %n rows. Replace them with the %1 pasted rows, or add these after them?</source>
        <translation>
            <numerusform>Die Tabelle enthält %n Zeile. Ersetzen Sie sie durch die %1 eingefügten Zeilen, oder fügen Sie diese dahinter an?</numerusform>
            <numerusform>Die Tabelle enthält %n Zeilen. Ersetzen Sie sie durch die %1 eingefügten Zeilen, oder fügen Sie diese dahinter an?</numerusform>
        </translation>
    </message>
    <message>
        <source>with the rows already there, more than %1 rows</source>
        <translation>mit den vorhandenen Zeilen mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>Rows pasted after the others: %1</source>
        <translation>Zeilen hinter den übrigen eingefügt: %1</translation>
    </message>
</context>
<context>
    <name>cambist::DatesSheet</name>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Days between the dates</source>
        <translation>Tage zwischen den Daten</translation>
    </message>
    <message>
        <source>Date 2: date 1 plus the days</source>
        <translation>Datum 2: Datum 1 plus die Tage</translation>
    </message>
    <message>
        <source>Date 1: date 2 less the days</source>
        <translation>Datum 1: Datum 2 minus die Tage</translation>
    </message>
    <message>
        <source>Date 1</source>
        <translation>Datum 1</translation>
    </message>
    <message>
        <source>Date 2</source>
        <translation>Datum 2</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Date &amp;1</source>
        <translation>Datum &amp;1</translation>
    </message>
    <message>
        <source>Date &amp;2</source>
        <translation>Datum &amp;2</translation>
    </message>
    <message>
        <source>&amp;Days (ACT)</source>
        <translation>&amp;Tage (ACT)</translation>
    </message>
    <message>
        <source>Use the days</source>
        <translation>Tage übernehmen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date %1 is no date: type it as YYYY-MM-DD.</source>
        <translation>Datum %1 ist kein Datum: als JJJJ-MM-TT eingeben.</translation>
    </message>
    <message>
        <source>The days must be a whole number.</source>
        <translation>Die Tage müssen eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Date %1 is %2, a %3.</source>
        <translation>Datum %1 ist der %2, ein %3.</translation>
    </message>
    <message>
        <source>ACT</source>
        <translation>ACT</translation>
    </message>
    <message>
        <source>ACT year fractions: %1 (ACT/360), %2 (ACT/ACT)</source>
        <translation>ACT-Jahresbruchteile: %1 (ACT/360), %2 (ACT/ACT)</translation>
    </message>
    <message>
        <source>30/360, calculators</source>
        <translation>30/360, Taschenrechner</translation>
    </message>
    <message>
        <source>30/360 US (NASD), DAYS360 method FALSE</source>
        <translation>30/360 US (NASD), TAGE360 Methode FALSCH</translation>
    </message>
    <message>
        <source>30E/360, DAYS360 method TRUE</source>
        <translation>30E/360, TAGE360 Methode WAHR</translation>
    </message>
    <message>
        <source>Every convention</source>
        <translation>Alle Konventionen</translation>
    </message>
    <message>
        <source>The date would fall outside %1 to %2, the dates this sheet counts.</source>
        <translation>Das Datum läge außerhalb von %1 bis %2, den Daten, die dieses Blatt zählt.</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1, a %2, to %3, a %4.</source>
        <translation>
            <numerusform>%n Tag vom %1, einem %2, bis zum %3, einem %4.</numerusform>
            <numerusform>%n Tage vom %1, einem %2, bis zum %3, einem %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1: %2, %3 (%4)</translation>
    </message>
</context>
<context>
    <name>cambist::DepreciationSheet</name>
    <message>
        <source>Depreciation</source>
        <translation>Abschreibung</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Sum of the years&apos; digits</source>
        <translation>Digital (Jahressummen)</translation>
    </message>
    <message>
        <source>Declining balance</source>
        <translation>Degressiv</translation>
    </message>
    <message>
        <source>Declining balance, then straight line</source>
        <translation>Degressiv, dann linear</translation>
    </message>
    <message>
        <source>Declining balance factor, percent</source>
        <translation>Degressiver Faktor, Prozent</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Salvage value</source>
        <translation>Restwert</translation>
    </message>
    <message>
        <source>Life in years</source>
        <translation>Nutzungsdauer in Jahren</translation>
    </message>
    <message>
        <source>Starting month, 1 to 12.99</source>
        <translation>Startmonat, 1 bis 12,99</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
    <message>
        <source>&amp;Factor %</source>
        <translation>&amp;Faktor %</translation>
    </message>
    <message>
        <source>&amp;Cost</source>
        <translation>&amp;Kosten</translation>
    </message>
    <message>
        <source>&amp;Salvage</source>
        <translation>&amp;Restwert</translation>
    </message>
    <message>
        <source>&amp;Life</source>
        <translation>&amp;Nutzungsdauer</translation>
    </message>
    <message>
        <source>Start &amp;month</source>
        <translation>Start&amp;monat</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>Use the depreciation</source>
        <translation>Abschreibung übernehmen</translation>
    </message>
    <message>
        <source>Copy schedule</source>
        <translation>Plan kopieren</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Buchwert</translation>
    </message>
    <message>
        <source>Depreciable value</source>
        <translation>Abschreibbarer Wert</translation>
    </message>
    <message>
        <source>Depreciation schedule</source>
        <translation>Abschreibungsplan</translation>
    </message>
    <message>
        <source>Type the cost, salvage, life, starting month and factor.</source>
        <translation>Kosten, Restwert, Nutzungsdauer, Startmonat und Faktor eingeben.</translation>
    </message>
    <message>
        <source>Year %1: depreciation %2, remaining book value %3, remaining depreciable value %4.</source>
        <translation>Jahr %1: Abschreibung %2, Restbuchwert %3, restlicher abschreibbarer Wert %4.</translation>
    </message>
    <message>
        <source>The life must be above 0 and at most %1 years.</source>
        <translation>Die Nutzungsdauer muss über 0 und höchstens %1 Jahre betragen.</translation>
    </message>
    <message>
        <source>The starting month must be from 1 to below 13.</source>
        <translation>Der Startmonat muss von 1 bis unter 13 reichen.</translation>
    </message>
    <message>
        <source>The cost cannot be below 0.</source>
        <translation>Die Kosten können nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>The salvage value cannot be below 0.</source>
        <translation>Der Restwert kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>The salvage value cannot be above the cost.</source>
        <translation>Der Restwert kann nicht über den Kosten liegen.</translation>
    </message>
    <message>
        <source>The declining balance factor must be above 0 %.</source>
        <translation>Der degressive Faktor muss über 0 % liegen.</translation>
    </message>
</context>
<context>
    <name>cambist::DisplayField</name>
    <message>
        <source>%1 digits</source>
        <translation>%1 Stellen</translation>
    </message>
</context>
<context>
    <name>cambist::HelpDialog</name>
    <message>
        <source>guide.html</source>
        <comment>the file of the translated guide, beside guide.html</comment>
        <translation>guide_de.html</translation>
    </message>
    <message>
        <source>Cambist help</source>
        <translation>Cambist-Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>cambist::History</name>
    <message>
        <source>%1 → Error</source>
        <translation>%1 → Fehler</translation>
    </message>
    <message>
        <source>%1%2 = %3</source>
        <translation>%1%2 = %3</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1Year = %2</source>
        <translation>%1Jahr = %2</translation>
    </message>
    <message>
        <source>NPV at %1 % = %2</source>
        <translation>NPV bei %1 % = %2</translation>
    </message>
    <message>
        <source>CPT PV = %1</source>
        <translation>CPT PV = %1</translation>
    </message>
    <message>
        <source>CPT PV → Error</source>
        <translation>CPT PV → Fehler</translation>
    </message>
    <message>
        <source>CPT FV = %1</source>
        <translation>CPT FV = %1</translation>
    </message>
    <message>
        <source>CPT FV → Error</source>
        <translation>CPT FV → Fehler</translation>
    </message>
    <message>
        <source>IRR = %1</source>
        <translation>IRR = %1</translation>
    </message>
    <message>
        <source>CPT I/Y = %1</source>
        <translation>CPT I/Y = %1</translation>
    </message>
    <message>
        <source>MS %1 → M = %2</source>
        <translation>MS %1 → M = %2</translation>
    </message>
    <message>
        <source>M+ %1 → M = %2</source>
        <translation>M+ %1 → M = %2</translation>
    </message>
    <message>
        <source>M− %1 → M = %2</source>
        <translation>M− %1 → M = %2</translation>
    </message>
    <message>
        <source>MC → M = 0</source>
        <translation>MC → M = 0</translation>
    </message>
    <message>
        <source>MR = %1</source>
        <translation>MR = %1</translation>
    </message>
    <message>
        <source>ANS = %1</source>
        <translation>ANS = %1</translation>
    </message>
    <message>
        <source>√%1 = %2</source>
        <translation>√%1 = %2</translation>
    </message>
    <message>
        <source>%1 % = %2</source>
        <translation>%1 % = %2</translation>
    </message>
    <message>
        <source>%1CF+ %2, year %3</source>
        <translation>%1CF+ %2, Jahr %3</translation>
    </message>
    <message>
        <source>%1CF+ %2 × 0</source>
        <translation>%1CF+ %2 × 0</translation>
    </message>
    <message>
        <source>%1CF+ %2 × %3, years %4–%5</source>
        <translation>%1CF+ %2 × %3, Jahre %4–%5</translation>
    </message>
    <message>
        <source>CF−, 1 row left</source>
        <translation>CF−, 1 Zeile übrig</translation>
    </message>
    <message>
        <source>CF−, %1 rows left</source>
        <translation>CF−, %1 Zeilen übrig</translation>
    </message>
    <message>
        <source>CLR TVM</source>
        <translation>CLR TVM</translation>
    </message>
    <message>
        <source>Mode: Cash flows</source>
        <translation>Modus: Zahlungsströme</translation>
    </message>
    <message>
        <source>Mode: TVM</source>
        <translation>Modus: TVM</translation>
    </message>
    <message>
        <source>CPT N = %1</source>
        <translation>CPT N = %1</translation>
    </message>
    <message>
        <source>CPT N → Error: no number of periods balances the registers</source>
        <translation>CPT N → Fehler: keine Laufzeit gleicht die Register aus</translation>
    </message>
    <message>
        <source>CPT PMT = %1</source>
        <translation>CPT PMT = %1</translation>
    </message>
    <message>
        <source>CPT PMT → Error: no payment balances the registers</source>
        <translation>CPT PMT → Fehler: keine Rate gleicht die Register aus</translation>
    </message>
    <message>
        <source>BGN: payments at the start of each period</source>
        <translation>BGN: vorschüssig, Zahlungen zu Beginn jeder Periode</translation>
    </message>
    <message>
        <source>END: payments at the end of each period</source>
        <translation>END: nachschüssig, Zahlungen am Ende jeder Periode</translation>
    </message>
    <message>
        <source>%1P/Y → Error: payments per year must be above 0</source>
        <translation>%1P/Y → Fehler: Zahlungen pro Jahr müssen über 0 liegen</translation>
    </message>
    <message>
        <source>%1C/Y → Error: compoundings per year must be 0 for continuous, or above</source>
        <translation>%1C/Y → Fehler: Zinsperioden pro Jahr müssen 0 (stetig) oder mehr sein</translation>
    </message>
    <message>
        <source>%1P/Y = %2, C/Y = %3</source>
        <translation>%1P/Y = %2, C/Y = %3</translation>
    </message>
    <message>
        <source>IRR → Error: no rate between %1 and %2 % makes the NPV zero</source>
        <translation>IRR → Fehler: kein Zinssatz zwischen %1 und %2 % macht den Kapitalwert null</translation>
    </message>
    <message>
        <source>CPT I/Y → Error: no interest rate between %1 and %2 % balances the registers</source>
        <translation>CPT I/Y → Fehler: kein Zinssatz zwischen %1 und %2 % gleicht die Register aus</translation>
    </message>
    <message>
        <source>%1 → Error: ln needs a value above 0</source>
        <translation>%1 → Fehler: ln braucht einen Wert über 0</translation>
    </message>
    <message>
        <source>%1 → Error: the result is too large to hold</source>
        <translation>%1 → Fehler: das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <source>%1 → Error: 1/x of a value within 1e-10 of zero has no value</source>
        <translation>%1 → Fehler: 1/x eines Werts innerhalb von 1e-10 um null hat keinen Wert</translation>
    </message>
    <message>
        <source>%1 → Error: n! needs a whole number from 0 to 170</source>
        <translation>%1 → Fehler: n! braucht eine ganze Zahl von 0 bis 170</translation>
    </message>
    <message>
        <source>%1 → Error: nCr and nPr need whole numbers from 0 to 2^53</source>
        <translation>%1 → Fehler: nCr und nPr brauchen ganze Zahlen von 0 bis 2^53</translation>
    </message>
    <message>
        <source>%1 → Error: nCr and nPr need r at most n</source>
        <translation>%1 → Fehler: nCr und nPr brauchen r höchstens n</translation>
    </message>
    <message>
        <source>%1 → Error: Δ% needs the old value, an operator and the new value</source>
        <translation>%1 → Fehler: Δ% braucht den alten Wert, einen Operator und den neuen Wert</translation>
    </message>
    <message>
        <source>%1 → Error: there is no percent change from 0</source>
        <translation>%1 → Fehler: von 0 aus gibt es keine prozentuale Änderung</translation>
    </message>
    <message>
        <source>%1 of %3 = %2</source>
        <translation>%1 von %3 = %2</translation>
    </message>
    <message>
        <source>%1 → Error: a memory divided by a value within 1e-10 of zero has no value</source>
        <translation>%1 → Fehler: ein Speicher geteilt durch einen Wert innerhalb von 1e-10 um null hat keinen Wert</translation>
    </message>
    <message>
        <source>%1STO M%2 = %3</source>
        <translation>%1STO M%2 = %3</translation>
    </message>
    <message>
        <source>%1M%2 + %3 → M%2 = %4</source>
        <translation>%1M%2 + %3 → M%2 = %4</translation>
    </message>
    <message>
        <source>%1M%2 − %3 → M%2 = %4</source>
        <translation>%1M%2 − %3 → M%2 = %4</translation>
    </message>
    <message>
        <source>%1M%2 × %3 → M%2 = %4</source>
        <translation>%1M%2 × %3 → M%2 = %4</translation>
    </message>
    <message>
        <source>%1M%2 ÷ %3 → M%2 = %4</source>
        <translation>%1M%2 ÷ %3 → M%2 = %4</translation>
    </message>
    <message>
        <source>RCL M%1 = %2</source>
        <translation>RCL M%1 = %2</translation>
    </message>
    <message>
        <source>CLR M%1 (was %2)</source>
        <translation>CLR M%1 (war %2)</translation>
    </message>
    <message>
        <source>CLR M0–M9</source>
        <translation>CLR M0–M9</translation>
    </message>
</context>
<context>
    <name>cambist::InterestConversionSheet</name>
    <message>
        <source>Interest conversion</source>
        <translation>Zinsumrechnung</translation>
    </message>
    <message>
        <source>A nominal annual rate, compounded C/Y times a year, and the effective annual rate it gives. Type either rate; the other follows.</source>
        <translation>Ein Nominalzins pro Jahr, C/Y-mal im Jahr verzinst, und der Effektivzins, den er ergibt. Geben Sie einen der beiden ein; der andere folgt.</translation>
    </message>
    <message>
        <source>Nominal rate, percent a year</source>
        <translation>Nominalzins, Prozent pro Jahr</translation>
    </message>
    <message>
        <source>Effective rate, percent a year</source>
        <translation>Effektivzins, Prozent pro Jahr</translation>
    </message>
    <message>
        <source>Compoundings per year, C/Y</source>
        <translation>Zinsperioden pro Jahr, C/Y</translation>
    </message>
    <message>
        <source>&amp;Continuous</source>
        <translation>&amp;Stetig</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Use nominal rate</source>
        <translation>Nominalzins übernehmen</translation>
    </message>
    <message>
        <source>Use effective rate</source>
        <translation>Effektivzins übernehmen</translation>
    </message>
    <message>
        <source>&amp;Nominal %</source>
        <translation>&amp;Nominalzins %</translation>
    </message>
    <message>
        <source>C/&amp;Y</source>
        <translation>C/&amp;Y</translation>
    </message>
    <message>
        <source>&amp;Effective %</source>
        <translation>&amp;Effektivzins %</translation>
    </message>
    <message>
        <source>&amp;From I/Y and C/Y</source>
        <translation>&amp;Aus I/Y und C/Y</translation>
    </message>
    <message>
        <source>Takes the calculator&apos;s I/Y as the nominal rate, and its C/Y</source>
        <translation>Übernimmt I/Y des Rechners als Nominalzins, und sein C/Y</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tippt %1</translation>
    </message>
    <message>
        <source>%1 % a year compounded continuously is an effective %2 % a year.</source>
        <translation>%1 % pro Jahr bei stetiger Verzinsung sind effektiv %2 % pro Jahr.</translation>
    </message>
    <message>
        <source>%1 % a year compounded %2 times a year is an effective %3 % a year.</source>
        <translation>%1 % pro Jahr bei %2 Zinsperioden im Jahr sind effektiv %3 % pro Jahr.</translation>
    </message>
    <message>
        <source>No effective rate: a nominal rate must lie above −100 % times C/Y.</source>
        <translation>Kein Effektivzins: ein Nominalzins muss über −100 % mal C/Y liegen.</translation>
    </message>
</context>
<context>
    <name>cambist::KeySpec</name>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Three zeros</source>
        <translation>Drei Nullen</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>⌫</source>
        <translation>⌫</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>xʸ</source>
        <translation>xʸ</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Im Speicher ablegen</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>M−</source>
        <translation>M−</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>Vom Speicher abziehen</translation>
    </message>
    <message>
        <source>ANS</source>
        <translation>ANS</translation>
    </message>
    <message>
        <source>Recall last answer</source>
        <translation>Letztes Ergebnis abrufen</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Store in N, number of periods</source>
        <translation>In N ablegen, Anzahl der Perioden</translation>
    </message>
    <message>
        <source>I/Y</source>
        <translation>I/Y</translation>
    </message>
    <message>
        <source>Store in I/Y, interest rate per period</source>
        <translation>In I/Y ablegen, Zinssatz pro Periode</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Store in present value</source>
        <translation>Im Barwert ablegen</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>Store in payment</source>
        <translation>In der Zahlung ablegen</translation>
    </message>
    <message>
        <source>FV</source>
        <translation>FV</translation>
    </message>
    <message>
        <source>Store in future value</source>
        <translation>Im Endwert ablegen</translation>
    </message>
    <message>
        <source>CPT</source>
        <translation>CPT</translation>
    </message>
    <message>
        <source>Compute interest rate</source>
        <translation>Zinssatz berechnen</translation>
    </message>
    <message>
        <source>Compute present value</source>
        <translation>Barwert berechnen</translation>
    </message>
    <message>
        <source>Compute future value</source>
        <translation>Endwert berechnen</translation>
    </message>
    <message>
        <source>CLR TVM</source>
        <translation>CLR TVM</translation>
    </message>
    <message>
        <source>Clear financial registers and cash flows</source>
        <translation>Finanzregister und Zahlungsströme löschen</translation>
    </message>
    <message>
        <source>CF mode</source>
        <translation>CF-Modus</translation>
    </message>
    <message>
        <source>Cash-flow mode</source>
        <translation>Zahlungsstrom-Modus</translation>
    </message>
    <message>
        <source>CF+</source>
        <translation>CF+</translation>
    </message>
    <message>
        <source>Add cash flow</source>
        <translation>Zahlungsstrom hinzufügen</translation>
    </message>
    <message>
        <source>CF−</source>
        <translation>CF−</translation>
    </message>
    <message>
        <source>Delete last cash flow</source>
        <translation>Letzten Zahlungsstrom löschen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Set year of next cash flow</source>
        <translation>Jahr des nächsten Zahlungsstroms setzen</translation>
    </message>
    <message>
        <source>Compute number of periods</source>
        <translation>Laufzeit berechnen</translation>
    </message>
    <message>
        <source>Compute payment</source>
        <translation>Rate berechnen</translation>
    </message>
    <message>
        <source>BGN</source>
        <translation>BGN</translation>
    </message>
    <message>
        <source>Payments at the beginning of each period</source>
        <translation>Vorschüssig: Zahlungen zu Beginn jeder Periode</translation>
    </message>
    <message>
        <source>P/Y</source>
        <translation>P/Y</translation>
    </message>
    <message>
        <source>Store in P/Y, payments per year, and in C/Y</source>
        <translation>In P/Y, Zahlungen pro Jahr, und in C/Y speichern</translation>
    </message>
    <message>
        <source>C/Y</source>
        <translation>C/Y</translation>
    </message>
    <message>
        <source>Store in C/Y, compoundings per year; 0 for continuous</source>
        <translation>In C/Y, Zinsperioden pro Jahr, speichern; 0 für stetig</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>eˣ</source>
        <translation>eˣ</translation>
    </message>
    <message>
        <source>e to the power of the value</source>
        <translation>e hoch den Wert</translation>
    </message>
    <message>
        <source>x²</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>n!</source>
        <translation>n!</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>nCr</source>
        <translation>nCr</translation>
    </message>
    <message>
        <source>Combinations: n nCr r</source>
        <translation>Kombinationen: n nCr r</translation>
    </message>
    <message>
        <source>nPr</source>
        <translation>nPr</translation>
    </message>
    <message>
        <source>Permutations: n nPr r</source>
        <translation>Variationen: n nPr r</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RND</translation>
    </message>
    <message>
        <source>Round the value to the set decimals</source>
        <translation>Den Wert auf die eingestellten Nachkommastellen runden</translation>
    </message>
    <message>
        <source>%+</source>
        <translation>%+</translation>
    </message>
    <message>
        <source>Business percent: after plus or minus, a percent of the amount before</source>
        <translation>Kaufmännisches Prozent: nach Plus oder Minus ein Prozentsatz des Betrags davor</translation>
    </message>
    <message>
        <source>Δ%</source>
        <translation>Δ%</translation>
    </message>
    <message>
        <source>Percent change from the amount before to this one</source>
        <translation>Prozentuale Änderung vom Betrag davor zu diesem</translation>
    </message>
    <message>
        <source>STO</source>
        <translation>STO</translation>
    </message>
    <message>
        <source>Store in memory 0 to 9: STO, then the digit; + − × ÷ first to combine</source>
        <translation>In Speicher 0 bis 9 speichern: STO, dann die Ziffer; zuerst + − × ÷ zum Verknüpfen</translation>
    </message>
    <message>
        <source>RCL</source>
        <translation>RCL</translation>
    </message>
    <message>
        <source>Recall memory 0 to 9: RCL, then the digit</source>
        <translation>Speicher 0 bis 9 abrufen: RCL, dann die Ziffer</translation>
    </message>
</context>
<context>
    <name>cambist::KeyStroke</name>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>Prozentzeichen</translation>
    </message>
    <message>
        <source>keypad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>keypad decimal</source>
        <translation>Ziffernblock Komma</translation>
    </message>
    <message>
        <source>keypad Enter</source>
        <translation>Ziffernblock Enter</translation>
    </message>
    <message>
        <source>dead circumflex</source>
        <translation>Tottaste Zirkumflex</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>cambist::MemoriesSheet</name>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Memories M0 to M9</source>
        <translation>Speicher M0 bis M9</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear &amp;all</source>
        <translation>&amp;Alle löschen</translation>
    </message>
</context>
<context>
    <name>cambist::NpvProfileSheet</name>
    <message>
        <source>NPV profile</source>
        <translation>Kapitalwertprofil</translation>
    </message>
    <message>
        <source>Lowest rate</source>
        <translation>Niedrigster Zinssatz</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Höchster Zinssatz</translation>
    </message>
    <message>
        <source>Rates from</source>
        <translation>Zinssätze von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>NPV against the rate</source>
        <translation>Kapitalwert über dem Zinssatz</translation>
    </message>
    <message>
        <source>The chart could not be loaded: %1</source>
        <translation>Das Diagramm ließ sich nicht laden: %1</translation>
    </message>
    <message>
        <source>Rates where the NPV is zero</source>
        <translation>Zinssätze mit Kapitalwert null</translation>
    </message>
    <message>
        <source>%1 % (the IRR key&apos;s answer)</source>
        <translation>%1 % (Antwort der IRR-Taste)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The cash-flow list is empty.</source>
        <translation>Die Liste der Zahlungsströme ist leer.</translation>
    </message>
    <message>
        <source>The NPV is zero at no rate from %1 % to %2 %.</source>
        <translation>Der Kapitalwert ist bei keinem Zinssatz von %1 % bis %2 % null.</translation>
    </message>
    <message>
        <source>The NPV is zero at %1 rates: the list has more than one internal rate of return, and the IRR key finds at most one of them.</source>
        <translation>Der Kapitalwert ist bei %1 Zinssätzen null: Die Liste hat mehr als einen internen Zinsfuß, und die IRR-Taste findet höchstens einen davon.</translation>
    </message>
    <message>
        <source>The IRR key gives %1 %.</source>
        <translation>Die IRR-Taste ergibt %1 %.</translation>
    </message>
    <message>
        <source>The IRR key fails.</source>
        <translation>Die IRR-Taste findet keinen Zinssatz.</translation>
    </message>
    <message>
        <source>Computing the profile of %1 cash flows…</source>
        <translation>Das Profil von %1 Zahlungen wird berechnet…</translation>
    </message>
    <message>
        <source>A rate lies outside %1 to %2 %, where the IRR key does not search.</source>
        <translation>Ein Zinssatz liegt außerhalb von %1 bis %2 %, wo die IRR-Taste nicht sucht.</translation>
    </message>
    <message>
        <source>NPV profile ready: %1</source>
        <translation>Kapitalwertprofil fertig: %1</translation>
    </message>
</context>
<context>
    <name>cambist::PercentSheet</name>
    <message>
        <source>Business percentages</source>
        <translation>Kaufmännische Prozentrechnung</translation>
    </message>
    <message>
        <source>Old value</source>
        <translation>Alter Wert</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>Change %</source>
        <translation>Änderung %</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marge %</translation>
    </message>
    <message>
        <source>Markup %</source>
        <translation>Aufschlag %</translation>
    </message>
    <message>
        <source>Fixed cost</source>
        <translation>Fixkosten</translation>
    </message>
    <message>
        <source>Variable cost per unit</source>
        <translation>Variable Kosten je Stück</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preis je Stück</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Change and growth</source>
        <translation>Änderung und Wachstum</translation>
    </message>
    <message>
        <source>Margin and markup</source>
        <translation>Marge und Aufschlag</translation>
    </message>
    <message>
        <source>Breakeven</source>
        <translation>Gewinnschwelle</translation>
    </message>
</context>
<context>
    <name>cambist::SolveForm</name>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>No %1 gives these values.</source>
        <translation>Kein Wert für %1 ergibt diese Werte.</translation>
    </message>
    <message>
        <source>Type the other values.</source>
        <translation>Die anderen Werte eingeben.</translation>
    </message>
</context>
<context>
    <name>cambist::Speech</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Speicher %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>PV %1</source>
        <translation>PV %1</translation>
    </message>
    <message>
        <source>N %1</source>
        <translation>N %1</translation>
    </message>
    <message>
        <source>PMT %1</source>
        <translation>PMT %1</translation>
    </message>
    <message>
        <source>FV %1</source>
        <translation>FV %1</translation>
    </message>
    <message>
        <source>I/Y %1</source>
        <translation>I/Y %1</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>- E -, error. Escape clears it.</source>
        <translation>- E -, Fehler. Escape löscht ihn.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Newest cash flow removed</source>
        <translation>Neuester Zahlungsstrom entfernt</translation>
    </message>
    <message>
        <source>Cash flows mode</source>
        <translation>Modus Zahlungsströme</translation>
    </message>
    <message>
        <source>TVM mode</source>
        <translation>Modus TVM</translation>
    </message>
    <message>
        <source>TVM registers, year and cash flows cleared</source>
        <translation>TVM-Register, Jahr und Zahlungsströme gelöscht</translation>
    </message>
    <message>
        <source>no number of periods balances the registers</source>
        <translation>keine Laufzeit gleicht die Register aus</translation>
    </message>
    <message>
        <source>no payment balances the registers</source>
        <translation>keine Rate gleicht die Register aus</translation>
    </message>
    <message>
        <source>payments per year must be above 0</source>
        <translation>Zahlungen pro Jahr müssen über 0 liegen</translation>
    </message>
    <message>
        <source>compoundings per year must be 0 for continuous, or above</source>
        <translation>Zinsperioden pro Jahr müssen 0 (stetig) oder mehr sein</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>BGN, payments at the start of each period</source>
        <translation>BGN, vorschüssig, Zahlungen zu Beginn jeder Periode</translation>
    </message>
    <message>
        <source>END, payments at the end of each period</source>
        <translation>END, nachschüssig, Zahlungen am Ende jeder Periode</translation>
    </message>
    <message>
        <source>Payments per year %1, compounded continuously</source>
        <translation>Zahlungen pro Jahr %1, stetige Verzinsung</translation>
    </message>
    <message>
        <source>Payments per year %1, compoundings per year %2</source>
        <translation>Zahlungen pro Jahr %1, Zinsperioden pro Jahr %2</translation>
    </message>
    <message>
        <source>NPV %1</source>
        <translation>Kapitalwert %1</translation>
    </message>
    <message>
        <source>IRR %1</source>
        <translation>IRR %1</translation>
    </message>
    <message>
        <source>no interest rate between %1 and %2 % balances the registers</source>
        <translation>kein Zinssatz zwischen %1 und %2 % gleicht die Register aus</translation>
    </message>
    <message>
        <source>no rate between %1 and %2 % makes the NPV zero</source>
        <translation>kein Zinssatz zwischen %1 und %2 % macht den Kapitalwert null</translation>
    </message>
    <message>
        <source>next year %1</source>
        <translation>nächstes Jahr %1</translation>
    </message>
    <message>
        <source>1 cash flow added at year %1</source>
        <translation>1 Zahlungsstrom in Jahr %1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 cash flows added, years %2 to %3</source>
        <translation>%1 Zahlungsströme hinzugefügt, Jahre %2 bis %3</translation>
    </message>
    <message>
        <source>ln needs a value above 0</source>
        <translation>ln braucht einen Wert über 0</translation>
    </message>
    <message>
        <source>the result is too large to hold</source>
        <translation>das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <source>1/x of a value within 1e-10 of zero has no value</source>
        <translation>1/x eines Werts innerhalb von 1e-10 um null hat keinen Wert</translation>
    </message>
    <message>
        <source>n! needs a whole number from 0 to 170</source>
        <translation>n! braucht eine ganze Zahl von 0 bis 170</translation>
    </message>
    <message>
        <source>nCr and nPr need whole numbers from 0 to 2^53</source>
        <translation>nCr und nPr brauchen ganze Zahlen von 0 bis 2^53</translation>
    </message>
    <message>
        <source>nCr and nPr need r at most n</source>
        <translation>nCr und nPr brauchen r höchstens n</translation>
    </message>
    <message>
        <source>delta percent needs the old value, an operator and the new value</source>
        <translation>Delta Prozent braucht den alten Wert, einen Operator und den neuen Wert</translation>
    </message>
    <message>
        <source>there is no percent change from 0</source>
        <translation>von 0 aus gibt es keine prozentuale Änderung</translation>
    </message>
    <message>
        <source>a memory divided by a value within 1e-10 of zero has no value</source>
        <translation>ein Speicher geteilt durch einen Wert innerhalb von 1e-10 um null hat keinen Wert</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <translation>Speicher %1: %2</translation>
    </message>
    <message>
        <source>Memory %1 cleared</source>
        <translation>Speicher %1 gelöscht</translation>
    </message>
    <message>
        <source>Memories 0 to 9 cleared</source>
        <translation>Speicher 0 bis 9 gelöscht</translation>
    </message>
</context>
<context>
    <name>cambist::StatisticsSheet</name>
    <message>
        <source>Row %1: not a number</source>
        <translation>Zeile %1: keine Zahl</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Two variables: x and y</source>
        <translation>Zwei Variablen: x und y</translation>
    </message>
    <message>
        <source>One variable: x and its frequency</source>
        <translation>Eine Variable: x und seine Häufigkeit</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>D&amp;aten</translation>
    </message>
    <message>
        <source>Data rows</source>
        <translation>Datenzeilen</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove row</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy rows</source>
        <translation>Zeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste rows</source>
        <translation>Zeilen einf&amp;ügen</translation>
    </message>
    <message>
        <source>X prime, for the forecasts of y</source>
        <translation>X Strich, für die Prognosen von y</translation>
    </message>
    <message>
        <source>Y prime, for the forecasts of x</source>
        <translation>Y Strich, für die Prognosen von x</translation>
    </message>
    <message>
        <source>&amp;X′</source>
        <translation>&amp;X′</translation>
    </message>
    <message>
        <source>&amp;Y′</source>
        <translation>&amp;Y′</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message numerus="yes">
        <source>Computing the statistics of %n rows…</source>
        <translation>
            <numerusform>Die Statistik von %n Zeile wird berechnet…</numerusform>
            <numerusform>Die Statistik von %n Zeilen wird berechnet…</numerusform>
        </translation>
    </message>
    <message>
        <source>no rows: type or paste x and y</source>
        <translation>keine Zeilen: x und y tippen oder einfügen</translation>
    </message>
    <message>
        <source>a value is not a finite number</source>
        <translation>ein Wert ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>the frequencies must be 0 or above, and add up to more than 0</source>
        <translation>die Häufigkeiten müssen 0 oder mehr sein und zusammen mehr als 0 ergeben</translation>
    </message>
    <message>
        <source>needs two observations</source>
        <translation>braucht zwei Beobachtungen</translation>
    </message>
    <message>
        <source>needs every x above 0</source>
        <translation>braucht jedes x über 0</translation>
    </message>
    <message>
        <source>needs every y above 0</source>
        <translation>braucht jedes y über 0</translation>
    </message>
    <message>
        <source>every x is the same: no slope</source>
        <translation>alle x sind gleich: keine Steigung</translation>
    </message>
    <message>
        <source>needs two rows</source>
        <translation>braucht zwei Zeilen</translation>
    </message>
    <message>
        <source>every y is the same: no r</source>
        <translation>alle y sind gleich: kein r</translation>
    </message>
    <message>
        <source>no value: give a value, inside the curve&apos;s range</source>
        <translation>kein Wert: einen Wert im Bereich der Kurve angeben</translation>
    </message>
    <message>
        <source>x̄ (mean)</source>
        <translation>x̄ (Mittelwert)</translation>
    </message>
    <message>
        <source>Sx (n − 1)</source>
        <translation>Sx (n − 1)</translation>
    </message>
    <message>
        <source>σx (n)</source>
        <translation>σx (n)</translation>
    </message>
    <message>
        <source>ȳ (mean)</source>
        <translation>ȳ (Mittelwert)</translation>
    </message>
    <message>
        <source>Sy (n − 1)</source>
        <translation>Sy (n − 1)</translation>
    </message>
    <message>
        <source>σy (n)</source>
        <translation>σy (n)</translation>
    </message>
    <message>
        <source>Y′ at X′</source>
        <translation>Y′ bei X′</translation>
    </message>
    <message>
        <source>X′ at Y′</source>
        <translation>X′ bei Y′</translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>best fit %1 (largest |r|)</source>
        <translation>beste Anpassung %1 (größtes |r|)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows left out: a cell is not a number</source>
        <translation>
            <numerusform>%n Zeile ausgelassen: eine Zelle ist keine Zahl</numerusform>
            <numerusform>%n Zeilen ausgelassen: eine Zelle ist keine Zahl</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste refused, rows unchanged: %1</source>
        <translation>Einfügen abgelehnt, Zeilen unverändert: %1</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>no y beside the x</source>
        <translation>kein y neben dem x</translation>
    </message>
    <message>
        <source>more than two values</source>
        <translation>mehr als zwei Werte</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>with the rows already there, more than %1 rows</source>
        <translation>mit den vorhandenen Zeilen mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>Rows pasted: %1</source>
        <translation>Zeilen eingefügt: %1</translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the clipboard could not be read</source>
        <translation>die Zwischenablage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the program holding the clipboard did not answer within %1 s</source>
        <translation>das Programm, das die Zwischenablage hält, hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message numerus="yes">
        <source>The table holds %n rows. Replace them with the pasted rows, or add these after them?</source>
        <translation>
            <numerusform>Die Tabelle enthält %n Zeile. Ersetzen Sie sie durch die eingefügten Zeilen, oder fügen Sie diese dahinter an?</numerusform>
            <numerusform>Die Tabelle enthält %n Zeilen. Ersetzen Sie sie durch die eingefügten Zeilen, oder fügen Sie diese dahinter an?</numerusform>
        </translation>
    </message>
    <message>
        <source>y against x, with the best fit</source>
        <translation>y über x, mit der besten Anpassung</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chart could not be loaded: %1</source>
        <translation>Das Diagramm ließ sich nicht laden: %1</translation>
    </message>
    <message>
        <source>Best fit: %1</source>
        <translation>Beste Anpassung: %1</translation>
    </message>
    <message numerus="yes">
        <source>the plot shows one row in %n</source>
        <translation>
            <numerusform>das Diagramm zeigt eine von %n Zeilen</numerusform>
            <numerusform>das Diagramm zeigt eine von %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Insert row</source>
        <translation>Zeile e&amp;infügen</translation>
    </message>
</context>
<context>
    <name>cambist::TapePane</name>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message numerus="yes">
        <source>(%n characters; Copy tape gives the whole line)</source>
        <translation>
            <numerusform>(%n Zeichen; „Protokoll kopieren“ gibt die ganze Zeile)</numerusform>
            <numerusform>(%n Zeichen; „Protokoll kopieren“ gibt die ganze Zeile)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cambist::TvmSolverSheet</name>
    <message>
        <source>TVM solver</source>
        <translation>TVM-Löser</translation>
    </message>
    <message>
        <source>The value of each register that balances the other four. Use types it into the display; then store it with the register&apos;s key.</source>
        <translation>Der Wert jedes Registers, der die anderen vier ausgleicht. Übernehmen tippt ihn in die Anzeige; dann legen Sie ihn mit der Taste des Registers ab.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>I/Y</source>
        <translation>I/Y</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>FV</source>
        <translation>FV</translation>
    </message>
    <message>
        <source>%1 that balances</source>
        <translation>%1, der ausgleicht</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>Nothing a key could type</source>
        <translation>Nichts, was Tasten tippen könnten</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tippt %1</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>or I/Y</source>
        <translation>oder I/Y</translation>
    </message>
    <message>
        <source>none: only N = %1 balances, a time before the start</source>
        <translation>keine: nur N = %1 gleicht aus, ein Zeitpunkt vor dem Beginn</translation>
    </message>
    <message>
        <source>Payments at the start of each period (BGN).</source>
        <translation>Zahlungen zu Beginn jeder Periode (BGN, vorschüssig).</translation>
    </message>
    <message>
        <source>Payments at the end of each period (END).</source>
        <translation>Zahlungen am Ende jeder Periode (END, nachschüssig).</translation>
    </message>
    <message>
        <source>I/Y %1 % is the rate per period.</source>
        <translation>I/Y %1 % ist der Zinssatz pro Periode.</translation>
    </message>
    <message>
        <source>%1 % a year, compounded continuously, paid %2 times a year: %3 % per payment.</source>
        <translation>%1 % pro Jahr, stetig verzinst, %2 Zahlungen im Jahr: %3 % pro Zahlung.</translation>
    </message>
    <message>
        <source>%1 % a year, compounded %2 times a year, paid %3 times a year: %4 % per payment.</source>
        <translation>%1 % pro Jahr, %2 Zinsperioden im Jahr, %3 Zahlungen im Jahr: %4 % pro Zahlung.</translation>
    </message>
    <message>
        <source>no rate above −100 % per period balances</source>
        <translation>kein Zinssatz über −100 % pro Periode gleicht aus</translation>
    </message>
    <message>
        <source>any value balances the others as they are</source>
        <translation>jeder Wert gleicht die anderen aus, wie sie sind</translation>
    </message>
</context>
<context>
    <name>cambist::WorksheetSwitcher</name>
    <message>
        <source>Find a worksheet</source>
        <translation>Arbeitsblatt suchen</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Part of the worksheet&apos;s name</source>
        <translation>Teil des Namens des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Type part of a name</source>
        <translation>Teil eines Namens eingeben</translation>
    </message>
    <message>
        <source>&amp;Worksheet</source>
        <translation>&amp;Arbeitsblatt</translation>
    </message>
</context>
<context>
    <name>cambist::Worksheets</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>TVM solver</source>
        <translation>TVM-Löser</translation>
    </message>
    <message>
        <source>&amp;TVM solver</source>
        <translation>&amp;TVM-Löser</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Amortization</source>
        <translation>Tilgungs&amp;plan</translation>
    </message>
    <message>
        <source>NPV profile</source>
        <translation>Kapitalwertprofil</translation>
    </message>
    <message>
        <source>&amp;NPV profile</source>
        <translation>&amp;Kapitalwertprofil</translation>
    </message>
    <message>
        <source>Interest conversion</source>
        <translation>Zinsumrechnung</translation>
    </message>
    <message>
        <source>&amp;Interest conversion</source>
        <translation>&amp;Zinsumrechnung</translation>
    </message>
    <message>
        <source>Cash-flow measures</source>
        <translation>Kennzahlen der Zahlungsströme</translation>
    </message>
    <message>
        <source>&amp;Cash-flow measures</source>
        <translation>K&amp;ennzahlen der Zahlungsströme</translation>
    </message>
    <message>
        <source>Dated cash flows</source>
        <translation>Zahlungen mit Datum</translation>
    </message>
    <message>
        <source>&amp;Dated cash flows</source>
        <translation>Zahlungen mit &amp;Datum</translation>
    </message>
    <message>
        <source>%1 digits %2…%3</source>
        <translation>%1 Stellen %2…%3</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Date&amp;s</source>
        <translation>D&amp;aten</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Anleihe</translation>
    </message>
    <message>
        <source>&amp;Bond</source>
        <translation>An&amp;leihe</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Abschreibung</translation>
    </message>
    <message>
        <source>D&amp;epreciation</source>
        <translation>Abs&amp;chreibung</translation>
    </message>
    <message>
        <source>Business percentages</source>
        <translation>Kaufmännische Prozentrechnung</translation>
    </message>
    <message>
        <source>B&amp;usiness percentages</source>
        <translation>Kaufmännische Prozent&amp;rechnung</translation>
    </message>
    <message>
        <source>Find a worksheet</source>
        <translation>Arbeitsblatt suchen</translation>
    </message>
    <message>
        <source>&amp;Find a worksheet…</source>
        <translation>Arbeitsblatt &amp;suchen…</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>too large to hold</source>
        <translation>zu groß für eine Zahl</translation>
    </message>
    <message>
        <source>too far below zero to hold</source>
        <translation>zu weit unter null für eine Zahl</translation>
    </message>
    <message>
        <source>Paste refused: the text is longer than %1 characters</source>
        <translation>Einfügen abgelehnt: der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Paste refused: the clipboard could not be read</source>
        <translation>Einfügen abgelehnt: die Zwischenablage konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Paste refused: the program holding the clipboard did not answer within %1 s</source>
        <translation>Einfügen abgelehnt: das Programm, das die Zwischenablage hält, hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics and &amp;regression</source>
        <translation>Stat&amp;istik und Regression</translation>
    </message>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>&amp;Memories M0–M9</source>
        <translation>Speic&amp;her M0–M9</translation>
    </message>
    <message>
        <source>Paste rows</source>
        <translation>Zeilen einfügen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Add after them</source>
        <translation>&amp;Dahinter anfügen</translation>
    </message>
</context>
</TS>
