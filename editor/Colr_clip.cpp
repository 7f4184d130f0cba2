#include "Colr_frm.h"
#include "css.h"

using namespace huedora;

void TColor_Scan::SBCopyClick()
{
    desktop->setClipboardText(QString::fromStdString(WholeSchemeText(valueTexts())));
}

void TColor_Scan::CopyCSSClick()
{
    desktop->setClipboardText(QString::fromStdString(CssSchemeText(valueTexts())));
}

void TColor_Scan::copyProperty(SchemeProp prop)
{
    const QString keyword = QString::fromLatin1(PropKeyword(prop));
    if (!desktop->confirm(
            this, QStringLiteral("Copy %1 setting to Windows Clip Board?").arg(keyword)))
        return;
    const QString value = controls(prop).valueLabel->text();
    desktop->setClipboardText(QString::fromStdString(PropertyText(prop, value.toStdString())));
}

void TColor_Scan::BGLblDblClick()
{
    copyProperty(SchemeProp::BGColor);
}

void TColor_Scan::TextLblDblClick()
{
    copyProperty(SchemeProp::Text);
}

void TColor_Scan::LinkLblDblClick()
{
    copyProperty(SchemeProp::Link);
}

void TColor_Scan::VLinkLblDblClick()
{
    copyProperty(SchemeProp::VLink);
}

void TColor_Scan::SBPasteClick()
{
    // Twice the paste's limit in UTF-16 units always holds its limit in
    // characters; the search text is cut exactly there. This keeps a huge
    // clipboard text from being converted whole.
    const std::string text =
        desktop->clipboardText().left(2 * qsizetype(MaxPasteText)).toStdString();
    ProcString(SchemeSearchText(text), CssSchemeValues(text));
}

void TColor_Scan::ProcString(
    std::string_view text, const std::array<std::optional<std::string>, 4> &cssValues)
{
    for (const SchemeProp prop : SchemeProps) {
        // What CSS sets wins; the attribute is read (and may fail to
        // convert) only where CSS leaves the property unset.
        std::optional<std::string> value = cssValues[static_cast<std::size_t>(prop)];
        if (!value)
            value = FindSchemeValue(text, PropKeyword(prop));
        if (!value)
            continue;
        const PropertyControls control = controls(prop);
        control.valueLabel->setText(QString::fromStdString(*value));
        LblColor->setText(control.valueLabel->text());
        setPropertyColor(prop, ValueTextColor(control.valueLabel->text().toStdString()));
        if (control.radio->isChecked())
            (this->*control.select)();
    }
}
