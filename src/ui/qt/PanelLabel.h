// A label of the display panel. Besides its caption it has a fixed accessible name that says
// what it shows, and it tells assistive technologies when its caption changes.
#pragma once

#include <QLabel>
#include <QPoint>

namespace mirtaz::qt {

class PanelLabel final : public QLabel {
    Q_OBJECT
public:
    PanelLabel(const QString& accessibleName, QWidget* parent);

    // Shows `text` as the caption; a change reaches assistive technologies as a text change.
    void ShowText(const QString& text);
    // Carries `text` as the tooltip; the label's tooltip on the screen, if shown, shows it too.
    void ShowToolTip(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    QPoint tipAt_; // where the label's tooltip was last asked for, in screen coordinates
};

} // namespace mirtaz::qt
