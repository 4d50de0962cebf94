// The statistics sheet: its own table of (x, y) rows, or of values and
// their frequencies, edited in place, pasted and copied as a spreadsheet
// does; n, means, spreads and sums, the four regressions with their
// forecasts and the best fit, each with Use. A long table is computed away
// from the keys.
#pragma once

#include <QAbstractTableModel>

#include <map>
#include <memory>
#include <vector>

#include "BackgroundCompute.h"
#include "StatisticsModel.h"
#include "Worksheets.h"

class QComboBox;
class QLibrary;
class QTableView;

namespace cambist {

class ClipboardReader;
class NumberField;
class RowsModel;

// The rows as values; a row typed so that a cell does not read as a number
// keeps its texts until it does, and is left out until then.
class StatisticsRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void setVariables(Variables variables);
    void replace(std::vector<StatisticsRow> rows);
    void append(const std::vector<StatisticsRow>& rows);
    void appendBlankRow();
    // An empty row before row, to be typed in.
    void insertBlankRow(int before);
    void removeRowsAt(std::vector<int> rows);
    // The rows that read, in order, and how many do not.
    std::vector<StatisticsRow> readRows() const;
    int unreadRows() const { return static_cast<int>(texts_.size()); }

signals:
    void edited();

private:
    struct Texts {
        QString x;
        QString y;
    };
    QString cellText(int row, int column) const;
    Variables variables_ = Variables::Two;
    std::vector<StatisticsRow> rows_;
    std::map<int, Texts> texts_;  // rows whose cells do not (yet) read
};

class StatisticsSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit StatisticsSheet(QWidget* parent = nullptr);
    // The sheet owns its rows; the calculator is not read.
    void follow(const CalController& controller) override;
    void showAgain() override { recompute(); }

    bool pasteText(const QString& text, bool append = false);
    void pasteClipboard();
    QString copyText() const;
    StatisticsRowsModel& rows() { return *rows_; }
    // A line's value as shown, by its label ("LIN b"); empty when absent.
    QString valueText(const QString& label) const;
    QString statusText() const;
    bool isComputing() const { return compute_->busy(); }
    // The plot, or null when the chart plugin could not be loaded.
    QWidget* chart() const { return chart_; }
    // Types the value of the results' line, as its Use does.
    void useLine(int line);

private:
    void recompute();
    void showStatistics(const StatisticsInput& input, const StatisticsResult& result);
    void refusePaste(const QString& why);
    QString lineLabel(const StatisticsLine& line) const;
    QString gapText(StatisticsGap gap) const;

    QComboBox* variables_;
    StatisticsRowsModel* rows_;
    QTableView* table_;
    NumberField* atX_;
    NumberField* atY_;
    RowsModel* results_;
    QTableView* resultsView_;
    QLabel* status_;
    QPushButton* use_;
    QLibrary* plugin_ = nullptr;
    QWidget* chart_ = nullptr;  // the scatter plot, when the chart plugin loaded
    ClipboardReader* clipboard_ = nullptr;
    StatisticsResult shown_;
    std::unique_ptr<BackgroundCompute<StatisticsInput, StatisticsResult>> compute_;
};

}  // namespace cambist
