/*
 * Keeps a two-column table of statistics rows and the sheet that edits, pastes, copies and
 * computes them. StatisticsRowsModel stores each row as numbers; a row whose typed cell does not
 * read keeps its texts in texts_ and is left out of readRows until it does. Every change to the
 * rows emits edited, which calls recompute: it gathers the read rows, the mode and the X′/Y′
 * forecasts into a StatisticsInput and hands it to BackgroundCompute. showStatistics then stores
 * the result in shown_, which the results list, Use, valueText and the chart all read. Paste goes
 * through ClipboardReader and readStatisticsRows, then replaces or appends rows.
 */
#include "StatisticsSheet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "ClipboardReader.h"
#include "FormKit.h"
#include "npvchart/NpvChartApi.h"
#include "NumberField.h"
#include "PastedColumn.h"

namespace cambist {

namespace {

// Every digit a value holds, with the locale's decimal sign: what a cell
// shows of a pasted or typed value, so editing it loses nothing.
QString fullNumber(double x) {
    // Grouping is left out so the cell text holds only sign, digits, decimal sign and any
    // exponent; the shortest form reads back to the same double, and 'g' may switch to exponent
    // form for very large or small values.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(x, 'g', QLocale::FloatingPointShortest);
}

// The row parsers and writers take one char, so a comma decimal sign maps to ',' and any other
// sign is treated as '.'.
char localeDecimal() { return QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.'; }

// These short tags go into line labels such as "LIN b", the status line and the chart's best-fit
// name; the empty string is reached only for a value outside the four enumerators.
const char* modelName(RegressionModel model) {
    switch (model) {
        case RegressionModel::Linear: return "LIN";
        case RegressionModel::Logarithmic: return "LN";
        case RegressionModel::Exponential: return "EXP";
        case RegressionModel::Power: return "PWR";
    }
    return "";
}

}  // namespace

// ---- The rows ----------------------------------------------------------------

int StatisticsRowsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int StatisticsRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QString StatisticsRowsModel::cellText(int row, int column) const {
    // A row kept as text shows what was typed, not the placeholder values still sitting in rows_
    // for that row.
    if (const auto it = texts_.find(row); it != texts_.end()) return column == 0 ? it->second.x : it->second.y;
    const StatisticsRow& r = rows_[static_cast<std::size_t>(row)];
    return fullNumber(column == 0 ? r.x : r.y);
}

QVariant StatisticsRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString text = cellText(index.row(), index.column());
    // Only a non-blank cell of a row kept as text that does not read is flagged: for a row typed
    // as x "abc" and y "", only x turns red.
    const bool unread = texts_.count(index.row()) != 0 && !text.trimmed().isEmpty() && !readNumber(text);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return text;
        // Screen readers hear the column header before the value, for instance "Frequency 3".
        case Qt::AccessibleTextRole: return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char(' ') + text;
        case Qt::TextAlignmentRole: return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::ForegroundRole: return unread ? QVariant(QColor(Qt::red)) : QVariant();
        case Qt::ToolTipRole:
            return unread ? QVariant(StatisticsSheet::tr("Row %1: not a number").arg(index.row() + 1)) : QVariant();
        default: return {};
    }
}

QVariant StatisticsRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 0) return QStringLiteral("x");
    // Column 1 is named by the mode; setVariables signals a change of that section only.
    return variables_ == Variables::One ? StatisticsSheet::tr("Frequency") : QStringLiteral("y");
}

Qt::ItemFlags StatisticsRowsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool StatisticsRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const int r = index.row();
    const QString text = value.toString();
    // Committing the text a cell already shows changes nothing and emits nothing, so no recompute
    // follows.
    if (cellText(r, index.column()) == text) return false;
    // Both cells start from their shown text so the cell not being edited keeps what it showed,
    // typed or read.
    Texts texts{cellText(r, 0), cellText(r, 1)};
    (index.column() == 0 ? texts.x : texts.y) = text;
    const auto x = readNumber(texts.x);
    // A frequency left empty counts once.
    const auto y = variables_ == Variables::One && texts.y.trimmed().isEmpty() ? std::optional<double>(1) : readNumber(texts.y);
    // Once both cells read, the row becomes values and its texts go; otherwise rows_ keeps its
    // earlier values, which readRows skips while the texts remain.
    if (x && y) {
        rows_[static_cast<std::size_t>(r)] = {*x, *y};
        texts_.erase(r);
    } else {
        texts_[r] = texts;
    }
    // Both cells are reported because either may now show differently, for instance a typed text
    // replaced by its fullNumber form.
    emit dataChanged(this->index(r, 0), this->index(r, 1));
    // edited drives recompute on the sheet.
    emit edited();
    return true;
}

