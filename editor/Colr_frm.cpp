#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/Guard.h"

#include "editor/ContrastWindow.h"
#include "editor/ScreenPicker.h"
#include "storage/CustomColors.h"
#include "widgets/FormScale.h"
#include "widgets/HelpPages.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/QtDesktop.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace huedora {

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
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TColor_Scan>()),
      m_desktop(desktopToUse ? std::move(desktopToUse) : std::make_unique<QtDesktop>()),
      m_model(new SchemeModel(this)), m_customColors(DesignColorList())
{
    m_ui->setupUi(this);
    SetErrorDesktop(m_desktop.get());
    // Fixed border, system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_ui->ClientArea->setFixedSize(412, 320);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    applyDesignLook();
    layout()->activate();
    // Labels show value texts from the clipboard and the settings file:
    // plain text, whatever they hold.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    setUpKeyboard();
    // The menus' separators by the names the rest of the form uses.
    for (QMenu *menu : {m_ui->FileMnu, m_ui->Edit1}) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                item->setObjectName(
                    menu == m_ui->FileMnu ? QStringLiteral("N2") : QStringLiteral("N1"));
        }
    }

    // The hand-over from the splash, counted from the window's creation.
    TmrSplash = new QTimer(this);
    TmrSplash->setObjectName(QStringLiteral("TmrSplash"));
    TmrSplash->setInterval(5000);
    TmrSplash->setSingleShot(true);

    setUpUndo();
    setUpSimulate();
    setUpRead();
    setUpPicking();
    // Every view shows the model as it starts, and follows it from here.
    showModel(
        SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Selection | SchemeModel::Working);
    connect(m_model, &SchemeModel::changed, this,
        [this](SchemeModel::Parts parts) { Guarded(this, [&] { showModel(parts); }); });
    connectHandlers();
    Guarded(this, [this] { FormCreate(); });
    TmrSplash->start();
}

TColor_Scan::~TColor_Scan()
{
    // The undo stack goes with the other children, after this window is no
    // longer one: it must not report to it then.
    m_undo->disconnect(this);
    // A pick still running gives the keyboard and the pointer back while the
    // desktop that grabbed them is still there.
    delete m_picker;
    UnsetErrorDesktop(m_desktop.get());
}

void TColor_Scan::setWindows(QWidget *splash, QWidget *help, QWidget *about)
{
    FormSplash = splash;
    HelpForm = help;
    AboutBox = about;
    // A click or a key on the splash hands over at once (eventFilter).
    if (FormSplash)
        FormSplash->installEventFilter(this);
}

// Fonts and colours the form description cannot give in pixels, and the
// form at the desktop font's scale.
void TColor_Scan::applyDesignLook()
{
    setFont(SystemFont(13));
    for (QLabel *label : {m_ui->LabelRedSlide, m_ui->LabelGreenSlide, m_ui->LabelBlueSlide})
        label->setFont(SystemFont(13, true));
    m_ui->RBBGColor->setFont(SystemFont(11, true));
    m_ui->LblText->setFont(SystemFont(13, true));
    QFont underlined = SystemFont(13, true);
    underlined.setUnderline(true);
    m_ui->LblLink->setFont(underlined);
    m_ui->LblVLink->setFont(underlined);
    for (QLabel *label : {m_ui->BGLbl, m_ui->LblBGSum, m_ui->TextLbl, m_ui->LblTextSum,
             m_ui->LinkLbl, m_ui->LblLinkSum, m_ui->VLinkLbl, m_ui->LblVlinkSum})
        label->setFont(SansFont(11, true));
    ScaleForm(this, DesignScale());

    // The design's text colours, each kept readable on the desktop's palette.
    SetReadableTextColor(m_ui->LabelRedSlide, 0x0000FF);
    SetReadableTextColor(m_ui->LabelGreenSlide, 0x00FF00);
    SetReadableTextColor(m_ui->LabelBlueSlide, 0xFF0000);
    SetReadableTextColor(m_ui->RBBGColor, 0);
    for (QLabel *label : {m_ui->BGLbl, m_ui->LblBGSum, m_ui->TextLbl, m_ui->LblTextSum,
             m_ui->LinkLbl, m_ui->LblLinkSum, m_ui->VLinkLbl, m_ui->LblVlinkSum})
        SetReadableTextColor(label, 0);

    // The preview shows the scheme's colours as they are, whatever the palette.
    SetWidgetColor(m_ui->ColorPanel, QPalette::Window, 0);
    SetWidgetColor(m_ui->LblText, QPalette::WindowText, 0xFFFFFF);
    SetWidgetColor(m_ui->LblLink, QPalette::WindowText, 0x808000);
    SetWidgetColor(m_ui->LblVLink, QPalette::WindowText, 0xFFFF00);
    for (QLabel *sample : {m_ui->LblText, m_ui->LblLink, m_ui->LblVLink}) {
        sample->setAutoFillBackground(true);
        SetWidgetColor(sample, QPalette::Window, 0);
        // The tile has room: let a wider font's sample line grow.
        sample->resize(std::max(sample->width(), sample->sizeHint().width()), sample->height());
    }

    setUpAccessibility();
    // A translated caption longer than the design's ("Rouge") takes the
    // room to the left of its slider, up to the window's edge, before its
    // font is made smaller; the design's own captions keep their places,
    // which scale with the font.
    const std::pair<QLabel *, const char *> captions[] = {{m_ui->LabelRedSlide, "Red"},
        {m_ui->LabelGreenSlide, "Green"}, {m_ui->LabelBlueSlide, "Blue"}};
    for (const auto &[label, design] : captions) {
        const QRect place = label->geometry();
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) +
            2 * label->margin() + label->fontMetrics().averageCharWidth() / 2;
        if (label->text() != QLatin1String(design) && needed > place.width())
            label->setGeometry(QRect(
                QPoint(std::max(2, place.right() + 1 - needed), place.top()), place.bottomRight()));
    }
    for (QLabel *label : {m_ui->LabelRedSlide, m_ui->LabelGreenSlide, m_ui->LabelBlueSlide,
             m_ui->HexLbl, m_ui->DecLbl, m_ui->BGLbl, m_ui->TextLbl, m_ui->LinkLbl, m_ui->VLinkLbl})
        FitFontToWidth(label);
    ShareSmallestSize({m_ui->HexLbl, m_ui->DecLbl});
    fitValueStrip();
}

