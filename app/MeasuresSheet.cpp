/*
 * Shows six measures of the calculator's cash-flow list and lets each be typed back into the
 * calculator. follow copies the list and I/Y from the controller. recompute adds the sheet's two
 * rates and hands the input to a BackgroundCompute. show receives each result, drops it if the
 * input has changed since, and fills the rows. input_ is the newest input, requested_ the last one
 * sent, and computing_ marks a wait that the rows and the status line announce. Each row's Use
 * button sends the key text of its value through useValue.
 */
#include "MeasuresSheet.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CalController.h"
#include "FormKit.h"
#include "NumberField.h"
#include "UseKeys.h"
#include "NumberText.h"
#include "NpvProfileModel.h"
#include "RateSearch.h"

namespace cambist {

CashFlowMeasuresSheet::CashFlowMeasuresSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("cashFlowMeasures"));
    setAccessibleName(tr("Cash-flow measures"));
    auto* layout = new QVBoxLayout(this);
    intro_ = new QLabel;
    intro_->setWordWrap(true);
    layout->addWidget(intro_);

    // The sheet's own discount rate, taken from I/Y when it first opens: the
    // IRR key stores its answer in I/Y, and the NPV at that rate is 0.
    auto* discountRow = new QHBoxLayout;
    discount_ = new NumberField(tr("Discount rate, percent per period"));
    discount_->setObjectName(QStringLiteral("discountRate"));
    auto* discountLabel = new QLabel(tr("&Discount rate %"));
    discountLabel->setBuddy(discount_);
    auto* fromIy = new QPushButton(tr("From I/&Y"));
    fromIy->setObjectName(QStringLiteral("discountFromIY"));
    fromIy->setToolTip(tr("Take the calculator's I/Y as the discount rate"));
    discountRow->addWidget(discountLabel);
    discountRow->addWidget(discount_, 1);
    discountRow->addWidget(fromIy);
    layout->addLayout(discountRow);
    // Each edit of the rate recomputes. A rate typed here stays until the user changes it, since
    // follow sets it only once.
    connect(discount_, &QLineEdit::textChanged, this, &CashFlowMeasuresSheet::recompute);
    // This setText is not blocked, so taking I/Y also runs recompute through textChanged.
    connect(fromIy, &QPushButton::clicked, this, [this] { discount_->setText(writtenNumber(calculatorIy_)); });

    auto* rateRow = new QHBoxLayout;
    reinvest_ = new NumberField(tr("Reinvestment rate, percent per period"));
    reinvest_->setObjectName(QStringLiteral("reinvestRate"));
    auto* rateLabel = new QLabel(tr("&Reinvestment rate %"));
    rateLabel->setBuddy(reinvest_);
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(reinvest_, 1);
    layout->addLayout(rateRow);
    connect(reinvest_, &QLineEdit::textChanged, this, &CashFlowMeasuresSheet::recompute);

    auto* grid = new QGridLayout;
    // QT_TR_NOOP only marks the names for translation; tr translates them in the loop. Their order
    // is the row order that valueText's numbers use.
    const std::array<const char*, kRows> names = {QT_TR_NOOP("NPV"),     QT_TR_NOOP("NFV"),
                                                  QT_TR_NOOP("Payback"), QT_TR_NOOP("Discounted payback"),
                                                  QT_TR_NOOP("IRR"),     QT_TR_NOOP("MIRR")};
    for (int r = 0; r < kRows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        row.name = tr(names[static_cast<std::size_t>(r)]);
        row.value = resultLine(nullptr, row.name);
        row.value->setObjectName(QStringLiteral("measure%1").arg(r));
        row.use = new QPushButton(tr("Use"));
        row.use->setObjectName(QStringLiteral("useMeasure%1").arg(r));
        row.use->setAccessibleName(tr("Use %1").arg(row.name));
        // r is captured by value and typed is read at click time, so the button sends the row's
        // latest result.
        connect(row.use, &QPushButton::clicked, this,
                [this, r] { emit useValue(QString::fromStdString(rows_[static_cast<std::size_t>(r)].typed)); });
        grid->addWidget(new QLabel(row.name), r, 0);
        grid->addWidget(row.value, r, 1);
        grid->addWidget(row.use, r, 2);
    }
    // The values take the room; the names keep theirs.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void CashFlowMeasuresSheet::follow(const CalController& controller) {
    // The computer is made on the first follow; until then, recompute stops after filling input_.
    // Its callback gives show the input each result was computed from.
    if (!compute_) {
        compute_ = std::make_unique<BackgroundCompute<CashFlowMeasuresInput, CashFlowMeasuresResult>>(
            this, &computeMeasures,
            [this](const CashFlowMeasuresInput& input, const CashFlowMeasuresResult& result) { show(input, result); });
    }
    const auto list = controller.cashFlows();
    input_.flows.assign(list.begin(), list.end());
    calculatorIy_ = controller.registers().iy;
    // The discount rate is taken from I/Y only once, so later follows keep what the user typed.
    // The signal is blocked so that recompute runs once, below, rather than twice.
    if (!rateTaken_) {
        rateTaken_ = true;
        const QSignalBlocker blocker(discount_);
        discount_->setText(writtenNumber(calculatorIy_));
    }
    recompute();
}

