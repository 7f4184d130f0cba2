#pragma once

#include "Desktop.h"
#include "Guard.h"
#include "colour.h"
#include "contrast.h"
#include "scheme.h"
#include "ui_Colr_frm.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class ContrastWindow;
class QTimer;

// The editing window. The scheme lives in its controls: the four value
// labels hold the value texts, the preview tile and its sample lines the
// colours, the sliders and boxes the property being edited.
class TColor_Scan : public QMainWindow, private Ui::TColor_Scan {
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
    void CopyCSSClick();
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
    void NewMnuClick();
    void OpenMnuClick();
    void SaveMnuClick();
    void SaveAsMnuClick();
    void CheckContrastClick();
    // The four colours the preview shows, and an edit of one of them as if
    // made with the sliders: value label, preview, and the sliders when the
    // property is the one selected.
    huedora::SchemeColours schemeColours() const;
    void setSchemeColour(huedora::SchemeProp prop, huedora::TColor color);

    // The custom colour list the colour dialog's sixteen slots are kept in.
    const QStringList &customColors() const { return CustomColorList; }

Q_SIGNALS:
    // A colour of the scheme changed, by any road.
    void schemeChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls that hold one property of the scheme.
    struct PropertyControls {
        QLabel *valueLabel;
        QRadioButton *radio;
        void (TColor_Scan::*select)();
    };
    PropertyControls controls(huedora::SchemeProp prop);
    std::array<std::string, 4> valueTexts() const;
    void setPropertyColor(huedora::SchemeProp prop, huedora::TColor color);
    void copyProperty(huedora::SchemeProp prop);
    // The controls whose hint balloons the option turns on and off.
    QList<QWidget *> hintControls() const;
    void placeWindow(int x, int y);
    void saveCustomColorsAs();

    // A handler as a slot: what it throws goes to the error box.
    template<class Handler>
    auto guard(Handler handler)
    {
        return
            [this, handler] { Guarded(*desktop, this, [this, handler] { (this->*handler)(); }); };
    }
    void applyDesignLook();
    void connectHandlers();
    void selectProperty(char letter, huedora::TColor color, QLabel *valueLabel);
    void loadSliders(huedora::TColor color);
    void scrolled(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox);
    void applySlidersToActiveProp();
    huedora::TColor slidersColor() const;

    std::unique_ptr<Desktop> desktop;
    QTimer *TmrSplash = nullptr;
    char ActiveProp = 'B';
    // What the settings held at the start, written back at the close when
    // the settings are not to be saved.
    std::array<QString, 4> InitColors;
    int InitX = 0;
    int InitY = 0;
    bool InitPlaced = false;
    bool InitHints = true;
    QStringList CustomColorList;
    // The file last opened, which "Save" writes without asking, and the
    // name the save dialog proposes.
    QString CurrentFile;
    QString LastSaveName;
    // Made on first use.
    QPointer<ContrastWindow> contrastWindow;
    QPointer<QWidget> FormSplash;
    QPointer<QWidget> HelpForm;
    QPointer<QWidget> AboutBox;
};
