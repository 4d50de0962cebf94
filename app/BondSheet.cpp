/*
 * Builds the bond form and ties every field and choice to recompute, which runs on the GUI thread
 * as each change arrives. recompute packs the fields into computeBond, keeps the answer in shown_,
 * writes the computed price or yield into whichever field is read-only, and fills the result line
 * and the coupon rows. When computeBond refuses, the same refusal text goes to the result line and
 * to sayRefusal. The Use button sends shown_.typed onward, so it always carries the answer of the
 * latest recompute. Copy puts the coupon rows on the clipboard as tab-separated text.
 */
#include "BondSheet.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "Dates.h"
#include "FormKit.h"
#include "NumberField.h"

namespace cambist {

// Turns a refusal into the words shown and said. Terms refusals take their words from the nested
// terms code. An ok result, or a Terms result whose terms code is None, gives an empty string.
QString BondSheet::refusalText(const BondSheetResult& r) {
    using R = BondSheetRefusal;
    switch (r.refusal) {
        case R::None: break;
        case R::NoDates: return tr("Type both dates as YYYY-MM-DD.");
        case R::MissingTerms: return tr("Type the coupon and the redemption value.");
        case R::MissingYield: return tr("Type the yield.");
        case R::MissingPrice: return tr("Type the clean price.");
        // The message names the search bounds kBondYieldLowest and kBondYieldHighest, so it
        // follows them if they change.
        case R::NoYieldForPrice:
            return tr("No yield between %1 % and %2 % gives that price.")
                .arg(shownNumber(kBondYieldLowest), shownNumber(kBondYieldHighest));
        case R::NoPriceAtYield: return tr("No price at that yield.");
        case R::Terms:
            switch (r.terms) {
                case BondRefusal::None: break;
                case BondRefusal::NotFinite: return tr("Type the coupon and the redemption value.");
                case BondRefusal::SettlementLate: return tr("The settlement must come before the redemption.");
                case BondRefusal::NegativeCoupon: return tr("The coupon cannot be below 0 %.");
                case BondRefusal::NoRedemptionValue: return tr("The redemption value must be above 0.");
                case BondRefusal::CouponsPerYear: return tr("A bond pays its coupon once or twice a year.");
            }
            break;
    }
    return {};
}

BondSheet::BondSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("bondSheet"));
    setAccessibleName(tr("Bond"));
    settlement_ = new DateField(tr("Settlement date"), QStringLiteral("1996-06-12"));
    settlement_->setObjectName(QStringLiteral("settlement"));
    redemption_ = new DateField(tr("Redemption date"), QStringLiteral("1997-12-31"));
    redemption_->setObjectName(QStringLiteral("redemption"));
    coupon_ = numberField(tr("Coupon, percent a year"), "coupon", QStringLiteral("7"));
    redemptionValue_ = numberField(tr("Redemption value per 100"), "redemptionValue", QStringLiteral("100"));
    yield_ = numberField(tr("Yield, percent a year"), "yield", QStringLiteral("8"));
    // The price starts empty because Price from yield, choice 0, is the default, so recompute
    // fills this field.
    price_ = numberField(tr("Clean price per 100"), "price", QString());
    // Choice 1 is the default for both: 30/360 for the day count and 2 a year for coupons.
    basis_ = choice("basis", tr("Day count"), {QStringLiteral("ACT/ACT"), QStringLiteral("30/360")}, 1);
    frequency_ = choice("frequency", tr("Coupons a year"), {tr("1 a year"), tr("2 a year")}, 1);
    compute_ = choice("bondCompute", tr("Compute"), {tr("Price from yield"), tr("Yield from price")}, 0);
    result_ = resultLine("bondResult", tr("Bond"));
    useComputed_ = button(tr("Use"), "useBond");
    QPushButton* copy = button(tr("Copy coupons"), "copyCoupons");
    coupons_ = new RowsModel({tr("Date"), tr("Amount"), tr("Discount factor"), tr("Present value")}, this);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(grid)
        .add(0, 0, tr("&Settlement"), settlement_)
        .add(0, 1, tr("&Redemption"), redemption_)
        .add(1, 0, tr("C&oupon %"), coupon_)
        .add(1, 1, tr("Redemption &value"), redemptionValue_)
        .add(2, 0, tr("Day coun&t"), basis_)
        .add(2, 1, tr("Coupons"), frequency_)
        .add(3, 0, tr("&Compute"), compute_)
        .add(4, 0, tr("&Yield %"), yield_)
        .add(4, 1, tr("&Price"), price_);
    layout->addLayout(grid);
    layout->addWidget(result_);
    layout->addLayout(buttonRow({useComputed_, copy}));
    layout->addWidget(rowsView(coupons_, "coupons", tr("Coupons to come")), 1);

    // Every typed field triggers recompute on each change, and that includes the field that shows
    // the computed answer.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(settlement_), static_cast<QLineEdit*>(redemption_),
                            static_cast<QLineEdit*>(coupon_), static_cast<QLineEdit*>(redemptionValue_),
                            static_cast<QLineEdit*>(yield_), static_cast<QLineEdit*>(price_)}) {
        connect(edit, &QLineEdit::textChanged, this, &BondSheet::recompute);
    }
    for (QComboBox* box : {basis_, frequency_, compute_}) connect(box, &QComboBox::currentIndexChanged, this, &BondSheet::recompute);
    // Reads shown_ when clicked, so the value sent is the one from the most recent recompute.
    connect(useComputed_, &QPushButton::clicked, this, [this] { emit useValue(QString::fromStdString(shown_.typed)); });
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(coupons_->tabSeparated()); });
    // Runs once at construction so the sheet opens with the default bond already valued.
    recompute();
}

