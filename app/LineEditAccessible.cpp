/*
 * Gives every QLineEdit except the displays an accessibility interface that answers from the edit
 * itself: its text, cursor, selection and read-only state. installLineEditAccessible registers
 * lineEditFactory once. Qt then asks the factory about each object, and each QLineEdit gets a
 * LineEditAccessible that serves the widget, text and editable-text interfaces together. All text
 * offsets count over what the field shows (dots for a password) and are clamped to its length.
 * Characters, words and lines are all found by unitAt.
 */
#include "LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace cambist {

namespace {

// Pins an offset from an assistive client into [0, size]: −3 becomes 0, and 9 in a 5-character
// field becomes 5.
int clampedOffset(int offset, int size) { return std::clamp(offset, 0, size); }

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The object has three bases, so each interface pointer is cast to its own base before it
    // becomes void*; the caller casts it back to that base type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        // Any echo mode other than Normal counts as a password field, matching shown(), which then
        // reports the displayed characters.
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // The value is what shown() returns, so a password field never gives out its real text.
        if (t == QAccessible::Value) return shown();
        if (t == QAccessible::Name && !edit()->accessibleName().isEmpty()) return edit()->accessibleName();
        if (t == QAccessible::Description && !edit()->accessibleDescription().isEmpty()) return edit()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // Only the value can be set, and only in a field that is not read-only; other text kinds
        // are ignored.
        if (t == QAccessible::Value && !edit()->isReadOnly()) edit()->setText(text);
    }

    // The text interface: one line, its words parted by white space.
    QString text(int start, int end) const override {
        const QString all = shown();
        const int from = clampedOffset(start, size());
        // A negative end means the end of the text: in "12.5", text(1, -1) is "2.5". A reversed
        // range such as (3, 1) gives an empty string.
        const int to = end < 0 ? size() : clampedOffset(end, size());
        return to > from ? all.mid(from, to - from) : QString();
    }
    int characterCount() const override { return size(); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clampedOffset(position, size())); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // The out-values are zeroed first, so a caller asking for a selection that does not exist (an
    // index other than 0, or nothing selected) reads 0 to 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // A line edit holds one selection, so the index is not used; both ends are clamped before
    // selecting.
    void setSelection(int /*index*/, int start, int end) override {
        const int from = clampedOffset(start, size());
        const int to = clampedOffset(end, size());
        edit()->setSelection(from, to - from);
    }
    void removeSelection(int) override { edit()->deselect(); }
    // The whole text is one run with no attributes.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = size();
        (void)offset;
        return {};
    }
    QRect characterRect(int offset) const override {
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursorX(clampedOffset(offset, size()));
        const int next = cursorX(clampedOffset(offset + 1, size()));
        // Top and height come from the cursor rectangle. The width is at least 1, so a character
        // at the end (where next equals x) still has a box. The box is then mapped to screen
        // coordinates.
        const QRect local(x, cursor.top(), std::max(1, next - x), cursor.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Clients give screen coordinates, so the point is mapped into the edit before asking for
        // the nearest position.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // Moving the cursor to start lets the line edit scroll that position into view.
    void scrollToSubstring(int start, int /*end*/) override { edit()->setCursorPosition(clampedOffset(start, size())); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const auto [from, to] = unitAt(offset, type);
        *start = from;
        *end = to;
        return text(from, to);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const auto [from, to] = unitAt(offset, type);
        (void)to;
        // Nothing lies before a unit that starts at 0, so both ends are 0 and the text is empty.
        if (from <= 0) {
            *start = *end = 0;
            return {};
        }
        // The unit before is the one holding from − 1. In "12 345" at offset 4 with word
        // boundaries, the unit is [3, 6) and the one before it is the space [2, 3).
        const auto before = unitAt(from - 1, type);
        *start = before.first;
        *end = before.second;
        return text(before.first, before.second);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        const auto [from, to] = unitAt(offset, type);
        (void)from;
        // Nothing lies after a unit that reaches the end, so both ends are set to the length.
        if (to >= size()) {
            *start = *end = size();
            return {};
        }
        // The next unit starts where this one ends. In "12 345" at offset 0, the unit is [0, 2)
        // and the next is the space [2, 3).
        const auto after = unitAt(to, type);
        *start = after.first;
        *end = after.second;
        return text(after.first, after.second);
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come here as an empty text and an empty range. The clamped range is
    // selected and the text inserted over it. An end before the start becomes the start, so such a
    // call only inserts.
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        const int from = clampedOffset(start, size());
        const int to = std::max(from, clampedOffset(end, size()));
        edit()->setSelection(from, to - from);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: a password's dots, otherwise its text.
    QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }
    // Every offset is counted against this length, so offsets agree with the text the interface
    // reports.
    int size() const { return static_cast<int>(shown().size()); }

    // Example: with the cursor at 2 and offset 4, the result is the cursor's centre x, plus the
    // width of the first four characters, minus the width of the first two.
    int cursorX(int offset) const {
        // Only the position the edit reports for its own cursor is exact;
        // the others are measured from it along the text.
        const QFontMetrics metrics = edit()->fontMetrics();
        const QString all = shown();
        const int here = edit()->cursorPosition();
        return edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + metrics.horizontalAdvance(all.mid(0, offset)) -
               metrics.horizontalAdvance(all.mid(0, here));
    }

    // The character, word or line holding offset, as [start, end).
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType type) const {
        const int n = size();
        const int at = clampedOffset(offset, n);
        switch (type) {
            case QAccessible::CharBoundary:
                // At or past the end there is no character: [n, n].
                if (at >= n) return {n, n};
                return {at, at + 1};
            case QAccessible::WordBoundary: {
                const QString all = shown();
                // An empty text has no word: [0, 0].
                if (n == 0) return {0, 0};
                // A word is a run of characters that are all space or all non-space, so the gaps
                // between words are units too. An offset at the end moves back to the last
                // character: in "10 20" (n = 5), offset 5 gives [3, 5), the last word, not an
                // empty unit.
                int from = std::min(at, n - 1);
                const bool space = all.at(from).isSpace();
                while (from > 0 && all.at(from - 1).isSpace() == space) --from;
                int to = std::min(at, n - 1) + 1;
                while (to < n && all.at(to).isSpace() == space) ++to;
                return {from, to};
            }
            case QAccessible::SentenceBoundary:
            case QAccessible::ParagraphBoundary:
            case QAccessible::LineBoundary:
            // The field is one line, so sentence, paragraph, line and no boundary all give the
            // whole text.
            case QAccessible::NoBoundary: return {0, n};
        }
        // Reached only for a boundary type not listed above.
        return {0, n};
    }
};

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object) {
    // Returning nullptr leaves the object to Qt's other ways of finding an interface.
    if (!object || !object->isWidgetType()) return nullptr;
    // The displays read as labels and have an interface of their own.
    if (className == QLatin1String("cambist::DisplayField")) return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void installLineEditAccessible() {
    // The static's initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace cambist
