#include "Colr_frm.h"

#include "Guard.h"
#include "LegacyFonts.h"
#include "QtDesktop.h"
#include "WidgetColors.h"

#include <QCloseEvent>
#include <QLayout>
#include <QTimer>

#include <algorithm>

using namespace huedora;

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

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
      desktop(desktopToUse ? std::move(desktopToUse) : std::make_unique<QtDesktop>())
{
    setupUi(this);
    // Fixed border, system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ClientArea->setFixedSize(412, 320);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyDesignLook();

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
    for (QLabel *label : {LabelRedSlide, LabelGreenSlide, LabelBlueSlide, HexLbl, DecLbl, BGLbl,
             LblBGSum, TextLbl, LblTextSum, LinkLbl, LblLinkSum, VLinkLbl, LblVlinkSum})
        FitFontToWidth(label);
}

template<class Handler>
auto TColor_Scan::guard(Handler handler)
{
    return [this, handler] { Guarded(*desktop, this, [this, handler] { (this->*handler)(); }); };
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
}

void TColor_Scan::FormCreate()
{
    ActiveProp = 'B';
    // Hint balloons show from the start.
    HlpHints->setChecked(true);
    RBBGColorClick();
}

void TColor_Scan::closeEvent(QCloseEvent *event)
{
    Guarded(*desktop, this, [this] { FormClose(); });
    event->accept();
}

void TColor_Scan::FormClose()
{
    if (FormSplash)
        FormSplash->close();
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

// Loads a property's colour into the sliders and boxes; its value label is
// rebuilt from the colour, whatever text it held.
void TColor_Scan::selectProperty(char letter, TColor color, QLabel *valueLabel)
{
    ActiveProp = letter;
    LblColor->setText(qs(HexText(color, 6)));
    valueLabel->setText(qs(ReorderHex(LblColor->text().toStdString())));
    LblColor->setText(valueLabel->text());
    const QString working = LblColor->text();
    const struct {
        QLineEdit *hexBox;
        QScrollBar *slider;
        QLineEdit *decBox;
        int shift;
    } channels[] = {{EditRedHex, ScrollRed, EditRedDec, 0},
        {EditGreenHex, ScrollGreen, EditGreenDec, 8}, {EditBlueHex, ScrollBlue, EditBlueDec, 16}};
    for (const auto &channel : channels) {
        channel.hexBox->setText(working.mid(channel.shift / 4, 2));
        {
            const QSignalBlocker quiet(channel.slider);
            channel.slider->setValue((color >> channel.shift) & 0xFF);
        }
        channel.decBox->setText(qs(DecText(channel.slider->value())));
    }
}

void TColor_Scan::RBBGColorClick()
{
    selectProperty('B', WidgetColor(ColorPanel, QPalette::Window), LblBGSum);
}

void TColor_Scan::RBTextClick()
{
    selectProperty('T', WidgetColor(LblText, QPalette::WindowText), LblTextSum);
}

void TColor_Scan::RBLinkClick()
{
    selectProperty('L', WidgetColor(LblLink, QPalette::WindowText), LblLinkSum);
}

void TColor_Scan::RBVlinkClick()
{
    selectProperty('V', WidgetColor(LblVLink, QPalette::WindowText), LblVlinkSum);
}

void TColor_Scan::scrolled(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox)
{
    hexBox->setText(qs(HexText(slider->value(), 2)));
    decBox->setText(qs(DecText(slider->value())));
    LblColor->setText(EditRedHex->text() + EditGreenHex->text() + EditBlueHex->text());
    applySlidersToActiveProp();
}

void TColor_Scan::ScrollRedScroll()
{
    scrolled(ScrollRed, EditRedHex, EditRedDec);
}

void TColor_Scan::ScrollGreenScroll()
{
    scrolled(ScrollGreen, EditGreenHex, EditGreenDec);
}

void TColor_Scan::ScrollBlueScroll()
{
    scrolled(ScrollBlue, EditBlueHex, EditBlueDec);
}

void TColor_Scan::applySlidersToActiveProp()
{
    switch (ActiveProp) {
    case 'B':
        SetBGColor();
        break;
    case 'T':
        SetTextColor();
        break;
    case 'L':
        SetLinkColor();
        break;
    case 'V':
        SetVLinkColor();
        break;
    default:
        break;
    }
}

TColor TColor_Scan::slidersColor() const
{
    return SliderColor(ScrollRed->value(), ScrollGreen->value(), ScrollBlue->value());
}

void TColor_Scan::SetBGColor()
{
    LblBGSum->setText(LblColor->text());
    SetWidgetColor(ColorPanel, QPalette::Window, slidersColor());
    // The sample lines sit on the preview background.
    for (QLabel *sample : {LblText, LblLink, LblVLink})
        SetWidgetColor(sample, QPalette::Window, WidgetColor(ColorPanel, QPalette::Window));
}

void TColor_Scan::SetTextColor()
{
    SetWidgetColor(LblText, QPalette::WindowText, slidersColor());
    LblTextSum->setText(LblColor->text());
}

void TColor_Scan::SetLinkColor()
{
    SetWidgetColor(LblLink, QPalette::WindowText, slidersColor());
    LblLinkSum->setText(LblColor->text());
}

void TColor_Scan::SetVLinkColor()
{
    SetWidgetColor(LblVLink, QPalette::WindowText, slidersColor());
    LblVlinkSum->setText(LblColor->text());
}