void CashFlowMeasuresSheet::recompute() {
    // An empty discount field follows I/Y.
    input_.iy = discount_->value().value_or(calculatorIy_);
    // An empty reinvestment field leaves reinvestIy empty; the placeholder names the current
    // discount rate.
    reinvest_->setPlaceholderText(tr("as the discount rate, %1").arg(shownNumber(input_.iy)));
    input_.reinvestIy = reinvest_->value();
    // An input equal to the one already sent is not sent again, so a follow that changes nothing
    // starts no new computation.
    if (!compute_ || (requested_ && *requested_ == input_)) return;
    requested_ = input_;
    // Lists of up to kMeasuresRowsComputedAtOnce rows are asked to be computed at once. When run
    // returns true, nothing more happens here.
    const bool atOnce = input_.flows.size() <= kMeasuresRowsComputedAtOnce;
    if (compute_->run(input_, atOnce)) return;
    // Only the first input of a wait puts the computing message in the rows and disables Use, so
    // no stale value can be typed. Newer inputs during the same wait announce nothing more.
    if (!computing_) {
        computing_ = true;
        const QString text = tr("Computing the measures of %1 cash flows\u2026").arg(input_.flows.size());
        for (Row& row : rows_) {
            showResult(row.value, row.name, text);
            row.use->setEnabled(false);
        }
        emit statusChanged(text);
    }
}

// Picks the IRR row's text: the rate when the search found one, otherwise the reason it did not.
// If there is no IRR but the NPV is zero at some rates, those rates are listed as "n %", joined by
// commas. If there are none, both searched ranges are named, the profile's taken from a default
// NpvProfileInput.
QString CashFlowMeasuresSheet::irrText(const CashFlowMeasuresInput& input, const CashFlowMeasuresResult& r) {
    if (r.irr.value) return tr("%1 %").arg(shownNumber(*r.irr.value));
    if (input.flows.empty()) return tr("no cash flows");
    const QString lowest = shownNumber(kRateSearchLowest);
    const QString highest = shownNumber(kRateSearchHighest);
    if (r.npvRoots.empty()) return tr("the IRR key finds no rate between %1 and %2 %, and the NPV is zero at no rate from %3 to %4 %")
                                       .arg(lowest, highest, shownNumber(NpvProfileInput{}.lowestRate), shownNumber(NpvProfileInput{}.highestRate));
    QStringList roots;
    for (const double root : r.npvRoots) roots << tr("%1 %").arg(shownNumber(root));
    return tr("the IRR key's search from %1 to %2 % finds none, but the NPV is zero at %3 (see the NPV profile)")
        .arg(lowest, highest, roots.join(QStringLiteral(", ")));
}

