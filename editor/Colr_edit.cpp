/*
 * Edits one scheme colour at a time through three channel sliders. Selecting a radio button loads
 * that property's entry of Colors into the sliders and their boxes, and ActiveProp remembers which
 * one it was. A change then goes from the sliders through LblColor and the active property's
 * setter into its value label and Colors, the preview is repainted and schemeChanged is emitted.
 * LblColor carries the text and the sliders carry the number, so both must be up to date before a
 * setter runs.
 */
#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/WidgetColors.h"

namespace huedora {

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// Loads a property's colour into the sliders and boxes; its value label is
// rebuilt from the colour, whatever text it held.
void TColor_Scan::selectProperty(char letter, TColor color, QLabel *valueLabel)
{
    ActiveProp = letter;
    ui->LblColor->setText(qs(HexText(color, 6)));
    // The number's own hex digits stand in LblColor only until ReorderHex has turned them into the
    // value text, which goes to both labels.
    valueLabel->setText(qs(ReorderHex(ui->LblColor->text().toStdString())));
    ui->LblColor->setText(valueLabel->text());
    loadSliders(color);
    // Comes after the label texts, because the accessible names are built from them.
    nameScheme();
}

// The three channels of a colour into the sliders and their boxes; setting
// a slider from code raises no scroll notification.
void TColor_Scan::loadSliders(TColor color)
{
    const Channels rgb = ChannelsOf(color);
    const struct {
        QLineEdit *hexBox;
        QScrollBar *slider;
        QLineEdit *decBox;
        int value;
    } channels[] = {{ui->EditRedHex, ui->ScrollRed, ui->EditRedDec, rgb.red},
        {ui->EditGreenHex, ui->ScrollGreen, ui->EditGreenDec, rgb.green},
        {ui->EditBlueHex, ui->ScrollBlue, ui->EditBlueDec, rgb.blue}};
    for (const auto &channel : channels) {
        const int value = channel.value;
        channel.hexBox->setText(qs(HexText(value, 2)));
        {
            // Unblocked, the first slider's valueChanged would start the scroll handling while the
            // other two sliders still hold the old colour.
            const QSignalBlocker quiet(channel.slider);
            channel.slider->setValue(value);
        }
        channel.decBox->setText(qs(DecText(value)));
    }
    SlidersShown = slidersColor();
}

void TColor_Scan::RBBGColorClick()
{
    selectProperty('B', Colors[0], ui->LblBGSum);
}

void TColor_Scan::RBTextClick()
{
    selectProperty('T', Colors[1], ui->LblTextSum);
}

void TColor_Scan::RBLinkClick()
{
    selectProperty('L', Colors[2], ui->LblLinkSum);
}

void TColor_Scan::RBVlinkClick()
{
    selectProperty('V', Colors[3], ui->LblVlinkSum);
}

void TColor_Scan::scrolled(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox)
{
    hexBox->setText(qs(HexText(slider->value(), 2)));
    decBox->setText(qs(DecText(slider->value())));
    // Joined in red, green, blue order from two-digit boxes: FF, 80 and 00 give FF8000. The setter
    // copies this text, so it is written before applySlidersToActiveProp runs.
    ui->LblColor->setText(
        ui->EditRedHex->text() + ui->EditGreenHex->text() + ui->EditBlueHex->text());
    SlidersShown = slidersColor();
    applySlidersToActiveProp();
}

void TColor_Scan::ScrollRedScroll()
{
    sliderMoved(ui->ScrollRed, ui->EditRedHex, ui->EditRedDec);
}

void TColor_Scan::ScrollGreenScroll()
{
    sliderMoved(ui->ScrollGreen, ui->EditGreenHex, ui->EditGreenDec);
}

void TColor_Scan::ScrollBlueScroll()
{
    sliderMoved(ui->ScrollBlue, ui->EditBlueHex, ui->EditBlueDec);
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
    // With no known letter in ActiveProp the sliders move but the scheme stays as it is.
    default:
        break;
    }
}

TColor TColor_Scan::slidersColor() const
{
    return SliderColor(ui->ScrollRed->value(), ui->ScrollGreen->value(), ui->ScrollBlue->value());
}

TColor_Scan::PropertyControls TColor_Scan::controls(SchemeProp prop) const
{
    switch (prop) {
    case SchemeProp::BGColor:
        return {ui->LblBGSum, ui->RBBGColor, &TColor_Scan::RBBGColorClick};
    case SchemeProp::Text:
        return {ui->LblTextSum, ui->RBText, &TColor_Scan::RBTextClick};
    case SchemeProp::Link:
        return {ui->LblLinkSum, ui->RBLink, &TColor_Scan::RBLinkClick};
    case SchemeProp::VLink:
        break;
    }
    return {ui->LblVlinkSum, ui->RBVlink, &TColor_Scan::RBVlinkClick};
}

std::array<std::string, 4> TColor_Scan::valueTexts() const
{
    // The order is that of the entries in Colors (BGColor, Text, Link, VLink), so one index fits
    // both.
    return {ui->LblBGSum->text().toStdString(), ui->LblTextSum->text().toStdString(),
        ui->LblLinkSum->text().toStdString(), ui->LblVlinkSum->text().toStdString()};
}

void TColor_Scan::setPropertyColor(SchemeProp prop, TColor color)
{
    // Keeps the low 24 bits, eight for each channel: 0x02808000 is stored as 0x808000.
    Colors[std::size_t(prop)] = color & 0xFFFFFF;
    showPreview();
    // Emitted last, so that receivers find the new colour stored and the preview painted.
    Q_EMIT schemeChanged();
}

// The preview as the chosen simulation sees the scheme.
void TColor_Scan::showPreview()
{
    // Only the widgets get the simulated colours; Colors keeps the real ones for schemeColors and
    // the sliders.
    const SchemeColors shown = SimulateScheme(Colors, SimVision);
    // A drag changes one colour: the other controls keep their palettes.
    const auto paint = [](QWidget *widget, QPalette::ColorRole role, TColor color) {
        if (WidgetColor(widget, role) != color)
            SetWidgetColor(widget, role, color);
    };
    paint(ui->ColorPanel, QPalette::Window, shown[0]);
    // The sample lines fill their own background, so each needs the new one besides the panel.
    for (QLabel *sample : {ui->LblText, ui->LblLink, ui->LblVLink})
        paint(sample, QPalette::Window, shown[0]);
    paint(ui->LblText, QPalette::WindowText, shown[1]);
    paint(ui->LblLink, QPalette::WindowText, shown[2]);
    paint(ui->LblVLink, QPalette::WindowText, shown[3]);
}

SchemeColors TColor_Scan::schemeColors() const
{
    return Colors;
}

// Each writes the value label before the colour, so that the change is
// whole when schemeChanged reports it.
void TColor_Scan::SetBGColor()
{
    ui->LblBGSum->setText(ui->LblColor->text());
    setPropertyColor(SchemeProp::BGColor, slidersColor());
}

void TColor_Scan::SetTextColor()
{
    ui->LblTextSum->setText(ui->LblColor->text());
    setPropertyColor(SchemeProp::Text, slidersColor());
}

void TColor_Scan::SetLinkColor()
{
    ui->LblLinkSum->setText(ui->LblColor->text());
    setPropertyColor(SchemeProp::Link, slidersColor());
}

void TColor_Scan::SetVLinkColor()
{
    ui->LblVlinkSum->setText(ui->LblColor->text());
    setPropertyColor(SchemeProp::VLink, slidersColor());
}

} // namespace huedora
