// A label of the display panel. Besides its caption it has a fixed accessible name that says
// what it shows, and it tells assistive technologies when its caption changes.
#pragma once

#include <QLabel>

namespace mirtaz::qt {

class PanelLabel final : public QLabel {
    Q_OBJECT
public:
    PanelLabel(const QString& accessibleName, QWidget* parent);

    // Shows `text` as the caption; a change reaches assistive technologies as a text change.
    void ShowText(const QString& text);
};

} // namespace mirtaz::qt