void StatisticsRowsModel::setVariables(Variables variables) {
    variables_ = variables;
    // Rows already kept as text are not reread here; they read again only when one of their cells
    // is edited.
    emit headerDataChanged(Qt::Horizontal, 1, 1);
}

void StatisticsRowsModel::replace(std::vector<StatisticsRow> rows) {
    // Pasted rows are all values, so every kept text is dropped together with the old rows.
    beginResetModel();
    rows_ = std::move(rows);
    texts_.clear();
    endResetModel();
    emit edited();
}

// An empty paste emits nothing; appended rows come after every existing row, so no kept text
// changes index.
void StatisticsRowsModel::append(const std::vector<StatisticsRow>& rows) {
    if (rows.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
    emit edited();
}

// The new row is a value-initialised placeholder plus empty texts, so readRows leaves it out until
// both cells are typed.
void StatisticsRowsModel::appendBlankRow() {
    const int r = static_cast<int>(rows_.size());
    beginInsertRows({}, r, r);
    rows_.push_back({});
    texts_[r] = Texts{};
    endInsertRows();
    emit edited();
}

void StatisticsRowsModel::insertBlankRow(int before) {
    // A position out of range is clamped: -1 inserts at the top, anything past the end appends.
    before = std::clamp(before, 0, static_cast<int>(rows_.size()));
    beginInsertRows({}, before, before);
    rows_.insert(rows_.begin() + before, StatisticsRow{});
    // The texts of the rows below move down with them.
    std::map<int, Texts> moved;
    // Texts at or below the insertion point shift down one key; the map is rebuilt because its
    // keys cannot be changed in place.
    for (auto& [row, texts] : texts_) moved.emplace(row < before ? row : row + 1, std::move(texts));
    texts_ = std::move(moved);
    texts_[before] = Texts{};
    endInsertRows();
    emit edited();
}

void StatisticsRowsModel::removeRowsAt(std::vector<int> rows) {
    // Erasing from the highest row down keeps the lower indices still to erase valid; unique drops
    // repeats, since a selection gives one index per cell, so [1, 3, 1, 3] becomes [3, 1].
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // A reset rather than begin/endRemoveRows, because the chosen rows need not be contiguous.
    beginResetModel();
    for (const int r : rows) {
        // Indices outside the table are ignored.
        if (r < 0 || r >= static_cast<int>(rows_.size())) continue;
        rows_.erase(rows_.begin() + r);
        // The texts of the rows below move up with them.
        std::map<int, Texts> moved;
        // The removed row's own texts fall into neither branch and are dropped; rows below move up
        // one key.
        for (auto& [row, texts] : texts_) {
            if (row < r) moved.emplace(row, std::move(texts));
            if (row > r) moved.emplace(row - 1, std::move(texts));
        }
        texts_ = std::move(moved);
    }
    endResetModel();
    emit edited();
}

std::vector<StatisticsRow> StatisticsRowsModel::readRows() const {
    // With no row kept as text every stored row reads, in order.
    if (texts_.empty()) return rows_;
    std::vector<StatisticsRow> read;
    read.reserve(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // Rows kept as text are skipped; the others keep their order.
        if (texts_.count(static_cast<int>(r)) == 0) read.push_back(rows_[r]);
    }
    return read;
}

// ---- The sheet ---------------------------------------------------------------

StatisticsSheet::StatisticsSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("statistics"));
    setAccessibleName(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Index 0, two variables, is the default; recompute and pasteText map index 1 to
    // Variables::One.
    variables_ = choice("statisticsVariables", tr("Data"),
                        {tr("Two variables: x and y"), tr("One variable: x and its frequency")}, 0);
    auto* dataLabel = new QLabel(tr("&Data"));
    dataLabel->setBuddy(variables_);
    top->addWidget(dataLabel);
    top->addWidget(variables_, 1);
    layout->addLayout(top);

    rows_ = new StatisticsRowsModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("statisticsRows"));
    table_->setAccessibleName(tr("Data rows"));
    table_->setModel(rows_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row height follows the font, with room for the editor's frame.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Tab leaves the table for the buttons rather than moving between cells.
    table_->setTabKeyNavigation(false);
    connect(rows_, &StatisticsRowsModel::edited, this, &StatisticsSheet::recompute);

    QPushButton* add = button(tr("&Add row"), "addStatisticsRow");
    QPushButton* insert = button(tr("&Insert row"), "insertStatisticsRow");
    QPushButton* remove = button(tr("&Remove row"), "removeStatisticsRow");
    QPushButton* copy = button(tr("&Copy rows"), "copyStatisticsRows");
    QPushButton* paste = button(tr("&Paste rows"), "pasteStatisticsRows");
    // A new row at the end opens at once on its x cell for typing.
    connect(add, &QPushButton::clicked, this, [this] {
        rows_->appendBlankRow();
        const QModelIndex cell = rows_->index(rows_->rowCount() - 1, 0);
        table_->setCurrentIndex(cell);
        table_->edit(cell);
    });
    connect(insert, &QPushButton::clicked, this, [this] {
        // The blank row goes before the current row, or at the top when no cell is current.
        const int before = table_->currentIndex().isValid() ? table_->currentIndex().row() : 0;
        rows_->insertBlankRow(before);
        const QModelIndex cell = rows_->index(before, 0);
        table_->setCurrentIndex(cell);
        table_->edit(cell);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        std::vector<int> chosen;
        // Any selected cell selects its row; with no selection the current row is removed. When
        // neither exists the empty list still resets the table and recomputes.
        for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) chosen.push_back(index.row());
        if (chosen.empty() && table_->currentIndex().isValid()) chosen.push_back(table_->currentIndex().row());
        rows_->removeRowsAt(std::move(chosen));
    });
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(copyText()); });
    connect(paste, &QPushButton::clicked, this, &StatisticsSheet::pasteClipboard);
    // Ctrl+C and Ctrl+V act while the focus is in the table, through actions added to it with a
    // widget-with-children context.
    auto* copyKeys = new QAction(this);
    copyKeys->setShortcut(QKeySequence::Copy);
    copyKeys->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKeys, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(copyText()); });
    table_->addAction(copyKeys);
    auto* pasteKeys = new QAction(this);
    pasteKeys->setShortcut(QKeySequence::Paste);
    pasteKeys->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteKeys, &QAction::triggered, this, &StatisticsSheet::pasteClipboard);
    table_->addAction(pasteKeys);

    auto* dataColumn = new QVBoxLayout;
    dataColumn->addWidget(table_, 1);
    dataColumn->addLayout(buttonRow({add, insert, remove, copy, paste}));

    atX_ = numberField(tr("X prime, for the forecasts of y"), "forecastAtX", QString());
    atY_ = numberField(tr("Y prime, for the forecasts of x"), "forecastAtY", QString());
    // Every keystroke in X′ or Y′ starts a recompute.
    connect(atX_, &QLineEdit::textChanged, this, &StatisticsSheet::recompute);
    connect(atY_, &QLineEdit::textChanged, this, &StatisticsSheet::recompute);
    auto* forecasts = new QGridLayout;
    auto* atXLabel = new QLabel(tr("&X\u2032"));
    atXLabel->setBuddy(atX_);
    auto* atYLabel = new QLabel(tr("&Y\u2032"));
    atYLabel->setBuddy(atY_);
    forecasts->addWidget(atXLabel, 0, 0);
    forecasts->addWidget(atX_, 0, 1);
    forecasts->addWidget(atYLabel, 1, 0);
    forecasts->addWidget(atY_, 1, 1);

    results_ = new RowsModel({tr("Statistic"), tr("Value")}, this);
    resultsView_ = rowsView(results_, "statisticsResults", tr("Results"));
    resultsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsView_->setSelectionMode(QAbstractItemView::SingleSelection);
    use_ = button(tr("&Use"), "useStatistic");
    use_->setEnabled(false);
    connect(use_, &QPushButton::clicked, this, [this] {
        if (resultsView_->currentIndex().isValid()) useLine(resultsView_->currentIndex().row());
    });
    connect(resultsView_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { useLine(index.row()); });
    // Use is enabled only for a shown line carrying text to type; lines that have no such text
    // leave it disabled.
    connect(resultsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& index) {
        const bool typed = index.isValid() && index.row() < static_cast<int>(shown_.lines.size()) &&
                           !shown_.lines[static_cast<std::size_t>(index.row())].typed.empty();
        use_->setEnabled(typed);
    });
    // The results, and beside them the data plotted with the best fit's
    // curve (Qt Charts, a plugin loaded as the sheet opens).
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("statisticsPages"));
    pages->addTab(resultsView_, tr("Results"));
    // When the library does not load or lacks the factory symbol, chart_ stays null and the Plot
    // tab shows QLibrary's error text instead.
    plugin_ = new QLibrary(chartPluginPath(), this);
    if (plugin_->load()) {
        if (auto create = reinterpret_cast<CreateNpvChart>(plugin_->resolve(kCreateNpvChartSymbol))) {
            chart_ = create(this);
            chart_->setObjectName(QStringLiteral("statisticsChart"));
            chart_->setAccessibleName(tr("y against x, with the best fit"));
            pages->addTab(chart_, tr("Plot"));
        }
    }
    if (!chart_) pages->addTab(new QLabel(tr("The chart could not be loaded: %1").arg(plugin_->errorString())), tr("Plot"));
    auto* answers = new QVBoxLayout;
    answers->addLayout(forecasts);
    answers->addWidget(pages, 1);
    answers->addWidget(use_);

    auto* body = new QHBoxLayout;
    body->addLayout(dataColumn, 2);
    body->addLayout(answers, 3);
    layout->addLayout(body, 1);
    status_ = resultLine("statisticsStatus", tr("Statistics"));
    layout->addWidget(status_);

    // Switching the mode renames the second column and recomputes; rows already entered are not
    // reread.
    connect(variables_, &QComboBox::currentIndexChanged, this, [this](int index) {
        rows_->setVariables(index == 1 ? Variables::One : Variables::Two);
        recompute();
    });
    // BackgroundCompute runs computeStatistics and hands each input with its result to
    // showStatistics.
    compute_ = std::make_unique<BackgroundCompute<StatisticsInput, StatisticsResult>>(
        this, &computeStatistics,
        [this](const StatisticsInput& input, const StatisticsResult& result) { showStatistics(input, result); });
    // The first run fills the results and status for the empty table.
    recompute();
}

