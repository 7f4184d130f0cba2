#pragma once

#include "core/science/contrast.h"
#include "core/science/simulate.h"
#include "core/science/solver.h"
#include "core/words.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace huedora {
class OptionsModel;
class SchemeModel;

// The contrast of the whole scheme, live: text and links on the background
// against the WCAG levels, and links against the text. A failing row offers
// the nearest passing colour, and Fix all the nearest passing scheme, at the
// level and with the links marked as the options hold; its radio buttons and
// check box are views of those options. It shows the model's scheme and asks
// for a fix with schemeChosen, which the editor applies as one undo step. A modeless dialog: it can
// be resized, its rows wrap to its width, and it scrolls where the screen is too small for it.
class ContrastWindow final : public QDialog {
    Q_OBJECT

public:
    ContrastWindow(
        const SchemeModel &model, OptionsModel &options, const Words &words, QWidget *parent);

    // Brings the rows up to the scheme.
    void refresh();
    // Asks for the nearest passing scheme, and says what it did.
    void fixAll();
    // The size the window opens at, at most maxWidth wide and maxHeight
    // high (frame excluded): rows wrapped to the width, taller than that
    // scrolled.
    QSize sizeWithin(int maxWidth, int maxHeight) const;

Q_SIGNALS:
    // A fix: the whole scheme, named by what for the undo step; with
    // changedTextsOnly only the value texts of colours that change are
    // rebuilt.
    void schemeChosen(
        const huedora::SchemeColors &scheme, const QString &what, bool changedTextsOnly);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Swatch;
    class RowText;
    struct Row {
        Swatch *foreground;
        Swatch *other;
        RowText *sentence;
        // Under a row on the background its WCAG levels, under a row
        // against the text what links also need; none at first.
        RowText *detail;
        QPushButton *fix;
        // The colours the row shows; none at first.
        std::pair<huedora::TColor, huedora::TColor> shown {-1, -1};
    };

    QWidget *buildRows();
    void addRow(QGridLayout *grid, int line, ContrastRow row);
    QWidget *buildChoices();
    RowText *addNote(QGridLayout *grid, int &line, const QString &name);
    void fix(huedora::ContrastRow row);
    void applyOffer();
    void showSimulation();
    void showNote(const QString &text);
    // The focus off a Fix button that is about to go, so that it stays on
    // a control that is shown (Fix All, or the next Fix that stays).
    void keepFocus(const std::array<bool, 5> &fixShown);

    TargetLevel level() const;
    LinkMarking links() const;
    // The choices' controls as the options hold them.
    void showOptions();

    const SchemeModel &m_model;
    OptionsModel &m_options;
    Words m_words;
    std::array<Row, 5> m_rows {};
    QScrollArea *m_scroll = nullptr;
    QWidget *m_choices = nullptr;
    QCheckBox *m_underlined = nullptr;
    QLabel *m_levelNote = nullptr;
    QRadioButton *m_levelAA = nullptr;
    QRadioButton *m_levelAAA = nullptr;
    QPushButton *m_fixAllButton = nullptr;
    QPushButton *m_offerButton = nullptr;
    QLabel *m_note = nullptr;
    RowText *m_simulation = nullptr;
    TargetLevel m_shownLevel = TargetLevel::LevelAA;
    LinkMarking m_shownLinks = LinkMarking::ColorAlone;
    // The scheme Fix all offers with the background moving, until the
    // scheme changes.
    std::optional<SchemeColors> m_offer;
};

} // namespace huedora
