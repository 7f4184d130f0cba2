#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "core/css/cascade.h"

namespace huedora {

void TColor_Scan::SBCopyClick()
{
    m_desktop->setClipboardText(QString::fromStdString(WholeSchemeText(m_model->valueTexts())));
}

void TColor_Scan::copyAsCss()
{
    m_desktop->setClipboardText(QString::fromStdString(CssSchemeText(m_model->valueTexts())));
}

void TColor_Scan::copyProperty(SchemeProp prop)
{
    const QString keyword = QString::fromLatin1(PropKeyword(prop));
    if (!m_desktop->confirm(this, QStringLiteral("Copy %1 setting to the clipboard?").arg(keyword)))
        return;
    m_desktop->setClipboardText(
        QString::fromStdString(PropertyText(prop, m_model->valueText(prop).toStdString())));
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
        m_desktop->clipboardText().left(2 * qsizetype(MaxPasteText)).toStdString();
    record(QStringLiteral("Paste"), [&] {
        // What CSS sets wins; the attribute is read (and may fail to
        // convert) only where CSS leaves the property unset.
        std::array<std::optional<std::string>, 4> values = CssSchemeValues(text);
        const std::string search = SchemeSearchText(text);
        for (const SchemeProp prop : SchemeProps) {
            std::optional<std::string> &value = values[std::size_t(prop)];
            if (!value)
                value = FindSchemeValue(search, PropKeyword(prop));
        }
        m_model->applyValueTexts(values);
    });
}

void TColor_Scan::ProcString(std::string_view text)
{
    std::array<std::optional<std::string>, 4> values;
    for (const SchemeProp prop : SchemeProps)
        values[std::size_t(prop)] = FindSchemeValue(text, PropKeyword(prop));
    m_model->applyValueTexts(values);
}

} // namespace huedora
