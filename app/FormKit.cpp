/*
 * Builds the shared pieces of every worksheet form: two event filters for line edits, one giving
 * keyboard focus a type-over highlight and one sending paste through a bounded clipboard read,
 * plus small factories for date and number fields, choices, buttons, result lines and a table
 * whose cells are computed on demand. Both filters are parented to their edit, so they are deleted
 * with it. The type-over state lives in a dynamic property on the edit rather than in the filter,
 * which lets the paste filter read it too. Result lines show a shortened number on screen and keep
 * the whole text in the tooltip and the accessible name.
 */
#include "FormKit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

#include "ClipboardReader.h"
#include "Dates.h"
#include "NumberField.h"
#include "Translations.h"

namespace cambist {

namespace {

// Name of the dynamic property that marks an edit as being in type-over; both filters read it
// through isTypeOver.
constexpr const char* kTypeOver = "cambistTypeOver";

bool isTypeOver(const QLineEdit* edit) { return edit->property(kTypeOver).toBool(); }

// A field reached by the keyboard holds its value highlighted, and the
// first character typed or pasted replaces it, as in a spreadsheet's cell;
// moving the cursor or deleting first edits the value instead. Nothing is
// selected for it: a screen reader would read the selection again as it
// comes and goes ("selected", "unselected") on every Tab. A click selects
// the value, after the click has placed the cursor.
class TypeOverOnFocus final : public QObject {
public:
    explicit TypeOverOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {}

    // Only a keyboard FocusIn is swallowed; every other event still reaches the edit. Focus
    // leaving or a mouse press ends type-over first, so the saved palette is back before the edit
    // handles the event.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn: return focusIn(static_cast<QFocusEvent*>(event));
            case QEvent::FocusOut: setTypeOver(false); return false;
            case QEvent::MouseButtonPress: setTypeOver(false); return false;
            case QEvent::KeyPress: return keyPressed(static_cast<QKeyEvent*>(event));
            // Composed input arrives as InputMethod rather than KeyPress, so it must clear the
            // value just as a printable key does.
            case QEvent::InputMethod:
                if (isTypeOver(edit_)) clearForTyping();
                return false;
            default: return false;
        }
    }

private:
    bool focusIn(QFocusEvent* event) {
        // The replayed FocusIn sent below passes through this same filter; the flag lets it reach
        // the edit instead of being deferred again.
        if (forwarding_) return false;
        if (event->reason() == Qt::MouseFocusReason) {
            // Deferred by a zero timer so the selection is made after the press has placed the
            // cursor rather than being undone by it.
            QTimer::singleShot(0, edit_, [edit = edit_] {
                if (edit->hasFocus()) edit->selectAll();
            });
            return false;
        }
        // Qt's line edit selects everything when reached by Tab; the event
        // it is given instead leaves the cursor at the end of the value. It
        // comes once the focus has been announced: Orca 43 takes a field
        // whose cursor moves first as focused already, and says nothing.
        QMetaObject::invokeMethod(edit_, [this] {
            // Focus may have moved elsewhere before this queued call runs.
            if (!edit_->hasFocus()) return;
            // Blocks the edit's own signals while the cursor is moved and the focus event is
            // replayed.
            const QSignalBlocker quiet(edit_);
            edit_->setCursorPosition(static_cast<int>(edit_->text().size()));
            QFocusEvent focused(QEvent::FocusIn, Qt::OtherFocusReason);
            forwarding_ = true;
            QCoreApplication::sendEvent(edit_, &focused);
            forwarding_ = false;
            // Type-over needs a value to replace: an empty, read-only or already selected field
            // gets no highlight.
            setTypeOver(!edit_->isReadOnly() && !edit_->text().isEmpty() && !edit_->hasSelectedText());
        }, Qt::QueuedConnection);
        // Swallowing the original event is what stops the edit's select-all; the edit gets focus
        // through the replay above.
        return true;
    }