void TColor_Scan::changeEvent(QEvent *event)
{
    // A new desktop palette: the design's colours are made readable on it.
    if (event->type() == QEvent::PaletteChange)
        Guarded(this, [this] { RefreshReadableTextColors(this); });
    QMainWindow::changeEvent(event);
}

// The radio buttons and the sliders: the editing of the selected property.
void TColor_Scan::connectEditing()
{
    // Selecting a property rebuilds its value text: a step when that changes it.
    for (const SchemeProp prop : SchemeProps) {
        const PropertyControls control = controls(prop);
        ConnectGuarded(control.radio, &QRadioButton::clicked, this, [this, control] {
            record(
                tr("Select Property"), [&] { (this->*control.select)(); }, nullptr, true);
        });
    }
    // Every user move of a slider; positions set from code are blocked.
    ConnectGuarded(m_ui->ScrollRed, &QScrollBar::valueChanged, this, &TColor_Scan::ScrollRedScroll);
    ConnectGuarded(
        m_ui->ScrollGreen, &QScrollBar::valueChanged, this, &TColor_Scan::ScrollGreenScroll);
    ConnectGuarded(
        m_ui->ScrollBlue, &QScrollBar::valueChanged, this, &TColor_Scan::ScrollBlueScroll);
}

void TColor_Scan::connectHandlers()
{
    ConnectGuarded(TmrSplash, &QTimer::timeout, this, &TColor_Scan::TmrSplashTimer);
    ConnectGuarded(m_ui->ExitMnu, &QAction::triggered, this, &TColor_Scan::ExitMnuClick);
    ConnectGuarded(m_ui->SBQuit, &QToolButton::clicked, this, &TColor_Scan::SBQuitClick);
    ConnectGuarded(m_ui->SBHelp, &QToolButton::clicked, this, &TColor_Scan::SBHelpClick);
    ConnectGuarded(m_ui->HlpUsage, &QAction::triggered, this, &TColor_Scan::HlpUsageClick);
    ConnectGuarded(m_ui->HlpAbout, &QAction::triggered, this, &TColor_Scan::HlpAboutClick);

    connectEditing();

    ConnectGuarded(m_ui->SBCopy, &QToolButton::clicked, this, &TColor_Scan::SBCopyClick);
    ConnectGuarded(m_ui->CopyScheme1, &QAction::triggered, this, &TColor_Scan::SBCopyClick);
    ConnectGuarded(m_ui->copyCssAction, &QAction::triggered, this, &TColor_Scan::copyAsCss);
    ConnectGuarded(m_ui->SBPaste, &QToolButton::clicked, this, &TColor_Scan::SBPasteClick);
    ConnectGuarded(m_ui->PasteScheme1, &QAction::triggered, this, &TColor_Scan::SBPasteClick);
    ConnectGuarded(m_ui->CopyBackground1, &QAction::triggered, this, &TColor_Scan::BGLblDblClick);
    ConnectGuarded(m_ui->CopyText1, &QAction::triggered, this, &TColor_Scan::TextLblDblClick);
    ConnectGuarded(m_ui->CopyLink1, &QAction::triggered, this, &TColor_Scan::LinkLblDblClick);
    ConnectGuarded(m_ui->CopyVLink1, &QAction::triggered, this, &TColor_Scan::VLinkLblDblClick);

    ConnectGuarded(
        m_ui->checkContrastAction, &QAction::triggered, this, &TColor_Scan::showContrast);

    ConnectGuarded(m_ui->SBColor, &QToolButton::clicked, this, &TColor_Scan::ColorPanelClick);
    ConnectGuarded(m_ui->CustomColor1, &QAction::triggered, this, &TColor_Scan::ColorPanelClick);
    ConnectGuarded(m_ui->NewMnu, &QAction::triggered, this, &TColor_Scan::NewMnuClick);
    ConnectGuarded(m_ui->OpenMnu, &QAction::triggered, this, &TColor_Scan::OpenMnuClick);
    ConnectGuarded(m_ui->SaveMnu, &QAction::triggered, this, &TColor_Scan::SaveMnuClick);
    ConnectGuarded(m_ui->SaveAsMnu, &QAction::triggered, this, &TColor_Scan::SaveAsMnuClick);

    // The options' handlers flip their check marks themselves: undo the
    // flip Qt makes on a checkable item before it reports the trigger.
    const std::pair<QAction *, void (TColor_Scan::*)()> options[] = {
        {m_ui->ToolBarMnu, &TColor_Scan::ToolBarMnuClick},
        {m_ui->HlpHints, &TColor_Scan::HlpHintsClick},
        {m_ui->SaveSettings, &TColor_Scan::SaveSettingsClick}};
    for (const auto &[item, handler] : options) {
        ConnectGuarded(item, &QAction::triggered, this, [this, item = item, handler = handler] {
            item->setChecked(!item->isChecked());
            (this->*handler)();
        });
    }
    // Double-clicks on the value strip and hint balloons (eventFilter); the
    // strip's labels are among the controls with hints.
    for (QWidget *control : hintControls())
        control->installEventFilter(this);
}