// Nothing on this sheet depends on the calculator's state.
void BondSheet::follow(const CalController& /*controller*/) {}

void BondSheet::recompute() {
    // The order of the Compute choice's items must match BondCompute's values, because index 0 is
    // read as PriceFromYield.
    const auto compute = static_cast<BondCompute>(compute_->currentIndex());
    const bool priceFromYield = compute == BondCompute::PriceFromYield;
    // The field being computed becomes read-only and the other one takes typing.
    yield_->setReadOnly(!priceFromYield);
    price_->setReadOnly(priceFromYield);
    // The frequency index plus one gives the coupons a year: index 0 is 1, index 1 is 2.
    shown_ = computeBond({settlement_->day(), redemption_->day(), coupon_->value(), redemptionValue_->value(),
                          yield_->value(), price_->value(), frequency_->currentIndex() + 1,
                          basis_->currentIndex() == 0 ? BondBasis::ActualActual : BondBasis::Thirty360, compute});
    const BondSheetResult& r = shown_;
    // A refusal, or an empty typed answer, leaves nothing to use, so the button is disabled.
    useComputed_->setEnabled(r.ok() && !r.typed.empty());
    useComputed_->setText(priceFromYield ? tr("Use the price") : tr("Use the yield"));
    // The computed field shows the answer, or nothing.
    if (priceFromYield) {
        // nullopt clears the field, so a refusal never leaves an old answer showing.
        price_->showValue(r.ok() ? std::optional(r.value->cleanPrice) : std::nullopt);
    } else {
        yield_->showValue(r.ok() ? std::optional(r.yield) : std::nullopt);
    }
    sayRefusal(r.ok() ? QString() : refusalText(r));
    if (!r.ok()) {
        // Clears the table so coupons from an earlier valid bond do not stay on screen.
        coupons_->show(0, {});
        showResult(result_, tr("Bond"), refusalText(r));
        return;
    }
    const BondValue& bond = *r.value;
    showResult(result_, tr("Bond"),
               tr("Yield %1 %: clean price %2, accrued interest %3, dirty price %4 per 100. Duration %5 years "
                  "(Macaulay), %6 (modified).")
                   .arg(shownNumber(r.yield), shownNumber(bond.cleanPrice), shownNumber(bond.accruedInterest),
                        shownNumber(bond.dirtyPrice), shownNumber(bond.macaulayDuration), shownNumber(bond.modifiedDuration)));
    // The lambda holds its own copy of the coupons, so the rows still read correctly after shown_
    // is replaced.
    coupons_->show(static_cast<int>(bond.coupons.size()), [coupons = bond.coupons](int row, int column) {
        const CouponPayment& c = coupons[static_cast<std::size_t>(row)];
        switch (column) {
            case 0: return QString::fromStdString(isoFromDays(c.date));
            case 1: return shownNumber(c.amount);
            case 2: return shownNumber(c.discountFactor);
            // The default case answers column 3, the present value.
            default: return shownNumber(c.presentValue);
        }
    });
}

// Returns what the result line shows now, whether that is an answer or a refusal.
QString BondSheet::resultText() const { return result_->text(); }
int BondSheet::couponRows() const { return coupons_->rowCount(); }

}  // namespace cambist