    bool keyPressed(QKeyEvent* key) {
        if (!isTypeOver(edit_)) return false;
        // Copy during type-over selects the whole value so the edit's own copy takes all of it;
        // the real selection then takes the place of the highlight.
        if (key->matches(QKeySequence::Copy)) {
            edit_->selectAll();
            setTypeOver(false);
            return false;
        }
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // A plain printable key clears the value and then lets the edit insert the key. For
        // example, with "12.5" highlighted, typing "7" leaves "7".
        if (plain && !text.isEmpty() && text.at(0).isPrint()) {
            clearForTyping();
            return false;
        }
        // Modifier keys, leaving the field, Enter and Escape keep the highlight. Any other key,
        // such as an arrow, Backspace, Delete or Home, ends type-over so that it edits the value.
        switch (key->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape: return false;
            default: setTypeOver(false); return false;
        }
    }

    void clearForTyping() {
        setTypeOver(false);
        // Clearing with signals blocked keeps listeners from seeing an empty value; they see only
        // the text that holds the typed character.
        const QSignalBlocker quiet(edit_);
        edit_->clear();
    }

    void setTypeOver(bool on) {
        // The early return matters: turning type-over on twice would overwrite saved_ with the
        // highlighted palette, and that palette could never be undone.
        if (isTypeOver(edit_) == on) return;
        edit_->setProperty(kTypeOver, on);
        if (on) {
            QPalette highlighted = edit_->palette();
            highlighted.setColor(QPalette::Base, highlighted.color(QPalette::Highlight));
            highlighted.setColor(QPalette::Text, highlighted.color(QPalette::HighlightedText));
            saved_ = edit_->palette();
            edit_->setPalette(highlighted);
        } else {
            edit_->setPalette(saved_);
        }
    }

    QLineEdit* edit_;
    QPalette saved_;
    bool forwarding_ = false;
};

// Ctrl+V and the context menu's Paste of a field, read with a bound.
class BoundedPaste final : public QObject {
public:
    // The reader is parented to the filter, so it lives exactly as long as the edit.
    explicit BoundedPaste(QLineEdit* edit) : QObject(edit), edit_(edit), reader_(new ClipboardReader(this)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Accepting the ShortcutOverride makes Paste arrive as a KeyPress instead of firing a
        // shortcut. The KeyPress is then consumed, so the edit's own unbounded paste never runs.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                event->accept();
                if (event->type() == QEvent::KeyPress) paste();
                return true;
            }
        }
        if (event->type() == QEvent::ContextMenu) {
            QMenu* menu = edit_->createStandardContextMenu();
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("edit-paste")) {
                    // Removes the menu's built-in paste connection before routing Paste through
                    // the bounded read.
                    action->disconnect();
                    connect(action, &QAction::triggered, this, &BoundedPaste::paste);
                }
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

    void paste() {
        if (edit_->isReadOnly()) return;
        // The read is asynchronous. The callback runs later, and by then focus and the type-over
        // state may have changed.
        reader_->read(kFieldPasteBound, [this](const ClipboardText& read) {
            switch (read.outcome) {
                case ClipboardText::Outcome::Text:
                    // Pasted over a value that typing would replace, it replaces it.
                    if (isTypeOver(edit_) && edit_->hasFocus()) edit_->selectAll();
                    // simplified trims the text and turns each run of whitespace into one space,
                    // so "  12\n\t5 " is inserted as "12 5".
                    edit_->insert(read.text.simplified());
                    return;
                case ClipboardText::Outcome::NoText: return;
                case ClipboardText::Outcome::TooLong:
                case ClipboardText::Outcome::Unreadable:
                case ClipboardText::Outcome::NoAnswer: break;
            }
            // A refused paste beeps and puts the reason in both the tooltip and the accessible
            // description, then raises an alert so a screen reader speaks it. The first message
            // covers Unreadable.
            QApplication::beep();
            QString why = QCoreApplication::translate("cambist::Worksheets", "Paste refused: the clipboard could not be read");
            if (read.outcome == ClipboardText::Outcome::TooLong) {
                why = QCoreApplication::translate("cambist::Worksheets", "Paste refused: the text is longer than %1 characters")
                          .arg(kFieldPasteBound);
            } else if (read.outcome == ClipboardText::Outcome::NoAnswer) {
                why = QCoreApplication::translate("cambist::Worksheets",
                                                  "Paste refused: the program holding the clipboard did not answer within %1 s")
                          .arg(ClipboardReader::kDeadlineMs / 1000);
            }
            edit_->setToolTip(why);
            edit_->setAccessibleDescription(why);
            QAccessibleEvent said(edit_, QAccessible::Alert);
            QAccessible::updateAccessibility(&said);
        });
    }

