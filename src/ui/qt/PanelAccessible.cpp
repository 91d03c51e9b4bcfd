/*
 * Gives panel labels an accessible form: the factory, installed with QAccessible::installFactory,
 * answers only for PanelLabel objects with a static-text interface. The label's current caption is
 * read fresh from the widget on each call and serves as both the Value text and the content of the
 * text interface; the name and other texts come from QAccessibleWidget. The text interface is
 * read-only, so the caret and selection calls are empty or report nothing.
 */
#include "PanelAccessible.h"

#include "PanelLabel.h"

#include <QAccessibleWidget>

namespace mirtaz::qt {

namespace {

// Static text whose text is the caption; the name stays what the label is.
class PanelLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelLabelAccessible(PanelLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Answers the text-interface query with this object, so assistive tools can read the caption
    // by character ranges.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Caption();
        }
        return QAccessibleWidget::text(t);
    }

    // Read only, without caret or selection.
    QString text(int startOffset, int endOffset) const override {
        // Offsets are character positions in the caption: for "123.45", the range 1 to 4 gives
        // "23.".
        return Caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Caption().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // -1 reports that no character lies at any point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString Caption() const { return static_cast<const PanelLabel*>(widget())->text(); }
};

} // namespace

// Returning nullptr for any other object leaves it to the other installed factories or Qt's
// defaults.
QAccessibleInterface* PanelLabelAccessibleFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<PanelLabel*>(object)) {
        return new PanelLabelAccessible(label);
    }
    return nullptr;
}

} // namespace mirtaz::qt