// The sheet keeps its own rows, so the calculator's state is ignored.
void StatisticsSheet::follow(const CalController& /*controller*/) {}

void StatisticsSheet::recompute() {
    StatisticsInput input;
    input.variables = variables_->currentIndex() == 1 ? Variables::One : Variables::Two;
    input.rows = rows_->readRows();
    input.forecastAtX = atX_->value();
    input.forecastAtY = atY_->value();
    // Tables up to kStatisticsRowsAtOnce rows may be computed at once; when run returns false the
    // status shows a computing message until showStatistics replaces it. The count there is
    // rowCount, unread rows included.
    const bool atOnce = input.rows.size() <= kStatisticsRowsAtOnce;
    if (!compute_->run(std::move(input), atOnce)) {
        showResult(status_, tr("Statistics"), tr("Computing the statistics of %n rows\u2026", nullptr, rows_->rowCount()));
        emit statusChanged(status_->text());
    }
}

// No gap gives an empty text, so a line with neither value nor gap shows blank.
QString StatisticsSheet::gapText(StatisticsGap gap) const {
    switch (gap) {
        case StatisticsGap::None: return {};
        case StatisticsGap::NoRows: return tr("no rows: type or paste x and y");
        case StatisticsGap::NotFinite: return tr("a value is not a finite number");
        case StatisticsGap::NoFrequency: return tr("the frequencies must be 0 or above, and add up to more than 0");
        case StatisticsGap::OneObservation: return tr("needs two observations");
        case StatisticsGap::XNotPositive: return tr("needs every x above 0");
        case StatisticsGap::YNotPositive: return tr("needs every y above 0");
        case StatisticsGap::EqualX: return tr("every x is the same: no slope");
        case StatisticsGap::TooFewRows: return tr("needs two rows");
        case StatisticsGap::EqualY: return tr("every y is the same: no r");
        case StatisticsGap::NoForecast: return tr("no value: give a value, inside the curve's range");
    }
    return {};
}