private:
    QLineEdit* edit_;
    ClipboardReader* reader_;
};

}  // namespace

void pasteWithBound(QLineEdit* edit) { edit->installEventFilter(new BoundedPaste(edit)); }

// open() shows the box without blocking. The box deletes itself on close, and chosen is moved into
// the handler.
void askReplaceOrAppend(QWidget* parent, const QString& question, const char* objectName,
                        std::function<void(bool append)> chosen) {
    auto* ask = new QMessageBox(QMessageBox::Question, QCoreApplication::translate("cambist::Worksheets", "Paste rows"),
                                question, QMessageBox::Cancel, parent);
    ask->setObjectName(QLatin1String(objectName));
    QPushButton* replace = ask->addButton(QCoreApplication::translate("cambist::Worksheets", "&Replace"), QMessageBox::AcceptRole);
    QPushButton* append = ask->addButton(QCoreApplication::translate("cambist::Worksheets", "&Add after them"), QMessageBox::ActionRole);
    replace->setObjectName(QStringLiteral("pasteReplace"));
    append->setObjectName(QStringLiteral("pasteAppend"));
    ask->setDefaultButton(replace);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    // finished fires however the box closes; Cancel, Escape and closing the window match neither
    // button, so chosen is not called.
    QObject::connect(ask, &QMessageBox::finished, ask, [ask, replace, append, chosen = std::move(chosen)] {
        if (ask->clickedButton() == replace) chosen(false);
        if (ask->clickedButton() == append) chosen(true);
    });
    ask->open();
}

QList<QKeySequence> closeKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    // The platform's bindings may already hold Ctrl+W; the check keeps it from being listed twice.
    if (!keys.contains(ctrlW)) keys << ctrlW;
    return keys;
}

void typeOverOnFocus(QLineEdit* edit) { edit->installEventFilter(new TypeOverOnFocus(edit)); }

DateField::DateField(const QString& accessibleName, const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setAccessibleName(accessibleName);
    setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    // Ten characters fit YYYY-MM-DD exactly.
    setMaxLength(10);
    typeOverOnFocus(this);
    pasteWithBound(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        QPalette palette = this->palette();
        // Text that is not empty and gives no day turns red; an empty field keeps the
        // application's text colour.
        palette.setColor(QPalette::Text, day() || this->text().isEmpty() ? QApplication::palette().color(QPalette::Text)
                                                                         : QColor(Qt::red));
        setPalette(palette);
    });
}

// Trimming keeps spaces around a pasted date from marking it as no date.
std::optional<std::int32_t> DateField::day() const { return daysFromIso(text().trimmed().toStdString()); }

void DateField::showDay(std::optional<std::int32_t> day) {
    // With signals blocked, no textChanged reaches the sheet, so showing a computed date does not
    // start another recompute.
    const QSignalBlocker blocker(this);
    setText(day ? QString::fromStdString(isoFromDays(*day)) : QString());
}

QComboBox* choice(const char* objectName, const QString& accessibleName, const QStringList& items, int current) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(accessibleName);
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

