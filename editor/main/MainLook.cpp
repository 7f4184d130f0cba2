#include "editor/main/MainLook.h"
#include "ui_Colr_frm.h"

#include "widgets/AccessibleParts.h"
#include "widgets/FormScale.h"
#include "widgets/LegacyFonts.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <string_view>

namespace huedora {

namespace {

// The width the widest six-digit value of this font needs, its ink and a
// pixel to spare: six of the widest digit, by advance or by ink.
int widestValue(const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const char digit : std::string_view("0123456789ABCDEF")) {
        const QString six(6, QLatin1Char(digit));
        widest = std::max({widest, 6 * metrics.horizontalAdvance(QLatin1Char(digit)),
            metrics.boundingRect(six).right() + 1});
    }
    return widest + 1;
}

} // namespace

// Fonts and colours the form description cannot give in pixels, and the
// form at the desktop font's scale.
void ApplyDesignLook(QMainWindow *window, Ui::TColor_Scan &ui)
{
    window->setFont(SystemFont(13));
    for (QLabel *label : {ui.LabelRedSlide, ui.LabelGreenSlide, ui.LabelBlueSlide})
        label->setFont(SystemFont(13, true));
    ui.RBBGColor->setFont(SystemFont(11, true));
    ui.LblText->setFont(SystemFont(13, true));
    QFont underlined = SystemFont(13, true);
    underlined.setUnderline(true);
    ui.LblLink->setFont(underlined);
    ui.LblVLink->setFont(underlined);
    for (QLabel *label : {ui.BGLbl, ui.LblBGSum, ui.TextLbl, ui.LblTextSum, ui.LinkLbl,
             ui.LblLinkSum, ui.VLinkLbl, ui.LblVlinkSum})
        label->setFont(SansFont(11, true));
    ScaleForm(window, DesignScale());

    // The design's text colours, each kept readable on the desktop's palette.
    SetReadableTextColor(ui.LabelRedSlide, 0x0000FF);
    SetReadableTextColor(ui.LabelGreenSlide, 0x00FF00);
    SetReadableTextColor(ui.LabelBlueSlide, 0xFF0000);
    SetReadableTextColor(ui.RBBGColor, 0);
    for (QLabel *label : {ui.BGLbl, ui.LblBGSum, ui.TextLbl, ui.LblTextSum, ui.LinkLbl,
             ui.LblLinkSum, ui.VLinkLbl, ui.LblVlinkSum})
        SetReadableTextColor(label, 0);

    // The preview shows the scheme's colours as they are, whatever the
    // palette: the tile and its sample lines paint them themselves.
    for (QLabel *sample : {ui.LblText, ui.LblLink, ui.LblVLink}) {
        // The tile has room: let a wider font's sample line grow.
        sample->resize(std::max(sample->width(), sample->sizeHint().width()), sample->height());
    }

    DescribeControls(ui);
    // A translated caption longer than the design's ("Rouge") takes the
    // room to the left of its slider, up to the window's edge, before its
    // font is made smaller; the design's own captions keep their places,
    // which scale with the font.
    const std::pair<QLabel *, const char *> captions[] = {
        {ui.LabelRedSlide, "Red"}, {ui.LabelGreenSlide, "Green"}, {ui.LabelBlueSlide, "Blue"}};
    for (const auto &[label, design] : captions) {
        const QRect place = label->geometry();
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) +
            2 * label->margin() + label->fontMetrics().averageCharWidth() / 2;
        if (label->text() != QLatin1String(design) && needed > place.width())
            label->setGeometry(QRect(
                QPoint(std::max(2, place.right() + 1 - needed), place.top()), place.bottomRight()));
    }
    for (QLabel *label : {ui.LabelRedSlide, ui.LabelGreenSlide, ui.LabelBlueSlide, ui.HexLbl,
             ui.DecLbl, ui.BGLbl, ui.TextLbl, ui.LinkLbl, ui.VLinkLbl})
        FitFontToWidth(label);
    ShareSmallestSize({ui.HexLbl, ui.DecLbl});
    FitValueStrip(ui);
}

void FitSliderCaption(QLabel *label, const QRect &place, const QFont &font)
{
    label->setFont(font);
    label->setGeometry(place);
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() +
        label->fontMetrics().averageCharWidth() / 2;
    if (needed > place.width())
        label->setGeometry(QRect(
            QPoint(std::max(2, place.right() + 1 - needed), place.top()), place.bottomRight()));
    FitFontToWidth(label);
}

