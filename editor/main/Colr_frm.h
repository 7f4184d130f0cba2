#pragma once

#include "core/notation.h"
#include "core/scheme.h"
#include "core/words.h"
#include "editor/scheme/SchemeEditor.h"
#include "editor/scheme/SchemeModel.h"
#include "widgets/platform/Desktop.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace Ui {
class TColor_Scan;
}

namespace huedora {

class ContrastWindow;
class CustomColorFiles;
class EnterColorBox;
class Notice;
class OptionsModel;
class PickSession;
class SampleLine;
class SliderTracks;
class SpaceSliders;
class ValueBox;
class WindowSettings;

// The editing window: the view of the scheme and of the options, and the
// wiring of its controls to the parts that do the work. The scheme and its
// undo live in the SchemeEditor, the options in the OptionsModel, the
// settings file's keys in WindowSettings, the File menu's colour files in
// CustomColorFiles, picking in the PickSession. The value strip, the preview
// tile and its sample lines (as the chosen simulation sees them), the
// sliders and their boxes, the menus' check marks are views of the models.
class TColor_Scan : public QMainWindow {
    Q_OBJECT

public:
    // Without a desktop the real one is used; tests pass a fake. Core's
    // sentences are built in the words given.
    explicit TColor_Scan(std::unique_ptr<Desktop> desktop = nullptr,
        const Words &words = EnglishWords, QWidget *parent = nullptr);
    ~TColor_Scan() override;

    // The application's other windows: the splash is closed when this
    // window closes, which ends the program; help and About are shown
    // from the menu. A click or a key on the splash hands over to this
    // window at once; one it had before this was built (splashClicked)
    // does so now.
    void setWindows(QWidget *splash, QWidget *help, QWidget *about, bool splashClicked = false);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls that show one property of the scheme.
    struct PropertyView {
        SchemeProp prop;
        QRadioButton *radio;
        QLabel *caption; // in the value strip
        QLabel *valueLabel;
        SampleLine *sample; // on the preview tile; none for the background
    };
    // The controls of one slider.
    struct ChannelView {
        SchemeEditor::Channel channel;
        QScrollBar *slider;
        QLineEdit *hexBox;
        QLineEdit *decBox;
        QLabel *caption;
    };

    void FormCreate();
    void FormClose();
    void TmrSplashTimer();
    void ExitMnuClick();
    void SBHelpClick();
    void HlpAboutClick();

    void SBCopyClick();
    void copyAsCss();
    // The selected property's colour in a notation, at once.
    void copyColorAs(Notation notation);
    void copyProperty(SchemeProp prop);
    void SBPasteClick();
    // A text pasted as Paste Scheme reads the clipboard: a scheme, else one
    // colour into the selected property, else the notice that it holds
    // none.
    void pasteText(const QString &text);
    void ColorPanelClick();
    void ToolBarMnuClick();
    void HlpHintsClick();
    void SaveSettingsClick();
    // Shows or hides the tool bar as the options say, moving the rest of the
    // window with it.
    void SwitchToolBar();

    void setUpMenus();
    void setUpUndo();
    void setUpSimulate();
    void setUpRead();
    void setUpSliders();
    void setUpCopyAs();
    void setUpPicking();
    void connectEditing();
    void connectOptions();
    void setUpKeyboard();
    void nameSliders();
    void enterColor();
    // A notice; a lasting one holds until the picking goes quiet.
    void say(const QString &text, bool lasting = false);
    void showVision();
    void showContrast();
    void makeContrastWindow();
    void fixAll();
    void openBeside(QWidget *window, QWidget *anchor = nullptr);
    // F1 in the contrast window: the help on its page, beside it.
    void showContrastHelp();
    void placeWindow(QPoint frame);

    // The views of the model: what a change touched is shown again.
    void showModel(SchemeModel::Parts parts);
    void showValueTexts();
    void showWorking();
    void showSelection();
    // The preview and the sample lines' accessible names, as the chosen
    // simulation sees the scheme.
    void showPreview();
    // The value strip's hints name each property's colour.
    void showColorNames();
    // The sliders in the space the options choose.
    void showSpace();
    // The tracks, and the descriptions that say where the scheme passes.
    void showTracks();

    // A slider's notification: its position is the new working value.
    void sliderMoved(const ChannelView &channel);
    bool sliderEvent(const ChannelView &channel, QEvent *event);
    TColor slidersColor() const;
    // The controls whose hint balloons the option turns on and off.
    QList<QWidget *> hintControls() const;

    std::unique_ptr<Ui::TColor_Scan> m_ui;
    std::unique_ptr<Desktop> m_desktop;
    Words m_words;
    SchemeEditor *m_editor;
    OptionsModel *m_options;
    std::unique_ptr<WindowSettings> m_settings;
    CustomColorFiles *m_colorFiles = nullptr;
    PickSession *m_picking = nullptr;
    std::array<PropertyView, 4> m_properties {};
    std::array<ChannelView, 3> m_channels {};
    std::array<ValueBox *, 3> m_decValues {};
    SpaceSliders *m_spaceSliders = nullptr;
    SliderTracks *m_tracks = nullptr;
    // The last action each slider took and the position it took it to, for
    // the move it makes next.
    std::array<std::pair<int, int>, 3> m_sliderActions {};
    // The value strip's hints as the design gives them, caption by caption
    // and value by value.
    std::array<QString, 8> m_stripHints;
    QTimer *TmrSplash = nullptr;
    // Where the settings put the window's frame, if they held a position.
    std::optional<QPoint> m_placedFrame;
    // The slider whose key press or wheel turn is being handled.
    const QScrollBar *m_keySlider = nullptr;
    // Made on first use.
    QPointer<ContrastWindow> m_contrastWindow;
    QPointer<Notice> m_notice;
    QPointer<EnterColorBox> m_enterBox;
    QPointer<QWidget> FormSplash;
    QPointer<QWidget> HelpForm;
    QPointer<QWidget> AboutBox;
};

} // namespace huedora
