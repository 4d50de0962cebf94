// The desk worksheets: dates, bonds, depreciation and business
// percentages. Each owns its inputs (dates as YYYY-MM-DD in every locale,
// numbers in the user's locale or with the point), computes in finance/,
// and gives what the calculator can hold a Use that types it as keys.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QLineEdit>

#include "Worksheets.h"

class QComboBox;
class QTableWidget;

namespace cambist {

class NumberField;

// A date typed as YYYY-MM-DD; marks itself when it is no date.
class DateField final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(const QString& accessibleName, const QString& text = {}, QWidget* parent = nullptr);
    std::optional<std::int32_t> day() const;
};

class DatesSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DatesSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    QString resultText() const;

private:
    void recompute();
    DateField* first_;
    DateField* second_;
    NumberField* days_;
    QComboBox* compute_;
    QLabel* result_;
    QLabel* conventions_;
    QPushButton* useDays_;
    QString typedDays_;
};

class BondSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit BondSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    QString resultText() const;
    int couponRows() const;

private:
    void recompute();
    DateField* settlement_;
    DateField* redemption_;
    NumberField* coupon_;
    NumberField* redemptionValue_;
    QComboBox* basis_;
    QComboBox* frequency_;
    QComboBox* compute_;
    NumberField* yield_;
    NumberField* price_;
    QLabel* result_;
    QTableWidget* coupons_;
    QPushButton* useComputed_;
    QString typed_;
};

class DepreciationSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DepreciationSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    QString resultText() const;
    int scheduleRows() const;

private:
    void recompute();
    QComboBox* method_;
    NumberField* factor_;
    NumberField* cost_;
    NumberField* salvage_;
    NumberField* life_;
    NumberField* month_;
    QSpinBox* year_;
    QLabel* result_;
    QTableWidget* schedule_;
    QPushButton* useDepreciation_;
    QString typed_;
};

// One value computed from the others: the fields, a choice of which is
// computed, and a Use for it.
class SolveForm final : public QWidget {
    Q_OBJECT
public:
    using Solver = std::function<std::optional<double>(const std::vector<double>& values, int unknown)>;
    SolveForm(const QStringList& names, const std::vector<double>& initial, int unknown, Solver solver,
              QWidget* parent = nullptr);
    QString resultText() const;
    NumberField* field(int k) const { return fields_[static_cast<std::size_t>(k)]; }
    void setUnknown(int k);

signals:
    void useValue(const QString& text);

private:
    void recompute();
    QStringList names_;
    std::vector<NumberField*> fields_;
    QComboBox* unknown_;
    QLabel* result_;
    QPushButton* use_;
    Solver solver_;
    QString typed_;
};

class PercentSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit PercentSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    SolveForm* change() const { return change_; }
    SolveForm* margin() const { return margin_; }
    SolveForm* breakeven() const { return breakeven_; }

private:
    SolveForm* change_;
    SolveForm* margin_;
    SolveForm* breakeven_;
};

}  // namespace cambist