// What a screen reader hears beside the names: each control's description
// says what it does in plain words (the hint balloons keep the design's own
// texts), the strip's values are heard once, without their captions.
void DescribeControls(Ui::TColor_Scan &ui)
{
    const std::pair<QWidget *, const char *> described[] = {
        {ui.ScrollRed,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the red level of the selected colour, from 0 to 255.")},
        {ui.ScrollGreen,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the green level of the selected colour, from 0 to 255.")},
        {ui.ScrollBlue,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the blue level of the selected colour, from 0 to 255.")},
        {ui.EditRedHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The red level in hexadecimal: type two digits and press Enter.")},
        {ui.EditGreenHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The green level in hexadecimal: type two digits and press Enter.")},
        {ui.EditBlueHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The blue level in hexadecimal: type two digits and press Enter.")},
        {ui.EditRedDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The red level in decimal: type 0 to 255 and press Enter.")},
        {ui.EditGreenDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The green level in decimal: type 0 to 255 and press Enter.")},
        {ui.EditBlueDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The blue level in decimal: type 0 to 255 and press Enter.")},
        {ui.RBBGColor,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Edit the background colour with the sliders.")},
        {ui.RBText,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Edit the text colour with the sliders.")},
        {ui.RBLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Edit the link colour with the sliders.")},
        {ui.RBVlink,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Edit the visited link colour with the sliders.")},
        {ui.LblBGSum,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The background colour as copied; double-click to copy it.")},
        {ui.LblTextSum,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The text colour as copied; double-click to copy it.")},
        {ui.LblLinkSum,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The link colour as copied; double-click to copy it.")},
        {ui.LblVlinkSum,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The visited link colour as copied; double-click to copy it.")},
        {ui.PanelDigit,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The scheme's four values, as they are copied.")},
        {ui.SBCopy,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Copies the whole scheme to the clipboard as BODY attributes.")},
        {ui.SBPaste,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Reads a scheme from the clipboard: BODY attributes or CSS.")},
        {ui.SBPick,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Picks the selected colour from anywhere on the screen.")},
        {ui.SBColor,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Opens the colour dialog with the sixteen custom colours.")},
        {ui.SBHelp, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Shows the help.")},
        {ui.SBQuit, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Ends Huedora.")},
        {ui.ColorPanel,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The scheme's text and links on its background. Click it for the colour dialog.")},
        {ui.LblText,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How regular text shows on the background.")},
        {ui.LblLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How links show on the background.")},
        {ui.LblVLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How visited links show on the background.")},
    };
    for (const auto &[control, description] : described)
        control->setAccessibleDescription(
            QCoreApplication::translate("huedora::TColor_Scan", description));
    // Each value's name says its property ("BGColor #000000"): its caption
    // would say it twice.
    ExposeOnly(ui.PanelDigit, {ui.LblBGSum, ui.LblTextSum, ui.LblLinkSum, ui.LblVlinkSum});
}

// The value strip's labels show six-digit values: each is made as wide as
// the widest such value at its font, within the room before the next title
// (or the strip's end), and the four share one font, shrunk a pixel at a
// time where the room is too small. Sized from the font's metrics, not from
// the value shown, so that every value fits at every font and scale.
void FitValueStrip(Ui::TColor_Scan &ui)
{
    const std::pair<QLabel *, const QLabel *> strip[] = {{ui.LblBGSum, ui.TextLbl},
        {ui.LblTextSum, ui.LinkLbl}, {ui.LblLinkSum, ui.VLinkLbl}, {ui.LblVlinkSum, nullptr}};
    const int gap = Scaled(2, DesignScale());
    const int end = ui.PanelDigit->contentsRect().right() + 1;
    int room = ui.PanelDigit->width();
    for (const auto &[value, next] : strip)
        room = std::min(room, (next ? next->x() : end) - gap - value->x());
    QFont font = ui.LblBGSum->font();
    while (font.pixelSize() > 7 && widestValue(font) > room)
        font.setPixelSize(font.pixelSize() - 1);
    const int width = std::min(room, widestValue(font));
    for (const auto &[value, next] : strip) {
        value->setFont(font);
        // Fixed and opaque: a new value then asks nothing of the strip's
        // layout, and the strip under it need not be painted again.
        value->setFixedSize(width, std::max(value->height(), QFontMetrics(font).height()));
        value->setAutoFillBackground(true);
    }
    // The strip reads as one line: titles and values in one size.
    ShareSmallestSize({ui.BGLbl, ui.LblBGSum, ui.TextLbl, ui.LblTextSum, ui.LinkLbl, ui.LblLinkSum,
        ui.VLinkLbl, ui.LblVlinkSum});
}

} // namespace huedora
