#include "Colr_frm.h"

#include "WidgetColors.h"

using namespace huedora;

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
