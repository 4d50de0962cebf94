// The worksheets' Qt views: each shows a model of worksheets/ in a window of
// its own and follows the calculator as keys change it, recomputing only
// when its input changed. A value they compute reaches the calculator only
// through useValue, which the main window types as keys.
#pragma once

#include <QAbstractTableModel>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <memory>

#include "BackgroundCompute.h"

#include "AmortizationSchedule.h"
#include "NpvProfileModel.h"
#include "TvmSolverModel.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QLabel;
class QLibrary;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace cambist {

class CalController;
class NumberField;

// The chart plugin's file (Qt Charts, loaded when a sheet with a chart
// opens); empty when it is not found.
QString chartPluginPath();

class Worksheet : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Takes its input from the calculator, and shows it anew when it changed.
    virtual void follow(const CalController& controller) = 0;
    // Shows its values again, after the decimals shown changed.
    virtual void showAgain() = 0;

    // Says why the sheet has no answer, once typing pauses, so a refusal
    // met half-way through a value is not read out; an empty text says the
    // sheet has an answer again.
    void sayRefusal(const QString& why);

signals:
    void useValue(const QString& text);
    // Keys for the calculator to press, in the key driver's syntax
    // ("memoryClearOne:3"): how a sheet asks it to change itself.
    void pressKeys(const QString& keys);
    // Something changed that the user did not just do (a long computation
    // started or ended, a refusal), for a screen reader.
    void statusChanged(const QString& message);

private:
    QTimer* refusalPause_ = nullptr;
    QString refusal_;
    QString refusalSaid_;
};

// Each register's value that balances the other four, with a Use button.
class TvmSolverSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit TvmSolverSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override;
    // The solved value's text as shown, or why there is none; row 5 is a
    // second rate that balances, empty when there is none.
    QString solvedText(int row) const;
    // How I/Y reads under the settings, in words.
    QString rateText() const;

private:
    struct Row {
        QString name;
        QLabel* title;
        QLabel* value;
        QPushButton* use;
    };
    void show(Row& row, const SolvedRegister& solved);
    bool inAdvance_ = false;
    TvmSolverModel model_;
    // The five registers, then a second rate when two balance.
    std::array<Row, kTvmRegisterCount + 1> rows_;
    QLabel* rate_ = nullptr;
};

// A rate box that reads "2.5" as two and a half under every locale (and
// "2,5" where the comma is the decimal sign), never as 25.
class RateSpinBox final : public QDoubleSpinBox {
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    QValidator::State validate(QString& text, int& position) const override;
};

// The schedule's table, without the jump to a row by typed text.
class ScheduleView final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    void keyboardSearch(const QString& search) override;
};

// One row per period: payment, interest, principal and balance, computed as
// the view asks for them; a last row of totals.
class AmortizationModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Answers whether the registers changed the schedule.
    bool follow(const TvmRegisters& registers);
    // Answers whether the options changed it.
    bool setOptions(const StatementOptions& options);
    // Shows a schedule made elsewhere (a long statement, away from the keys).
    void replace(AmortizationSchedule schedule);
    const AmortizationSchedule& schedule() const { return schedule_; }
    int periods() const { return schedule_.periods(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The schedule as tab-separated text, header first, numbers with the
    // locale's decimal sign: a pure function, so a long schedule is written
    // away from the keys.
    QString tabSeparated() const { return tabSeparated(schedule_); }
    static QString tabSeparated(const AmortizationSchedule& schedule);

private:
    static QString cell(const AmortizationSchedule& schedule, int row, int column);
    QString cell(int row, int column) const { return cell(schedule_, row, column); }
    AmortizationSchedule schedule_;
};

class AmortizationSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit AmortizationSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override;
    const AmortizationModel& model() const { return model_; }
    QString rangeText() const;
    void setRange(int first, int last);

    // Rounded to the cent, with extra payments: the statement's options as
    // the user sets them on the sheet.
    void setOptions(const StatementOptions& options);
    // Whether a long schedule is being written for the clipboard.
    bool isCopying() const { return copying_; }
    // Whether a long statement is being computed away from the keys.
    bool isComputing() const { return computing_; }

private:
    void fitAmountColumns();
    void showRange();
    void showStatus();
    void takeOptions();
    void copySchedule();
    // The schedule for these registers and options: at once, or for a long
    // statement away from the keys, the table keeping the row the user was on.
    struct StatementRequest {
        TvmRegisters registers;
        StatementOptions options;
        bool operator==(const StatementRequest&) const = default;
    };
    void request(const StatementRequest& wanted);
    void showSchedule(const std::function<bool()>& change);
    AmortizationModel model_;
    std::optional<StatementRequest> requested_;
    bool computing_ = false;
    // The schedule comes back shared, not copied: a million periods are 32 MB.
    std::unique_ptr<BackgroundCompute<StatementRequest, std::shared_ptr<AmortizationSchedule>>> statement_;
    bool copying_ = false;
    std::unique_ptr<BackgroundCompute<AmortizationSchedule, std::shared_ptr<QString>>> copy_;
    TvmRegisters registers_{};
    QLabel* status_;
    QCheckBox* cents_;
    NumberField* extra_;
    QSpinBox* extraFrom_;
    QLineEdit* lumpSums_;
    QTableView* table_;
    QSpinBox* first_;
    QSpinBox* last_;
    QLabel* range_;
};

// NPV against the rate over a range, with every rate where it is zero. The
// chart comes from a plugin loaded when the sheet is first made, so Qt
// Charts costs nothing at start-up. A long list is computed away from the
// keys; until it is ready the sheet says it is computing.
class NpvProfileSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit NpvProfileSheet(QWidget* parent = nullptr);
    ~NpvProfileSheet() override;
    void follow(const CalController& controller) override;
    void showAgain() override { recompute(); }
    QStringList roots() const;
    QString verdict() const;
    bool hasChart() const { return chart_ != nullptr; }
    bool isComputing() const { return computing_; }
    void setRange(double lo, double hi);

private:
    void recompute();
    void show(const NpvProfileInput& input, const NpvProfileResult& result);
    NpvProfileInput input_;       // what is shown, or to be shown
    bool followed_ = false;
    bool computing_ = false;
    std::unique_ptr<BackgroundCompute<NpvProfileInput, NpvProfileResult>> compute_;
    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QListWidget* roots_;
    QLabel* verdict_;
    QLibrary* plugin_ = nullptr;
    QWidget* chart_ = nullptr;
};

}  // namespace cambist