QString StatisticsSheet::lineLabel(const StatisticsLine& line) const {
    // Regression lines carry their model's tag, as in "PWR r²"; valueText matches these same
    // labels.
    const QString model = line.model ? QLatin1String(modelName(*line.model)) + QLatin1Char(' ') : QString();
    switch (line.item) {
        case StatisticsItem::N: return QStringLiteral("n");
        case StatisticsItem::MeanX: return tr("x\u0304 (mean)");
        case StatisticsItem::SampleX: return tr("Sx (n \u2212 1)");
        case StatisticsItem::PopulationX: return tr("\u03C3x (n)");
        case StatisticsItem::SumX: return QStringLiteral("\u03A3x");
        case StatisticsItem::SumSquaresX: return QStringLiteral("\u03A3x\u00B2");
        case StatisticsItem::MeanY: return tr("y\u0304 (mean)");
        case StatisticsItem::SampleY: return tr("Sy (n \u2212 1)");
        case StatisticsItem::PopulationY: return tr("\u03C3y (n)");
        case StatisticsItem::SumY: return QStringLiteral("\u03A3y");
        case StatisticsItem::SumSquaresY: return QStringLiteral("\u03A3y\u00B2");
        case StatisticsItem::SumXY: return QStringLiteral("\u03A3xy");
        case StatisticsItem::A: return model + QStringLiteral("a");
        case StatisticsItem::B: return model + QStringLiteral("b");
        case StatisticsItem::R: return model + QStringLiteral("r");
        case StatisticsItem::RSquared: return model + QStringLiteral("r\u00B2");
        case StatisticsItem::ForecastY: return model + tr("Y\u2032 at X\u2032");
        case StatisticsItem::ForecastX: return model + tr("X\u2032 at Y\u2032");
    }
    return {};
}

