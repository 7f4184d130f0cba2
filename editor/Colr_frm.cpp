#include "Colr_frm.h"

#include "ContrastWindow.h"
#include "CustomColors.h"
#include "LegacyFonts.h"
#include "QtDesktop.h"
#include "WidgetColors.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace huedora;

namespace {

void showInFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TColor_Scan::TColor_Scan(std::unique_ptr<Desktop> desktopToUse, QWidget *parent)
    : QMainWindow(parent),
      desktop(desktopToUse ? std::move(desktopToUse) : std::make_unique<QtDesktop>()),
      CustomColorList(huedora::DesignColorList())
{
    setupUi(this);
    // Fixed border, system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ClientArea->setFixedSize(412, 320);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    applyDesignLook();
    // The menus' separators by the names the rest of the form uses.
    for (QMenu *menu : {FileMnu, Edit1}) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                item->setObjectName(menu == FileMnu ? QStringLiteral("N2") : QStringLiteral("N1"));
        }
    }

    // The hand-over from the splash, counted from the window's creation.
    TmrSplash = new QTimer(this);
    TmrSplash->setObjectName(QStringLiteral("TmrSplash"));
    TmrSplash->setInterval(5000);
    TmrSplash->setSingleShot(true);

    connectHandlers();
    Guarded(*desktop, this, [this] { FormCreate(); });
    TmrSplash->start();
}

TColor_Scan::~TColor_Scan() = default;

void TColor_Scan::setWindows(QWidget *splash, QWidget *help, QWidget *about)
{
    FormSplash = splash;
    HelpForm = help;
    AboutBox = about;
}

// Fonts and colours the form description cannot give in pixels.
void TColor_Scan::applyDesignLook()
{
    setFont(SystemFont(13));
    for (QLabel *label : {LabelRedSlide, LabelGreenSlide, LabelBlueSlide})
        label->setFont(SystemFont(13, true));
    SetWidgetColor(LabelRedSlide, QPalette::WindowText, 0x0000FF);
    SetWidgetColor(LabelGreenSlide, QPalette::WindowText, 0x00FF00);
    SetWidgetColor(LabelBlueSlide, QPalette::WindowText, 0xFF0000);

    RBBGColor->setFont(SystemFont(11, true));
    SetWidgetColor(RBBGColor, QPalette::WindowText, 0);

    SetWidgetColor(ColorPanel, QPalette::Window, 0);
    LblText->setFont(SystemFont(13, true));
    QFont underlined = SystemFont(13, true);
    underlined.setUnderline(true);
    LblLink->setFont(underlined);
    LblVLink->setFont(underlined);
    SetWidgetColor(LblText, QPalette::WindowText, 0xFFFFFF);
    SetWidgetColor(LblLink, QPalette::WindowText, 0x808000);
    SetWidgetColor(LblVLink, QPalette::WindowText, 0xFFFF00);
    for (QLabel *sample : {LblText, LblLink, LblVLink}) {
        sample->setAutoFillBackground(true);
        SetWidgetColor(sample, QPalette::Window, 0);
        // The tile has room: let a wider font's sample line grow.
        sample->resize(std::max(sample->width(), sample->sizeHint().width()), sample->height());
    }

    for (QLabel *label :
        {BGLbl, LblBGSum, TextLbl, LblTextSum, LinkLbl, LblLinkSum, VLinkLbl, LblVlinkSum}) {
        label->setFont(SansFont(11, true));
        SetWidgetColor(label, QPalette::WindowText, 0);
    }
    // Screen readers read the hints as descriptions.
    for (QWidget *control : ClientArea->findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
    }
    for (QLabel *label : {LabelRedSlide, LabelGreenSlide, LabelBlueSlide, HexLbl, DecLbl, BGLbl,
             LblBGSum, TextLbl, LblTextSum, LinkLbl, LblLinkSum, VLinkLbl, LblVlinkSum})
        FitFontToWidth(label);
}

