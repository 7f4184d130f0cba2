#include "Colr_frm.h"
#include "ui_Colr_frm.h"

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
    const QString text = desktop->clipboardText().left(2 * qsizetype(MaxPasteText));
    record(QStringLiteral("Paste"), [&] { ProcString(SchemeSearchText(text.toStdString())); });
}

void TColor_Scan::ProcString(std::string_view text)
{
    // A value that stops the paste still shows in the strip: name it too.
    const auto named = qScopeGuard([this] { nameScheme(); });
    for (const SchemeProp prop : SchemeProps) {
        const std::optional<std::string> value = FindSchemeValue(text, PropKeyword(prop));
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