void StatisticsSheet::showStatistics(const StatisticsInput& input, const StatisticsResult& result) {
    // The results list reads shown_ lazily by row, and useLine and valueText read it later, so the
    // result is kept here.
    shown_ = result;
    results_->show(static_cast<int>(shown_.lines.size()), [this](int row, int column) {
        const StatisticsLine& line = shown_.lines[static_cast<std::size_t>(row)];
        if (column == 0) return lineLabel(line);
        return line.value ? shownNumber(*line.value) : gapText(line.gap);
    });
    // A new result changes what each row holds, so Use waits for the next current-row change to be
    // enabled again.
    use_->setEnabled(false);
    if (chart_) {
        // The drawing function is looked up each time; when it is missing the plot keeps what it
        // last drew.
        if (auto draw = reinterpret_cast<ShowScatter>(plugin_->resolve(kShowScatterSymbol))) {
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(result.plotted.size()));
            for (const PlotPoint& p : result.plotted) points.append({p.x, p.y});
            QList<QPointF> curve;
            for (const PlotPoint& p : result.curve) curve.append({p.x, p.y});
            // With no best fit the curve's name is empty.
            const QString name = result.bestFit ? tr("Best fit: %1").arg(QLatin1String(modelName(*result.bestFit))) : QString();
            draw(chart_, &points, &curve, &name);
        }
    }
    QString text;
    if (result.gap != StatisticsGap::None) {
        text = gapText(result.gap);
    } else {
        text = tr("%n rows", nullptr, static_cast<int>(input.rows.size()));
        if (result.bestFit) text += QStringLiteral("; ") + tr("best fit %1 (largest |r|)").arg(QLatin1String(modelName(*result.bestFit)));
        // The step is the row count divided by the plotted count, rounded up: 1000 rows with 250
        // plotted gives (1000 + 249) / 250 = 4, "one row in 4". An empty plot adds no such note.
        if (result.plotted.size() < input.rows.size() && !result.plotted.empty()) {
            text += QStringLiteral("; ") + tr("the plot shows one row in %n", nullptr,
                                              static_cast<int>((input.rows.size() + result.plotted.size() - 1) / result.plotted.size()));
        }
    }
    // The count of rows left out is added whether or not the computation found a gap.
    const int unread = rows_->unreadRows();
    if (unread > 0) text += QStringLiteral("; ") + tr("%n rows left out: a cell is not a number", nullptr, unread);
    showResult(status_, tr("Statistics"), text);
    // Only a gap is announced as a refusal; otherwise an empty text is passed.
    sayRefusal(result.gap == StatisticsGap::None ? QString() : text);
}

void StatisticsSheet::useLine(int line) {
    // The line index may come from outside the results view, so it is bounds-checked.
    if (line < 0 || line >= static_cast<int>(shown_.lines.size())) return;
    const std::string& typed = shown_.lines[static_cast<std::size_t>(line)].typed;
    if (!typed.empty()) emit useValue(QString::fromStdString(typed));
}

