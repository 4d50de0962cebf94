/*
 * Runs a two-way rate converter on an InterestConversionModel. Typing in the nominal, effective or
 * C/Y field updates the model, and showModel then rewrites every other field and the statement
 * line. The Continuous box swaps the typed C/Y for kContinuousCompounding. The From button reads
 * I/Y and C/Y from the controller given to follow(), and each Use button emits useValue with the
 * model's typed text for that rate.
 */
#include "InterestSheet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "CalController.h"
#include "NumberField.h"
#include "NumberText.h"

namespace cambist {

InterestConversionSheet::InterestConversionSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("interestConversion"));
    setAccessibleName(tr("Interest conversion"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("A nominal annual rate, compounded C/Y times a year, and the effective annual rate "
                                "it gives. Type either rate; the other follows."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* grid = new QGridLayout;
    nominal_ = new NumberField(tr("Nominal rate, percent a year"));
    nominal_->setObjectName(QStringLiteral("nominal"));
    effective_ = new NumberField(tr("Effective rate, percent a year"));
    effective_->setObjectName(QStringLiteral("effective"));
    compoundings_ = new NumberField(tr("Compoundings per year, C/Y"));
    compoundings_->setObjectName(QStringLiteral("compoundings"));
    continuous_ = new QCheckBox(tr("&Continuous"));
    continuous_->setObjectName(QStringLiteral("continuous"));
    useNominal_ = new QPushButton(tr("Use"));
    useNominal_->setObjectName(QStringLiteral("useNominal"));
    useNominal_->setAccessibleName(tr("Use nominal rate"));
    useEffective_ = new QPushButton(tr("Use"));
    useEffective_->setObjectName(QStringLiteral("useEffective"));
    useEffective_->setAccessibleName(tr("Use effective rate"));
    // The buddy lets the label's & mnemonic move focus into its field.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(tr("&Nominal %"), nominal_), 0, 0);
    grid->addWidget(nominal_, 0, 1);
    grid->addWidget(useNominal_, 0, 2);
    grid->addWidget(label(tr("C/&Y"), compoundings_), 1, 0);
    grid->addWidget(compoundings_, 1, 1);
    grid->addWidget(continuous_, 1, 2);
    grid->addWidget(label(tr("&Effective %"), effective_), 2, 0);
    grid->addWidget(effective_, 2, 1);
    grid->addWidget(useEffective_, 2, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    statement_ = new QLabel;
    statement_->setObjectName(QStringLiteral("conversionStatement"));
    statement_->setWordWrap(true);
    // The statement can be selected, and Tab can reach it, so its text can be copied or read
    // without a mouse.
    statement_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    statement_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(statement_);
    auto* fromCalculator = new QPushButton(tr("&From I/Y and C/Y"));
    fromCalculator->setObjectName(QStringLiteral("fromCalculator"));
    fromCalculator->setToolTip(tr("Takes the calculator's I/Y as the nominal rate, and its C/Y"));
    layout->addWidget(fromCalculator, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(nominal_, &QLineEdit::textChanged, this, &InterestConversionSheet::takeNominal);
    connect(effective_, &QLineEdit::textChanged, this, &InterestConversionSheet::takeEffective);
    connect(compoundings_, &QLineEdit::textChanged, this, &InterestConversionSheet::takeCompoundings);
    // While the box is checked, the C/Y field is disabled and keeps its last count. Unchecking
    // re-reads that count through takeCompoundings, so the model returns to it.
    connect(continuous_, &QCheckBox::toggled, this, [this](bool on) {
        compoundings_->setEnabled(!on);
        if (on) {
            model_.setCompoundings(kContinuousCompounding);
        } else {
            takeCompoundings();
        }
        showModel();
    });
    connect(useNominal_, &QPushButton::clicked, this,
            [this] { emit useValue(QString::fromStdString(model_.typedNominal())); });
    connect(useEffective_, &QPushButton::clicked, this,
            [this] { emit useValue(QString::fromStdString(model_.typedEffective())); });
    // This does nothing until follow() has been called. The blocker stops the toggled handler
    // above from re-reading the stale C/Y field mid-update; the enabled state and the count are
    // then set here directly.
    connect(fromCalculator, &QPushButton::clicked, this, [this] {
        if (!controller_) return;
        const TvmRegisters r = controller_->registers();
        model_.setNominal(r.iy);
        {
            const QSignalBlocker blocker(continuous_);
            continuous_->setChecked(r.continuous());
        }
        compoundings_->setEnabled(!r.continuous());
        model_.setCompoundings(r.cy);
        showModel();
    });

    // The sheet opens on 6 % compounded 12 times a year. By (1 + 0.06/12)^12 − 1, that is an
    // effective rate of about 6.17 %.
    model_.setCompoundings(12);
    model_.setNominal(6);
    showModel();
}

// Only the pointer is kept; it stays null until this is called, and the From button checks for
// that.
void InterestConversionSheet::follow(const CalController& controller) { controller_ = &controller; }

// A field that doesn't parse (empty, a lone minus sign) leaves the model and the other fields as
// they were. Passing nominal_ to showModel keeps the user's text from being reformatted.
void InterestConversionSheet::takeNominal() {
    if (const auto x = nominal_->value()) {
        model_.setNominal(*x);
        showModel(nominal_);
    }
}

void InterestConversionSheet::takeEffective() {
    if (const auto x = effective_->value()) {
        model_.setEffective(*x);
        showModel(effective_);
    }
}

// Zero and negative counts are refused here, and a count the model rejects leaves the display
// unchanged.
void InterestConversionSheet::takeCompoundings() {
    const auto x = compoundings_->value();
    if (x && *x > 0 && model_.setCompoundings(*x)) showModel(compoundings_);
}

void InterestConversionSheet::showModel(const NumberField* typing) {
    // The field the user types in keeps the text as typed ("12." stays).
    const auto show = [typing](NumberField* field, double x) {
        if (field != typing) field->showValue(x);
    };
    show(nominal_, model_.nominal());
    show(effective_, model_.effective());
    // While the rate is continuous, the C/Y field is left alone, so it still holds the count to go
    // back to.
    if (!model_.continuous()) show(compoundings_, model_.compoundings());
    // A button is disabled when the model has no typed text for its rate, as when there is no
    // valid effective rate.
    useNominal_->setEnabled(!model_.typedNominal().empty());
    useEffective_->setEnabled(!model_.typedEffective().empty());
    useNominal_->setToolTip(tr("Types %1").arg(QString::fromStdString(model_.typedNominal())));
    useEffective_->setToolTip(tr("Types %1").arg(QString::fromStdString(model_.typedEffective())));
    QString text;
    // With C/Y 12, for example, the nominal rate must be above −1200 %.
    if (!model_.valid()) {
        text = tr("No effective rate: a nominal rate must lie above −100 % times C/Y.");
    } else if (model_.continuous()) {
        text = tr("%1 % a year compounded continuously is an effective %2 % a year.")
                   .arg(shownNumber(model_.nominal()), shownNumber(model_.effective()));
    } else {
        text = tr("%1 % a year compounded %2 times a year is an effective %3 % a year.")
                   .arg(shownNumber(model_.nominal()), shownNumber(model_.compoundings()), shownNumber(model_.effective()));
    }
    statement_->setText(text);
    // The accessible name mirrors the text, so a screen reader announces the current conversion.
    statement_->setAccessibleName(text);
}

QString InterestConversionSheet::statement() const { return statement_->text(); }

}  // namespace cambist