void CashFlowMeasuresSheet::show(const CashFlowMeasuresInput& input, const CashFlowMeasuresResult& r) {
    // A result for an older input is dropped. recompute then sends input_, unless it was already
    // sent, in which case its result is still to come.
    if (!(input == input_)) {
        recompute();  // the list changed while this was computed: compute the newest
        return;
    }
    // The status line is told only when the rows showed a computing message, so short lists update
    // silently.
    const bool announce = computing_;
    computing_ = false;
    intro_->setText(tr("The calculator's cash-flow list (rows: %1), discounted at the sheet's rate of %2 % a year to "
                       "the earliest year (I/Y is %3 %); MIRR finances the outlays at %2 % and reinvests the returns "
                       "at %4 %.")
                        .arg(QString::number(input.flows.size()), shownNumber(input.iy), shownNumber(calculatorIy_),
                             shownNumber(r.reinvestIy)));
    const auto paybackText = [this](const Payback& p) {
        // Every outcome except Reached returns here; Reached falls through to the count of
        // periods.
        switch (p.outcome) {
            case Payback::Outcome::EmptyList: return tr("no cash flows");
            case Payback::Outcome::NoOutlay: return tr("none: the first flow is no outlay");
            case Payback::Outcome::NotReached: return tr("not reached");
            case Payback::Outcome::Reached: break;
        }
        // A fractional payback ("2.5 periods") takes the plural; exactly one is "1 period".
        QString text = p.periods == 1 ? tr("1 period") : tr("%1 periods").arg(shownNumber(p.periods));
        // If the sum falls below zero again after payback, a warning with that period is added.
        if (p.negativeAgainAt) {
            text += QLatin1String("; ") + tr("warning: the sum turns negative again in period %1").arg(shownNumber(*p.negativeAgainAt));
        }
        return text;
    };
    const auto valueOr = [](const MeasuredValue& m, const QString& none) {
        return m.value ? shownNumber(*m.value) : none;
    };
    const QString texts[kRows] = {
        valueOr(r.npv, tr("no cash flows")),
        valueOr(r.nfv, tr("no cash flows")),
        paybackText(r.payback),
        paybackText(r.discountedPayback),
        irrText(input, r),
        r.mirr.value ? tr("%1 %").arg(shownNumber(*r.mirr.value))
                     : tr("needs an outlay and a return more than a period apart"),
    };
    // Only a reached payback has a value a key could type. Otherwise the text is empty, which
    // disables Use below.
    const auto paybackTyped = [](const Payback& p) {
        return p.outcome == Payback::Outcome::Reached ? useKeys(p.periods)
                                                      : std::string();
    };
    const std::string typed[kRows] = {r.npv.typed, r.nfv.typed, paybackTyped(r.payback),
                                      paybackTyped(r.discountedPayback), r.irr.typed, r.mirr.typed};
    for (int k = 0; k < kRows; ++k) {
        Row& row = rows_[static_cast<std::size_t>(k)];
        showResult(row.value, row.name, texts[k]);
        row.typed = typed[k];
        // An empty typed text disables Use, and the tooltip says why.
        row.use->setEnabled(!row.typed.empty());
        row.use->setToolTip(row.typed.empty() ? tr("Nothing a key could type")
                                              : tr("Types %1").arg(QString::fromStdString(row.typed)));
    }
    // texts[0] and texts[4] are the NPV and IRR rows.
    if (announce) emit statusChanged(tr("Cash-flow measures ready: NPV %1, IRR %2").arg(texts[0], texts[4]));
}

// row must be 0 to kRows − 1, since operator[] checks no bound.
QString CashFlowMeasuresSheet::valueText(int row) const { return rows_[static_cast<std::size_t>(row)].value->text(); }

}  // namespace cambist
