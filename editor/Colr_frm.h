#pragma once

#include "core/color.h"
#include "core/css/cascade.h"
#include "core/scheme.h"
#include "core/science/simulate.h"
#include "editor/SchemeModel.h"
#include "widgets/Desktop.h"

#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
class EnterColorBox;
class Notice;
class ScreenPicker;

// The editing window. The scheme lives in its SchemeModel; the value strip,
// the preview tile and its sample lines (as the chosen simulation sees
// them), the sliders and their boxes are views of it. The handlers read and
// write the model.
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

    // The property the sliders edit.
    SchemeProp activeProp() const { return m_model->selected(); }
    // The custom colour list the colour dialog's sixteen slots are kept in.
    const QStringList &customColors() const { return m_customColors; }
    // The four colours of the scheme (the preview shows them, simulated
    // when a simulation is on).
    const SchemeColors &schemeColors() const { return m_model->colors(); }
    QUndoStack *undoStack() const { return m_undo; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
    // Applies a scheme text's attribute values to the scheme, property by
    // property; a value that does not convert stops it with the conversion
    // error, keeping what earlier properties received and the value as
    // found.
    void ProcString(std::string_view text);

    void ToolBarMnuClick();
    void HlpHintsClick();
    void SaveSettingsClick();
    void SwitchToolBar();
    void SwitchHints();

    void ColorPanelClick();
    void NewMnuClick();
    void OpenMnuClick();
    void SaveMnuClick();
    void SaveAsMnuClick();

    void applyDesignLook();
    void fitValueStrip();
    void setUpAccessibility();
    void nameSliders();
    void connectHandlers();
    void connectEditing();
    void setUpKeyboard();
    void setUpUndo();
    void setUpSimulate();
    // How the preview shows the scheme; not saved.
    void setVision(Vision vision);
    // Options > Read Pages As: the scheme the paste reads pages in, and its
    // settings value (nothing to write while the file never held it and
    // Light is chosen).
    void setUpRead();
    void setReadAs(PreferredScheme scheme);
    void loadReadAs(const QString &setting); // ReadAsMissing without the key
    static inline const QString ReadAsMissing = QStringLiteral("\n");
    std::optional<QString> readAsToSave() const;
    void showContrast();
    void makeContrastWindow();
    // A whole scheme as one undo step named by what: the value texts are
    // rebuilt from the colours, or only those of the colours that change
    // (a text that failed to convert stays where its colour stays).
    void applyScheme(const SchemeColors &scheme, const QString &what, bool changedTextsOnly);
    void fixAll();
    void openBeside(QWidget *window, QWidget *anchor = nullptr);
    // F1 in the contrast window: the help on its page, beside it.
    void showContrastHelp();

    // The views of the model: what a change touched is shown again.
    void showModel(SchemeModel::Parts parts);
    void showValueTexts();
    void showWorking();
    void showSelection();
    // The preview and the sample lines' accessible names, as the chosen
    // simulation sees the scheme.
    void showPreview();

    // Runs a change of the scheme as one undo step named by what, also when
    // the change stops with an error part way; the model reports it once. A
    // key run on one slider (run) joins the step before it. A step that
    // changes no value text or colour is kept only when the selection alone
    // is not all it changed (schemeOnly false).
    template<class Change>
    void record(const QString &what, Change &&change, const QObject *run = nullptr,
        bool schemeOnly = false);
    void pushStep(
        const QString &what, const SchemeModel::State &before, const QObject *run, bool schemeOnly);
    void sliderMoved(const QScrollBar *slider);
    void scrolled();
    bool sliderEvent(QScrollBar *slider, QEvent *event);
    void applySlidersToActiveProp();
    TColor slidersColor() const;
    void pickCustomColor();

    // Colours from anywhere: picked from the screen, one pasted, one typed.
    void setUpPicking();
    void pickFromScreen();
    void pickSchemeFromScreen();
    void enterColor();
    void startPicking(bool wholeScheme);
    void screenPicked(SchemeProp prop, TColor color);
    void askPortal();
    void portalAnswered(const Desktop::PortalAnswer &answer);
    // A colour into a property as a slider move puts it into the selected
    // one; the sliders go on showing the selected property.
    void applyPick(SchemeProp prop, TColor color);
    // The magnifier's lines: how a colour for the property reads against
    // the scheme (during a run, against the picks before it).
    QStringList pickLines(SchemeProp prop, TColor color) const;
    // A paste that found no scheme: one colour into the selected property,
    // or the notice that the clipboard has none.
    void pasteOneColor(std::string_view text);
    void enteredColor();
    // A message that asks for nothing, in the window.
    void say(const QString &text);

    // The controls that show one property of the scheme, and its selection
    // handler.
    struct PropertyControls {
        QLabel *valueLabel;
        QRadioButton *radio;
        void (TColor_Scan::*select)();
    };
    PropertyControls controls(SchemeProp prop) const;
    void copyProperty(SchemeProp prop);
    // The controls whose hint balloons the option turns on and off.
    QList<QWidget *> hintControls() const;
    void placeWindow(int x, int y);
    void saveCustomColorsAs();
    QString fileDialogStart(const QStringList &names) const;

    std::unique_ptr<Ui::TColor_Scan> m_ui;
    std::unique_ptr<Desktop> m_desktop;
    SchemeModel *m_model = nullptr;
    QTimer *TmrSplash = nullptr;
    // What the settings held at the start, written back at the close when
    // the settings are not to be saved.
    std::array<QByteArray, 4> InitColors; // bytes as the settings file holds them
    int InitX = 0;
    int InitY = 0;
    bool InitHints = true;
    // Whether the settings held a position, and where it puts the frame's
    // top-left.
    bool m_initPlaced = false;
    std::optional<QPoint> m_placedFrame;
    QStringList m_customColors;
    // The file last opened, which "Save" writes without asking, and the
    // name the save dialog proposes.
    QString m_currentFile;
    QString m_lastSaveName;
    // The folder of the file last chosen in a file dialog in this run.
    QString m_lastFolder;
    // Made on first use.
    QPointer<ContrastWindow> m_contrastWindow;
    Vision m_vision = Vision::Normal;
    // The contrast window's "Links are underlined", kept in the settings
    // only once it has been turned on (so that it is written only then),
    // and what the settings held at the start.
    bool m_linksUnderlined = false;
    std::optional<bool> InitLinksUnderlined;
    PreferredScheme m_readAs = PreferredScheme::Light;
    bool m_readAsSaved = false; // the settings file held the choice
    QUndoStack *m_undo = nullptr;
    // While a mouse button is down on a slider: the state before, so that
    // the whole gesture is one step.
    std::optional<SchemeModel::State> m_gestureStart;
    // The slider whose key press is being handled, and the one whose run of
    // key presses the last step holds.
    const QObject *m_keySlider = nullptr;
    const QObject *m_keyRun = nullptr;
    // Made on first use.
    QPointer<ScreenPicker> m_picker;
    QPointer<Notice> m_notice;
    QPointer<EnterColorBox> m_enterBox;
    // A run of picks for the whole scheme, and what it has still to ask the
    // portal for.
    bool m_pickingScheme = false;
    std::vector<SchemeProp> m_portalSteps;
    QPointer<QWidget> FormSplash;
    QPointer<QWidget> HelpForm;
    QPointer<QWidget> AboutBox;
};

template<class Change>
void TColor_Scan::record(const QString &what, Change &&change, const QObject *run, bool schemeOnly)
{
    const SchemeModel::State before = m_model->state();
    // What an error left applied is a step too.
    const auto step = qScopeGuard([&] { pushStep(what, before, run, schemeOnly); });
    const SchemeModel::Change reported(*m_model);
    std::forward<Change>(change)();
}

} // namespace huedora
