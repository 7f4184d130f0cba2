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
    loadSliders(color);
}

// The three channels of a colour into the sliders and their boxes; setting
// a slider from code raises no scroll notification.
void TColor_Scan::loadSliders(TColor color)
{
    const struct {
        QLineEdit *hexBox;
        QScrollBar *slider;
        QLineEdit *decBox;
        int shift;
    } channels[] = {{EditRedHex, ScrollRed, EditRedDec, 0},
        {EditGreenHex, ScrollGreen, EditGreenDec, 8}, {EditBlueHex, ScrollBlue, EditBlueDec, 16}};
    for (const auto &channel : channels) {
        const int value = (color >> channel.shift) & 0xFF;
        channel.hexBox->setText(qs(HexText(value, 2)));
        {
            const QSignalBlocker quiet(channel.slider);
            channel.slider->setValue(value);
        }
        channel.decBox->setText(qs(DecText(value)));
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

TColor_Scan::PropertyControls TColor_Scan::controls(SchemeProp prop)
{
    switch (prop) {
    case SchemeProp::BGColor:
        return {LblBGSum, RBBGColor, &TColor_Scan::RBBGColorClick};
    case SchemeProp::Text:
        return {LblTextSum, RBText, &TColor_Scan::RBTextClick};
    case SchemeProp::Link:
        return {LblLinkSum, RBLink, &TColor_Scan::RBLinkClick};
    case SchemeProp::VLink:
        break;
    }
    return {LblVlinkSum, RBVlink, &TColor_Scan::RBVlinkClick};
}

std::array<std::string, 4> TColor_Scan::valueTexts() const
{
    return {LblBGSum->text().toStdString(), LblTextSum->text().toStdString(),
        LblLinkSum->text().toStdString(), LblVlinkSum->text().toStdString()};
}

void TColor_Scan::setPropertyColor(SchemeProp prop, TColor color)
{
    switch (prop) {
    case SchemeProp::BGColor:
        SetWidgetColor(ColorPanel, QPalette::Window, color);
        for (QLabel *sample : {LblText, LblLink, LblVLink})
            SetWidgetColor(sample, QPalette::Window, WidgetColor(ColorPanel, QPalette::Window));
        break;
    case SchemeProp::Text:
        SetWidgetColor(LblText, QPalette::WindowText, color);
        break;
    case SchemeProp::Link:
        SetWidgetColor(LblLink, QPalette::WindowText, color);
        break;
    case SchemeProp::VLink:
        SetWidgetColor(LblVLink, QPalette::WindowText, color);
        break;
    }
    Q_EMIT schemeChanged();
}

SchemeColours TColor_Scan::schemeColours() const
{
    return {WidgetColor(ColorPanel, QPalette::Window), WidgetColor(LblText, QPalette::WindowText),
        WidgetColor(LblLink, QPalette::WindowText), WidgetColor(LblVLink, QPalette::WindowText)};
}

void TColor_Scan::setSchemeColour(SchemeProp prop, TColor color)
{
    const PropertyControls control = controls(prop);
    control.valueLabel->setText(qs(ValueText(color)));
    setPropertyColor(prop, color);
    if (control.radio->isChecked())
        (this->*control.select)();
}

void TColor_Scan::SetBGColor()
{
    LblBGSum->setText(LblColor->text());
    setPropertyColor(SchemeProp::BGColor, slidersColor());
}

void TColor_Scan::SetTextColor()
{
    setPropertyColor(SchemeProp::Text, slidersColor());
    LblTextSum->setText(LblColor->text());
}

void TColor_Scan::SetLinkColor()
{
    setPropertyColor(SchemeProp::Link, slidersColor());
    LblLinkSum->setText(LblColor->text());
}

void TColor_Scan::SetVLinkColor()
{
    setPropertyColor(SchemeProp::VLink, slidersColor());
    LblVlinkSum->setText(LblColor->text());
}
