#pragma once

#include "core/color.h"
#include "core/scheme.h"
#include "core/science/contrast.h"
#include "core/science/simulate.h"
#include "widgets/Desktop.h"

#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTimer;
class QUndoStack;

namespace Ui {
class TColor_Scan;
}

namespace huedora {

class ContrastWindow;

// Everything an edit of the scheme can change, taken and put back whole:
// the four value texts (also one that failed to convert), the four colours,
// the selected property with what its hex label and sliders show.
struct EditState {
    std::array<QString, 4> texts;
    SchemeColors colors {};
    char prop = 'B';
    QString shownHex;
    TColor sliders = 0;
    bool operator==(const EditState &) const = default;
};

// The editing window. The four value labels hold the value texts, the
// colours are kept beside them, and the preview tile and its sample lines
// show them (as the chosen simulation sees them); the sliders and boxes show
// the property being edited.
class TColor_Scan : public QMainWindow {
    Q_OBJECT

public:
    // Without a desktop the real one is used; tests pass a fake.
    explicit TColor_Scan(std::unique_ptr<Desktop> desktop = nullptr, QWidget *parent = nullptr);
    ~TColor_Scan() override;

    // The application's other windows: the splash is closed when this
    // window closes, which ends the program; help and About are shown
    // from the menu.
    void setWindows(QWidget *splash, QWidget *help, QWidget *about);

    // The letter of the property the sliders edit: 'B', 'T', 'L' or 'V'.
    char activeProp() const { return ActiveProp; }
    // The custom colour list the colour dialog's sixteen slots are kept in.
    const QStringList &customColors() const { return CustomColorList; }

    // The four colours of the scheme (the preview shows them, simulated
    // when a simulation is on).
    SchemeColors schemeColors() const;
    // A whole scheme as one undo step named by what: the value texts are
    // rebuilt from the colours, or only those of the colours that change
    // (a text that failed to convert stays where its colour stays).
    void applyScheme(
        const SchemeColors &scheme, const QString &what, bool changedTextsOnly = false);

    QUndoStack *undoStack() const { return Undo; }

    // How the preview shows the scheme; not saved.
    Vision vision() const { return SimVision; }

Q_SIGNALS:
    // A colour of the scheme changed, by any road.
    void schemeChanged();
    // Another simulation was chosen; the scheme is as it was.
    void visionChanged();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An undo step; it puts the window's states back.
    class StateStep;

    EditState editState() const;
    // Puts a state back as it was taken; no undo step.
    void putEditState(const EditState &state);
    void setVision(Vision vision);

    void FormCreate();
    void FormClose();
    void TmrSplashTimer();
    void ExitMnuClick();
    void SBQuitClick();
    void SBHelpClick();
    void HlpUsageClick();
    void HlpAboutClick();

    void RBBGColorClick();
    void RBTextClick();
    void RBLinkClick();
    void RBVlinkClick();
    void ScrollRedScroll();
    void ScrollGreenScroll();
    void ScrollBlueScroll();
    void SetBGColor();
    void SetTextColor();
    void SetLinkColor();
    void SetVLinkColor();

    void SBCopyClick();
    void copyAsCss();
    void BGLblDblClick();
    void TextLblDblClick();
    void LinkLblDblClick();
    void VLinkLblDblClick();
    void SBPasteClick();
    // Applies a scheme text (upper-case, as the paste makes it) to the
    // window, property by property; a value that does not convert stops it
    // with the conversion error, keeping what earlier properties received.
    // Values read from the text's CSS take the place of its attributes.
    void ProcString(
        std::string_view text, const std::array<std::optional<std::string>, 4> &cssValues = {});

    void ToolBarMnuClick();
    void HlpHintsClick();
    void SaveSettingsClick();
    void SwitchToolBar();
    void SwitchHints();

