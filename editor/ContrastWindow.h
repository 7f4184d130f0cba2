#pragma once

#include "core/science/contrast.h"
#include "core/science/solver.h"

#include <QWidget>

#include <array>
#include <optional>
#include <utility>

class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace huedora {
class TColor_Scan;

// The contrast of the whole scheme, live: text and links on the background
// against the WCAG levels, and links against the text. A failing row offers
// the nearest passing colour, and Fix all the nearest passing scheme, at the
// level chosen here.
class ContrastWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ContrastWindow(TColor_Scan *editor);

    // Brings the rows up to the editor's scheme.
    void refresh();
    // Applies the nearest passing scheme as one step, and says what it did.
    void fixAll();
    TargetLevel level() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Swatch;
    struct Row {
        Swatch *foreground;
        Swatch *other;
        QLabel *sentence;
        QLabel *levels; // none for the rows against Text
        QPushButton *fix;
        // The colours the row shows; none at first.
        std::pair<huedora::TColor, huedora::TColor> shown {-1, -1};
    };

    void fix(huedora::ContrastRow row);
    void applyOffer();
    void showSimulation();

    TColor_Scan *editor;
    std::array<Row, 5> rows {};
    QRadioButton *levelAA = nullptr;
    QRadioButton *levelAAA = nullptr;
    QPushButton *fixAllButton = nullptr;
    QPushButton *offerButton = nullptr;
    QLabel *note = nullptr;
    QLabel *simulation = nullptr;
    TargetLevel shownLevel = TargetLevel::LevelAA;
    // The scheme Fix all offers with the background moving, until the
    // scheme changes.
    std::optional<SchemeColors> offer;
};

} // namespace huedora
