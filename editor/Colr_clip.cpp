#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "core/css/cascade.h"

#include <QScopeGuard>

namespace huedora {

void TColor_Scan::SBCopyClick()
{
    desktop->setClipboardText(QString::fromStdString(WholeSchemeText(valueTexts())));
}

void TColor_Scan::copyAsCss()
{
    desktop->setClipboardText(QString::fromStdString(CssSchemeText(valueTexts())));
}

void TColor_Scan::copyProperty(SchemeProp prop)
{
    const QString keyword = QString::fromLatin1(PropKeyword(prop));
    if (!desktop->confirm(this, QStringLiteral("Copy %1 setting to the clipboard?").arg(keyword)))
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
    record(QStringLiteral("Paste"),
        [&] { ProcString(SchemeSearchText(text), CssSchemeValues(text)); });
}

void TColor_Scan::ProcString(
    std::string_view text, const std::array<std::optional<std::string>, 4> &cssValues)
{
    // A value that stops the paste still shows in the strip: name it too.
    const auto named = qScopeGuard([this] { nameScheme(); });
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
        ui->LblColor->setText(control.valueLabel->text());
        setPropertyColor(prop, ValueTextColor(control.valueLabel->text().toStdString()));
        if (control.radio->isChecked())
            (this->*control.select)();
    }
}

} // namespace huedora