    void ColorPanelClick();
    void pickCustomColor();
    void NewMnuClick();
    void OpenMnuClick();
    void SaveMnuClick();
    void SaveAsMnuClick();
    void showContrast();
    void fixAll();
    void setUpUndo();
    void setUpSimulate();
    // Runs a change of the scheme as one undo step named by what, also when
    // the change stops with an error part way. A key run on one slider
    // (run) joins the step before it. A step that changes no value text or
    // colour is kept only when the selection alone is not all it changed
    // (schemeOnly false).
    template<class Change>
    void record(const QString &what, Change &&change, const QObject *run = nullptr,
        bool schemeOnly = false);
    void pushStep(
        const QString &what, const EditState &before, const QObject *run, bool schemeOnly);
    void sliderMoved(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox);
    bool sliderEvent(QScrollBar *slider, QEvent *event);
    void showPreview();
    void openBeside(QWidget *window);

    // The controls that hold one property of the scheme.
    struct PropertyControls {
        QLabel *valueLabel;
        QRadioButton *radio;
        void (TColor_Scan::*select)();
    };
    PropertyControls controls(SchemeProp prop) const;
    std::array<std::string, 4> valueTexts() const;
    void setPropertyColor(SchemeProp prop, TColor color);
    void copyProperty(SchemeProp prop);
    // The controls whose hint balloons the option turns on and off.
    QList<QWidget *> hintControls() const;
    void placeWindow(int x, int y);
    void saveCustomColorsAs();
    QString fileDialogStart(const QStringList &names) const;

    void applyDesignLook();
    void connectHandlers();
    void setUpKeyboard();
    // Keeps the accessible names of the value strip and the sample lines in
    // step with the scheme.
    void nameScheme();
    void selectProperty(char letter, TColor color, QLabel *valueLabel);
    void loadSliders(TColor color);
    void scrolled(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox);
    void applySlidersToActiveProp();
    TColor slidersColor() const;

    std::unique_ptr<Ui::TColor_Scan> ui;
    std::unique_ptr<Desktop> desktop;
    QTimer *TmrSplash = nullptr;
    char ActiveProp = 'B';
    // What the settings held at the start, written back at the close when
    // the settings are not to be saved.
    std::array<QByteArray, 4> InitColors; // bytes as the settings file holds them
    int InitX = 0;
    int InitY = 0;
    bool InitPlaced = false;
    // Where the saved position puts the frame's top-left.
    std::optional<QPoint> PlacedFrame;
    bool InitHints = true;
    QStringList CustomColorList;
    // The file last opened, which "Save" writes without asking, and the
    // name the save dialog proposes.
    QString CurrentFile;
    QString LastSaveName;
    // The folder of the file last chosen in a file dialog in this run.
    QString LastFolder;
    // Made on first use.
    QPointer<ContrastWindow> contrastWindow;
    SchemeColors Colors {0, 0xFFFFFF, 0x808000, 0xFFFF00};
    Vision SimVision = Vision::Normal;
    QUndoStack *Undo = nullptr;
    // While a mouse button is down on a slider: the state before, so that
    // the whole gesture is one step.
    std::optional<EditState> GestureStart;
    // The slider whose key press is being handled, and the one whose run of
    // key presses the last step holds.
    const QObject *KeySlider = nullptr;
    const QObject *KeyRun = nullptr;
    // The colour the sliders were last brought to: a slider's notification
    // comes after it moved, and the step needs where it was.
    TColor SlidersShown = 0;
    QPointer<QWidget> FormSplash;
    QPointer<QWidget> HelpForm;
    QPointer<QWidget> AboutBox;
};

template<class Change>
void TColor_Scan::record(const QString &what, Change &&change, const QObject *run, bool schemeOnly)
{
    const EditState before = editState();
    // What an error left applied is a step too.
    const auto step = qScopeGuard([&] { pushStep(what, before, run, schemeOnly); });
    std::forward<Change>(change)();
}

} // namespace huedora