void TColor_Scan::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TColor_Scan::TmrSplashTimer()
{
    if (FormSplash)
        FormSplash->hide();
    // By now Qt has the window manager's answer about the frame, which may
    // also have moved the unmapped window: place the frame again as it maps.
    const bool place = m_placedFrame && !isVisible();
    if (place)
        move(*m_placedFrame);
    showInFront(this);
    // A window manager may still place a window as it likes (some take a
    // position at 0,0 for none): once it has, put the frame back where it
    // was saved.
    if (place) {
        QTimer::singleShot(200, this, [this] {
            Guarded(this, [this] {
                if (isVisible() && pos() != *m_placedFrame)
                    move(*m_placedFrame);
            });
        });
    }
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
    openBeside(HelpForm);
}

void TColor_Scan::HlpUsageClick()
{
    openBeside(HelpForm);
}

void TColor_Scan::HlpAboutClick()
{
    showInFront(AboutBox);
}

bool TColor_Scan::eventFilter(QObject *watched, QEvent *event)
{
    for (QScrollBar *slider : {m_ui->ScrollRed, m_ui->ScrollGreen, m_ui->ScrollBlue}) {
        if (watched == slider) {
            bool handled = false;
            Guarded(this, [&] { handled = sliderEvent(slider, event); });
            if (handled)
                return true;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (watched == FormSplash && TmrSplash->isActive()) {
            Guarded(this, [this] { TmrSplashTimer(); });
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            const std::pair<const QLabel *, void (TColor_Scan::*)()> copies[] = {
                {m_ui->BGLbl, &TColor_Scan::BGLblDblClick},
                {m_ui->LblBGSum, &TColor_Scan::BGLblDblClick},
                {m_ui->TextLbl, &TColor_Scan::TextLblDblClick},
                {m_ui->LblTextSum, &TColor_Scan::TextLblDblClick},
                {m_ui->LinkLbl, &TColor_Scan::LinkLblDblClick},
                {m_ui->LblLinkSum, &TColor_Scan::LinkLblDblClick},
                {m_ui->VLinkLbl, &TColor_Scan::VLinkLblDblClick},
                {m_ui->LblVlinkSum, &TColor_Scan::VLinkLblDblClick}};
            for (const auto &[label, handler] : copies) {
                if (watched == label) {
                    Guarded(this, [this, handler = handler] { (this->*handler)(); });
                    return true;
                }
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click on the preview tile, its sample lines included.
        if (watched == m_ui->ColorPanel &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            m_ui->ColorPanel->rect().contains(
                static_cast<QMouseEvent *>(event)->position().toPoint())) {
            Guarded(this, [this] { ColorPanelClick(); });
            return true;
        }
        break;
    case QEvent::ToolTip:
        // A control's balloon shows only while hint balloons are on.
        if (!m_ui->HlpHints->isChecked() &&
            hintControls().contains(static_cast<QWidget *>(watched)))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TColor_Scan::showContrast()
{
    if (!m_contrastWindow)
        makeContrastWindow();
    openBeside(m_contrastWindow);
}

// The contrast window applies its fixes here, and takes this window's
// commands for the scheme and the help with their keys.
void TColor_Scan::makeContrastWindow()
{
    m_contrastWindow = new ContrastWindow(*m_model, m_vision, this);
    m_contrastWindow->setLinksUnderlined(m_linksUnderlined);
    connect(m_contrastWindow, &ContrastWindow::schemeChosen, this,
        [this](const SchemeColors &scheme, const QString &what, bool changedTextsOnly) {
            Guarded(this, [&] { applyScheme(scheme, what, changedTextsOnly); });
        });
    connect(m_contrastWindow, &ContrastWindow::linksUnderlinedChanged, this,
        [this](bool underlined) { m_linksUnderlined = underlined; });
    m_contrastWindow->addActions({findChild<QAction *>(QStringLiteral("UndoAction")),
        findChild<QAction *>(QStringLiteral("RedoAction")), m_ui->CopyScheme1, m_ui->PasteScheme1});
    // Its F1 opens the help where it tells of the contrast window.
    auto *help = new QAction(m_contrastWindow);
    help->setObjectName(QStringLiteral("ContrastHelpAction"));
    help->setShortcuts(m_ui->HlpUsage->shortcuts());
    m_contrastWindow->addAction(help);
    ConnectGuarded(help, &QAction::triggered, this, &TColor_Scan::showContrastHelp);
    // Beside this window where there is room, as wide as the room allows
    // down to its narrowest; where neither side has room but the screen is
    // wide enough for both (800 x 600), this window moves to the screen's
    // left edge to make it; where it is not, clear of the menu bar. Never
    // larger than the screen.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (area.isValid()) {
        QRect frame = frameGeometry();
        const QSize border = frame.size() - size();
        const int gap = 8;
        const auto roomBeside = [&] {
            return std::max(frame.left() - area.left(), area.right() - frame.right()) - gap -
                border.width();
        };
        if (roomBeside() < m_contrastWindow->minimumWidth() &&
            area.width() - frame.width() - gap - border.width() >=
                m_contrastWindow->minimumWidth() &&
            area.contains(frame)) {
            move(pos() + QPoint(area.left() - frame.left(), 0));
            frame = frameGeometry();
        }
        const int room = roomBeside();
        int wide = area.width() - border.width();
        int high = area.height() - border.height();
        if (room >= m_contrastWindow->minimumWidth()) {
            wide = room;
        } else {
            const QRect menu(m_ui->MainMenu->mapToGlobal(QPoint(0, 0)), m_ui->MainMenu->size());
            high = std::max(area.bottom() - menu.bottom(), menu.top() - area.top()) - gap -
                border.height();
        }
        m_contrastWindow->resize(m_contrastWindow->sizeWithin(wide, high));
    }
}

// Fix all says what it did in the contrast window, at the level chosen there.
void TColor_Scan::fixAll()
{
    showContrast();
    m_contrastWindow->fixAll();
}

void TColor_Scan::showContrastHelp()
{
    openBeside(HelpForm, m_contrastWindow);
    if (auto *pages = dynamic_cast<HelpPages *>(HelpForm.data()))
        pages->showTopic(HelpPages::Topic::Contrast);
}

// Shows a window; one that opens is placed beside this one, or beside the
// anchor given, where the desktop has room, and never over this one's menu
// bar.
void TColor_Scan::openBeside(QWidget *window, QWidget *anchor)
{
    if (!window)
        return;
    if (!anchor)
        anchor = this;
    if (!window->isVisible()) {
        const QRect frame = anchor->frameGeometry();
        // Before it first shows, a window's frame is taken to be as thick
        // as this one's.
        const QSize border = window->testAttribute(Qt::WA_WState_Created)
            ? window->frameGeometry().size() - window->size()
            : frameGeometry().size() - size();
        const QRect menu(m_ui->MainMenu->mapToGlobal(QPoint(0, 0)), m_ui->MainMenu->size());
        const QRect area = screen() ? screen()->availableGeometry() : frame;
        window->move(PlaceBeside(window->size() + border, frame, menu, area));
    }
    showInFront(window);
}

} // namespace huedora
