#pragma once

#include "core/science/contrast.h"
#include "core/science/simulate.h"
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
class SchemeModel;

// The contrast of the whole scheme, live: text and links on the background
// against the WCAG levels, and links against the text. A failing row offers
// the nearest passing colour, and Fix all the nearest passing scheme, at the
// level chosen here. It shows the model's scheme and asks for a fix with
// schemeChosen, which the editor applies as one undo step.
class ContrastWindow final : public QWidget {
    Q_OBJECT

public:
    ContrastWindow(const SchemeModel &model, Vision vision, QWidget *parent);

    // Brings the rows up to the scheme.
    void refresh();
    // Asks for the nearest passing scheme, and says what it did.
    void fixAll();
    TargetLevel level() const;
    // How the preview shows the scheme: the simulation's sentences follow.
    void setVision(Vision vision);

Q_SIGNALS:
    // A fix: the whole scheme, named by what for the undo step; with
    // changedTextsOnly only the value texts of colours that change are
    // rebuilt.
    void schemeChosen(
        const huedora::SchemeColors &scheme, const QString &what, bool changedTextsOnly);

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

    void addRows(QGridLayout *grid, int &line);
    void addLevelChoice(QGridLayout *grid, int &line);
    QLabel *addNote(QGridLayout *grid, int &line, const QString &name);
    void fix(huedora::ContrastRow row);
    void applyOffer();
    void showSimulation();

    const SchemeModel &m_model;
    Vision m_vision;
    std::array<Row, 5> m_rows {};
    QRadioButton *m_levelAA = nullptr;
    QRadioButton *m_levelAAA = nullptr;
    QPushButton *m_fixAllButton = nullptr;
    QPushButton *m_offerButton = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_simulation = nullptr;
    TargetLevel m_shownLevel = TargetLevel::LevelAA;
    // The scheme Fix all offers with the background moving, until the
    // scheme changes.
    std::optional<SchemeColors> m_offer;
};

} // namespace huedora