// The first line whose label matches wins; the text is the same the results' value column shows.
QString StatisticsSheet::valueText(const QString& label) const {
    for (const StatisticsLine& line : shown_.lines) {
        if (lineLabel(line) == label) return line.value ? shownNumber(*line.value) : gapText(line.gap);
    }
    return {};
}

QString StatisticsSheet::statusText() const { return status_->text(); }

QString StatisticsSheet::copyText() const {
    // Only rows that read are copied; rows kept as text are left out. The second column's header
    // is "y" or the translated "Frequency", as the table shows it.
    const std::vector<StatisticsRow> rows = rows_->readRows();
    const QString y = rows_->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    return QString::fromStdString(statisticsRowsText(rows, "x", y.toStdString(), localeDecimal()));
}

void StatisticsSheet::refusePaste(const QString& why) {
    const QString message = tr("Paste refused, rows unchanged: %1").arg(why);
    showResult(status_, tr("Statistics"), message);
    // A refused paste beeps as well as reporting in the status line.
    QApplication::beep();
    emit statusChanged(message);
}

bool StatisticsSheet::pasteText(const QString& text, bool append) {
    // The pasted text is read by the mode currently chosen, so a second value is a frequency in
    // one-variable mode.
    const Variables variables = variables_->currentIndex() == 1 ? Variables::One : Variables::Two;
    ReadStatisticsRows read = readStatisticsRows(text.toStdString(), localeDecimal(), variables);
    if (!read.ok()) {
        QString why;
        switch (read.refusal) {
            case StatisticsPasteRefusal::None: break;
            case StatisticsPasteRefusal::NoRows: why = tr("no rows"); break;
            case StatisticsPasteRefusal::NotANumber: why = tr("not a number"); break;
            case StatisticsPasteRefusal::MissingY: why = tr("no y beside the x"); break;
            case StatisticsPasteRefusal::TooManyFields: why = tr("more than two values"); break;
            case StatisticsPasteRefusal::TooManyRows: why = tr("more than %1 rows").arg(kMaxStatisticsRows); break;
        }
        if (read.line > 0) why = tr("line %1: %2").arg(read.line).arg(why);
        refusePaste(why);
        return false;
    }
    // The cap counts every row already in the table, rows kept as text included; a replace is
    // checked by readStatisticsRows alone.
    if (append && static_cast<std::size_t>(rows_->rowCount()) + read.rows.size() > kMaxStatisticsRows) {
        refusePaste(tr("with the rows already there, more than %1 rows").arg(kMaxStatisticsRows));
        return false;
    }
    // The count is taken before the rows may be moved into the model.
    const std::size_t count = read.rows.size();
    if (append) {
        rows_->append(read.rows);
    } else {
        rows_->replace(std::move(read.rows));
    }
    emit statusChanged(tr("Rows pasted: %1").arg(count));
    return true;
}

void StatisticsSheet::pasteClipboard() {
    // The reader is made on first use and kept for later pastes.
    if (!clipboard_) clipboard_ = new ClipboardReader(this);
    // The read is bounded by kMaxPastedColumnLength characters; each outcome other than text
    // refuses the paste and leaves the rows as they are.
    clipboard_->read(static_cast<qsizetype>(kMaxPastedColumnLength), [this](const ClipboardText& read) {
        switch (read.outcome) {
            case ClipboardText::Outcome::Text: break;
            case ClipboardText::Outcome::NoText: refusePaste(tr("the clipboard holds no text")); return;
            case ClipboardText::Outcome::TooLong:
                refusePaste(tr("the text is longer than %1 characters").arg(kMaxPastedColumnLength));
                return;
            case ClipboardText::Outcome::Unreadable: refusePaste(tr("the clipboard could not be read")); return;
            case ClipboardText::Outcome::NoAnswer:
                refusePaste(tr("the program holding the clipboard did not answer within %1 s").arg(ClipboardReader::kDeadlineMs / 1000));
                return;
        }
        // An empty table takes the pasted rows directly, with no question asked.
        if (rows_->rowCount() == 0) {
            pasteText(read.text);
            return;
        }
        // Rows typed or pasted before are not thrown away unasked.
        askReplaceOrAppend(this,
                           tr("The table holds %n rows. Replace them with the pasted rows, or add these after them?", nullptr,
                              rows_->rowCount()),
                           "statisticsPasteChoice", [this, text = read.text](bool append) { pasteText(text, append); });
    });
}

}  // namespace cambist
