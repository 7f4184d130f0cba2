#pragma once

#include "contrast.h"

#include <QWidget>

#include <array>
#include <utility>

class QGridLayout;
class QLabel;
class QPushButton;

namespace huedora {
class TColor_Scan;

// The contrast of the whole scheme, live: text and links on the background
// against the WCAG levels, and links against the text. A failing row offers
// the nearest passing colour.
class ContrastWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ContrastWindow(TColor_Scan *editor);

    // Brings the rows up to the editor's scheme.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Swatch;
    struct Row {
        Swatch *foreground;
        Swatch *other;
        QLabel *ratio;
        QLabel *verdict;
        QPushButton *fix;
        // The colours the row shows; none at first.
        std::pair<huedora::TColor, huedora::TColor> shown {-1, -1};
    };

    void fix(huedora::ContrastRow row);

    TColor_Scan *editor;
    std::array<Row, 5> rows {};
    QLabel *note = nullptr;
};

} // namespace huedora
