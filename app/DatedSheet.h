// The dated cash flows sheet: its own list of (date, amount) rows, edited in
// place, copied and pasted as tab-separated text; XNPV at a rate, XIRR, and
// every rate where XNPV is zero. The rows live in a model that reads one
// edited row at a time; a long list's rates are searched away from the keys.
#pragma once

#include <QAbstractTableModel>

#include <memory>
#include <optional>
#include <vector>

#include "BackgroundCompute.h"
#include "DatedCashFlowsModel.h"
#include "Worksheets.h"

class QTableView;

namespace cambist {

class NumberField;

// The rows as typed, each read as it is edited.
class DatedRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void replace(const std::vector<DatedFlow>& rows);
    void append(const std::vector<DatedFlow>& rows);
    void appendRow(const QString& date, const QString& amount);
    void removeRowsAt(std::vector<int> rows);
    // The rows that read as a date and an amount, in order.
    std::vector<DatedFlow> flows() const;
    // Each row that does not, with why: "Row 3: not a date (YYYY-MM-DD)".
    QStringList problems(int most) const;
    int problemCount() const;

signals:
    void edited();

private:
    void addRows(const std::vector<DatedFlow>& flows);
    struct Row {
        QString date;
        QString amount;
        std::optional<std::int32_t> day;
        std::optional<double> value;
        DatedRefusal amountFault = DatedRefusal::None;
    };
    static Row read(QString date, QString amount);
    static bool blank(const Row& row) { return row.date.trimmed().isEmpty() && row.amount.trimmed().isEmpty(); }
    QString problem(int row, int column) const;
    std::vector<Row> rows_;
};

class DatedCashFlowsSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DatedCashFlowsSheet(QWidget* parent = nullptr);
    // The sheet owns its rows; the calculator is not read.
    void follow(const CalController& controller) override;
    void showAgain() override { takeRows(); }

    // Replaces the rows by a tab-separated text, or adds it after them; a
    // refused text changes nothing and says which line and why (also to a
    // screen reader).
    enum class PasteInto { Replace, Append };
    bool pasteText(const QString& text, PasteInto into = PasteInto::Replace);
    // Reads the clipboard with the bound every paste has, then pastes it:
    // over rows already there only once the user chose to replace them or
    // add to them.
    void pasteClipboard();
    QString copyText() const;
    const std::vector<DatedFlow>& rows() const { return rows_; }
    QString xnpvText() const;
    QString xirrText() const;
    QString ratesText() const;
    QString statusText() const;
    // Whether a long list's rates or values are being computed away from the keys.
    bool isComputing() const { return computingRates_ || computingValues_; }

private:
    struct ValuesInput {
        std::vector<DatedFlow> rows;
        double rate = 0;
    };
    void addRow();
    void refusePaste(const QString& why);
    std::optional<std::vector<DatedFlow>> readPaste(const QString& text);
    void offerPaste(const QString& text);
    bool placePasted(const QString& text, const std::vector<DatedFlow>& rows, PasteInto into);
    void removeRows();
    void takeRows();
    void recomputeValues();
    void showRates(const std::vector<DatedFlow>& rows, const DatedRates& rates);
    void showValues(const ValuesInput& input, const DatedValues& values);

    std::vector<DatedFlow> rows_;
    DatedRates rates_;
    DatedValues values_;
    double rate_ = 0;
    bool computingRates_ = false;
    bool computingValues_ = false;
    std::unique_ptr<BackgroundCompute<std::vector<DatedFlow>, DatedRates>> ratesCompute_;
    std::unique_ptr<BackgroundCompute<ValuesInput, DatedValues>> valuesCompute_;
    DatedRowsModel* model_;
    QTableView* table_;
    QLabel* status_;
    NumberField* rateField_;
    QLabel* xnpv_;
    QLabel* xirr_;
    QLabel* ratesLine_;
    QLabel* profile_;
    QPushButton* useXnpv_;
    QPushButton* useXirr_;
    class ClipboardReader* clipboard_ = nullptr;
};

}  // namespace cambist