NumberField* numberField(const QString& accessibleName, const char* objectName, const QString& text) {
    auto* field = new NumberField(accessibleName);
    field->setObjectName(QLatin1String(objectName));
    field->setText(text);
    return field;
}

QPushButton* button(const QString& text, const char* objectName) {
    auto* made = new QPushButton(text);
    made->setObjectName(QLatin1String(objectName));
    return made;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : buttons) row->addWidget(widget);
    row->addStretch(1);
    return row;
}

QString shortened(const QString& text) {
    constexpr qsizetype kLongest = 24;
    // A text with a space, such as a message, is never shortened. For
    // "-12345678901234567890123.45" (27 characters), the point is at 24 and the minus is not
    // counted, giving "23 digits -1234567…123.45".
    if (text.size() <= kLongest || text.contains(QLatin1Char(' '))) return text;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype whole = (point < 0 ? text.size() : point) - (text.startsWith(QLatin1Char('-')) ? 1 : 0);
    return QCoreApplication::translate("cambist::Worksheets", "%1 digits %2\u2026%3")
        .arg(whole)
        .arg(text.left(8), text.right(6));
}

QLabel* resultLine(const char* objectName, const QString& accessibleName) {
    auto* label = new QLabel;
    if (objectName) label->setObjectName(QLatin1String(objectName));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab focus and keyboard selection let a screen reader reach the result. The Ignored
    // horizontal policy lets long text wrap instead of widening the form.
    label->setFocusPolicy(Qt::TabFocus);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

void showResult(QLabel* line, const QString& name, const QString& text) {
    const QString shown = shortened(text);
    line->setText(shown);
    // The tooltip stays empty when nothing was cut. The accessible name always carries the whole
    // text.
    line->setToolTip(shown == text ? QString() : text);
    line->setAccessibleName(QCoreApplication::translate("cambist::Worksheets", "%1: %2").arg(name, text));
}

FormGrid& FormGrid::add(int row, int column, const QString& label, QWidget* field) {
    auto* buddy = new QLabel(label);
    buddy->setBuddy(field);
    // Form column k takes grid columns 2k and 2k+1; column 1 puts the label in 2 and the field in
    // 3.
    grid_->addWidget(buddy, row, column * 2);
    grid_->addWidget(field, row, column * 2 + 1);
    return *this;
}

RowsModel::RowsModel(QStringList headers, QObject* parent) : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void RowsModel::show(int rows, Cell cell) {
    // A reset makes views drop what they hold and ask again. The row count and the cell function
    // are replaced together, so they always agree.
    beginResetModel();
    rows_ = rows;
    cell_ = std::move(cell);
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int RowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    // Before the first show there is no cell function, and the table returns nothing.
    if (!index.isValid() || !cell_) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DisplayRole) return cell_(index.row(), index.column());
    // A screen reader hears each cell after its column's header, such as the header, a space and
    // then the value.
    if (role == Qt::AccessibleTextRole) return headers_.value(index.column()) + QLatin1Char(' ') + cell_(index.row(), index.column());
    return {};
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headers_.value(section);
}

QString RowsModel::tabSeparated() const {
    // The header comes first and every line ends with a newline. Each cell's decimals are
    // converted to the locale's sign for pasting elsewhere.
    QStringList lines{headers_.join(QLatin1Char('\t'))};
    for (int r = 0; r < rows_; ++r) {
        QStringList cells;
        for (int c = 0; c < static_cast<int>(headers_.size()); ++c) cells << withLocaleDecimals(cell_(r, c));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QTableView* rowsView(RowsModel* model, const char* objectName, const QString& accessibleName) {
    auto* view = new QTableView;
    view->setObjectName(QLatin1String(objectName));
    view->setAccessibleName(accessibleName);
    view->setModel(model);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->hide();
    // The table is read-only and selects whole rows. With Tab navigation off, Tab leaves the table
    // instead of walking its cells.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setTabKeyNavigation(false);
    return view;
}

}  // namespace cambist
