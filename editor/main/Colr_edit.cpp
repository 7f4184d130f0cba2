#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/WidgetColors.h"

namespace huedora {

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Every new name is announced: a drag that leaves a name as it was must not
// announce it again.
void rename(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void setTextIfNew(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

void TColor_Scan::RBBGColorClick()
{
    m_model->select(SchemeProp::BGColor);
}

void TColor_Scan::RBTextClick()
{
    m_model->select(SchemeProp::Text);
}

void TColor_Scan::RBLinkClick()
{
    m_model->select(SchemeProp::Link);
}

void TColor_Scan::RBVlinkClick()
{
    m_model->select(SchemeProp::VLink);
}

void TColor_Scan::ScrollRedScroll()
{
    sliderMoved(m_ui->ScrollRed);
}

void TColor_Scan::ScrollGreenScroll()
{
    sliderMoved(m_ui->ScrollGreen);
}

void TColor_Scan::ScrollBlueScroll()
{
    sliderMoved(m_ui->ScrollBlue);
}

// A slider's notification comes after it moved: its position is the new
// working value, for the property being edited.
void TColor_Scan::scrolled()
{
    const SchemeModel::Change change(*m_model);
    m_model->setWorking(slidersColor());
    applySlidersToActiveProp();
}

void TColor_Scan::applySlidersToActiveProp()
{
    switch (m_model->selected()) {
    case SchemeProp::BGColor:
        SetBGColor();
        break;
    case SchemeProp::Text:
        SetTextColor();
        break;
    case SchemeProp::Link:
        SetLinkColor();
        break;
    case SchemeProp::VLink:
        SetVLinkColor();
        break;
    }
}

void TColor_Scan::SetBGColor()
{
    m_model->applyWorking(SchemeProp::BGColor);
}

void TColor_Scan::SetTextColor()
{
    m_model->applyWorking(SchemeProp::Text);
}

void TColor_Scan::SetLinkColor()
{
    m_model->applyWorking(SchemeProp::Link);
}

void TColor_Scan::SetVLinkColor()
{
    m_model->applyWorking(SchemeProp::VLink);
}

TColor TColor_Scan::slidersColor() const
{
    return SliderColor(
        m_ui->ScrollRed->value(), m_ui->ScrollGreen->value(), m_ui->ScrollBlue->value());
}

TColor_Scan::PropertyControls TColor_Scan::controls(SchemeProp prop) const
{
    switch (prop) {
    case SchemeProp::BGColor:
        return {m_ui->LblBGSum, m_ui->RBBGColor, &TColor_Scan::RBBGColorClick};
    case SchemeProp::Text:
        return {m_ui->LblTextSum, m_ui->RBText, &TColor_Scan::RBTextClick};
    case SchemeProp::Link:
        return {m_ui->LblLinkSum, m_ui->RBLink, &TColor_Scan::RBLinkClick};
    case SchemeProp::VLink:
        break;
    }
    return {m_ui->LblVlinkSum, m_ui->RBVlink, &TColor_Scan::RBVlinkClick};
}

void TColor_Scan::applyScheme(
    const SchemeColors &scheme, const QString &what, bool changedTextsOnly)
{
    record(what, [&] { m_model->setColors(scheme, changedTextsOnly); });
}

void TColor_Scan::showModel(SchemeModel::Parts parts)
{
    if (parts & SchemeModel::Texts)
        showValueTexts();
    if (parts & SchemeModel::Working)
        showWorking();
    if (parts & SchemeModel::Selection)
        showSelection();
    if (parts & SchemeModel::Colors)
        showPreview();
}

// The value strip holds the value texts as they stand (what is copied and
// saved); a screen reader hears each as its property and value, "BGColor
// #000000" (its caption is left out of what a screen reader meets).
void TColor_Scan::showValueTexts()
{
    for (const SchemeProp prop : SchemeProps) {
        QLabel *value = controls(prop).valueLabel;
        setTextIfNew(value, m_model->valueText(prop));
        rename(value,
            QString::fromLatin1(PropName(prop)) + QStringLiteral(" #") + m_model->valueText(prop));
    }
}

// The working value in the sliders, their boxes and the hidden working
// label; setting a slider from code raises no scroll notification.
void TColor_Scan::showWorking()
{
    const TColor working = m_model->working();
    setTextIfNew(m_ui->LblColor, qs(ValueText(working)));
    const Channels rgb = ChannelsOf(working);
    const struct {
        QLineEdit *hexBox;
        QScrollBar *slider;
        QLineEdit *decBox;
        int value;
    } channels[] = {{m_ui->EditRedHex, m_ui->ScrollRed, m_ui->EditRedDec, rgb.red},
        {m_ui->EditGreenHex, m_ui->ScrollGreen, m_ui->EditGreenDec, rgb.green},
        {m_ui->EditBlueHex, m_ui->ScrollBlue, m_ui->EditBlueDec, rgb.blue}};
    for (const auto &channel : channels) {
        channel.hexBox->setText(qs(HexText(channel.value, 2)));
        {
            const QSignalBlocker quiet(channel.slider);
            channel.slider->setValue(channel.value);
        }
        channel.decBox->setText(qs(DecText(channel.value)));
    }
}

void TColor_Scan::showSelection()
{
    QRadioButton *radio = controls(m_model->selected()).radio;
    if (!radio->isChecked())
        radio->setChecked(true);
    nameSliders();
}

void TColor_Scan::showPreview()
{
    const SchemeColors shown = SimulateScheme(m_model->colors(), m_vision);
    // A drag changes one colour: the other controls keep their palettes.
    const auto paint = [](QWidget *widget, QPalette::ColorRole role, TColor color) {
        if (WidgetColor(widget, role) != color)
            SetWidgetColor(widget, role, color);
    };
    paint(m_ui->ColorPanel, QPalette::Window, shown[0]);
    const std::pair<SchemeProp, QLabel *> samples[] = {{SchemeProp::Text, m_ui->LblText},
        {SchemeProp::Link, m_ui->LblLink}, {SchemeProp::VLink, m_ui->LblVLink}};
    for (const auto &[prop, sample] : samples) {
        const TColor color = shown[std::size_t(prop)];
        paint(sample, QPalette::Window, shown[0]);
        paint(sample, QPalette::WindowText, color);
        // A sample line names the colour it shows.
        rename(sample,
            QString::fromLatin1(PropName(prop)) + QStringLiteral(" #") + qs(ValueText(color)));
    }
}

} // namespace huedora
