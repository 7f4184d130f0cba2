#pragma once

#include "Desktop.h"
#include "colour.h"
#include "contrast.h"
#include "scheme.h"

#include <QMainWindow>
#include <QPointer>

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

namespace Ui {
class TColor_Scan;
}

namespace huedora {

class ContrastWindow;

// The editing window. The scheme lives in its controls: the four value
// labels hold the value texts, the preview tile and its sample lines the
// colours, the sliders and boxes the property being edited.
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

    // The four colours the preview shows, and an edit of one of them as if
    // made with the sliders: value label, preview, and the sliders when the
    // property is the one selected.
    SchemeColours schemeColours() const;
    void setSchemeColour(SchemeProp prop, TColor color);

Q_SIGNALS:
    // A colour of the scheme changed, by any road.
    void schemeChanged();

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
    // Applies a scheme text (upper-case, as the paste makes it) to the
    // window, property by property; a value that does not convert stops it
    // with the conversion error, keeping what earlier properties received.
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
    void showContrast();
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
    QPointer<QWidget> FormSplash;
    QPointer<QWidget> HelpForm;
    QPointer<QWidget> AboutBox;
};

} // namespace huedora