void TColor_Scan::connectHandlers()
{
    connect(TmrSplash, &QTimer::timeout, this, guard(&TColor_Scan::TmrSplashTimer));
    connect(ExitMnu, &QAction::triggered, this, guard(&TColor_Scan::ExitMnuClick));
    connect(SBQuit, &QToolButton::clicked, this, guard(&TColor_Scan::SBQuitClick));
    connect(SBHelp, &QToolButton::clicked, this, guard(&TColor_Scan::SBHelpClick));
    connect(HlpUsage, &QAction::triggered, this, guard(&TColor_Scan::HlpUsageClick));
    connect(HlpAbout, &QAction::triggered, this, guard(&TColor_Scan::HlpAboutClick));

    connect(RBBGColor, &QRadioButton::clicked, this, guard(&TColor_Scan::RBBGColorClick));
    connect(RBText, &QRadioButton::clicked, this, guard(&TColor_Scan::RBTextClick));
    connect(RBLink, &QRadioButton::clicked, this, guard(&TColor_Scan::RBLinkClick));
    connect(RBVlink, &QRadioButton::clicked, this, guard(&TColor_Scan::RBVlinkClick));
    // Every user move of a slider; positions set from code are blocked.
    connect(ScrollRed, &QScrollBar::valueChanged, this, guard(&TColor_Scan::ScrollRedScroll));
    connect(ScrollGreen, &QScrollBar::valueChanged, this, guard(&TColor_Scan::ScrollGreenScroll));
    connect(ScrollBlue, &QScrollBar::valueChanged, this, guard(&TColor_Scan::ScrollBlueScroll));

    connect(SBCopy, &QToolButton::clicked, this, guard(&TColor_Scan::SBCopyClick));
    connect(CopyScheme1, &QAction::triggered, this, guard(&TColor_Scan::SBCopyClick));
    connect(CopyCSS1, &QAction::triggered, this, guard(&TColor_Scan::CopyCSSClick));
    connect(SBPaste, &QToolButton::clicked, this, guard(&TColor_Scan::SBPasteClick));
    connect(PasteScheme1, &QAction::triggered, this, guard(&TColor_Scan::SBPasteClick));
    connect(CopyBackground1, &QAction::triggered, this, guard(&TColor_Scan::BGLblDblClick));
    connect(CopyText1, &QAction::triggered, this, guard(&TColor_Scan::TextLblDblClick));
    connect(CopyLink1, &QAction::triggered, this, guard(&TColor_Scan::LinkLblDblClick));
    connect(CopyVLink1, &QAction::triggered, this, guard(&TColor_Scan::VLinkLblDblClick));

    connect(CheckContrast1, &QAction::triggered, this, guard(&TColor_Scan::CheckContrastClick));
    connect(SBColor, &QToolButton::clicked, this, guard(&TColor_Scan::ColorPanelClick));
    connect(CustomColor1, &QAction::triggered, this, guard(&TColor_Scan::ColorPanelClick));
    connect(NewMnu, &QAction::triggered, this, guard(&TColor_Scan::NewMnuClick));
    connect(OpenMnu, &QAction::triggered, this, guard(&TColor_Scan::OpenMnuClick));
    connect(SaveMnu, &QAction::triggered, this, guard(&TColor_Scan::SaveMnuClick));
    connect(SaveAsMnu, &QAction::triggered, this, guard(&TColor_Scan::SaveAsMnuClick));

    // The options' handlers flip their check marks themselves: undo the
    // flip Qt makes on a checkable item before it reports the trigger.
    const std::pair<QAction *, void (TColor_Scan::*)()> options[] = {
        {ToolBarMnu, &TColor_Scan::ToolBarMnuClick}, {HlpHints, &TColor_Scan::HlpHintsClick},
        {SaveSettings, &TColor_Scan::SaveSettingsClick}};
    for (const auto &[item, handler] : options) {
        connect(
            item, &QAction::triggered, this, [this, item = item, handler = handler](bool checked) {
                item->setChecked(!checked);
                guard(handler)();
            });
    }
    // Double-clicks on the value strip and hint balloons (eventFilter); the
    // strip's labels are among the controls with hints.
    for (QWidget *control : hintControls())
        control->installEventFilter(this);
}

void TColor_Scan::closeEvent(QCloseEvent *event)
{
    Guarded(*desktop, this, [this] { FormClose(); });
    event->accept();
}

void TColor_Scan::TmrSplashTimer()
{
    if (FormSplash)
        FormSplash->hide();
    showInFront(this);
    TmrSplash->stop();
}

void TColor_Scan::ExitMnuClick()
{
    close();
}

void TColor_Scan::SBQuitClick()
{
    close();
}

void TColor_Scan::SBHelpClick()
{
    showInFront(HelpForm);
}

void TColor_Scan::HlpUsageClick()
{
    showInFront(HelpForm);
}

void TColor_Scan::HlpAboutClick()
{
    showInFront(AboutBox);
}

bool TColor_Scan::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            const std::pair<const QLabel *, void (TColor_Scan::*)()> copies[] = {
                {BGLbl, &TColor_Scan::BGLblDblClick}, {LblBGSum, &TColor_Scan::BGLblDblClick},
                {TextLbl, &TColor_Scan::TextLblDblClick},
                {LblTextSum, &TColor_Scan::TextLblDblClick},
                {LinkLbl, &TColor_Scan::LinkLblDblClick},
                {LblLinkSum, &TColor_Scan::LinkLblDblClick},
                {VLinkLbl, &TColor_Scan::VLinkLblDblClick},
                {LblVlinkSum, &TColor_Scan::VLinkLblDblClick}};
            for (const auto &[label, handler] : copies) {
                if (watched == label) {
                    guard(handler)();
                    return true;
                }
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click on the preview tile, its sample lines included.
        if (watched == ColorPanel &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            ColorPanel->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            guard (&TColor_Scan::ColorPanelClick)();
            return true;
        }
        break;
    case QEvent::ToolTip:
        // A control's balloon shows only while hint balloons are on.
        if (!HlpHints->isChecked() && hintControls().contains(static_cast<QWidget *>(watched)))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TColor_Scan::CheckContrastClick()
{
    if (!contrastWindow) {
        contrastWindow = new ContrastWindow(this);
        contrastWindow->adjustSize();
        // Beside the main window, on the right where there is room, else on
        // the left; always on the screen.
        const QRect frame = frameGeometry();
        const QRect area = screen() ? screen()->availableGeometry() : frame;
        const QSize size = contrastWindow->size();
        int x = frame.right() + 8;
        if (x + size.width() > area.right())
            x = frame.left() - 8 - size.width();
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
        const int y = std::clamp(
            frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
        contrastWindow->move(x, y);
    }
    showInFront(contrastWindow);
}
