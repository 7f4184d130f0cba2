#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "core/paste.h"

#include <algorithm>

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
    if (!m_desktop->confirm(this, tr("Copy %1 setting to the clipboard?").arg(keyword)))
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
    // characters, where the paste cuts the text. This keeps a huge
    // clipboard text from being converted whole.
    const std::string text =
        m_desktop->clipboardText().left(2 * qsizetype(MaxPasteText)).toStdString();
    const FoundValues values = PastedScheme(text, m_readAs);
    if (std::none_of(values.begin(), values.end(), [](const auto &value) { return bool(value); })) {
        pasteOneColor(text);
        return;
    }
    record(tr("Paste"), [&] { m_model->applyValueTexts(values); });
}

void TColor_Scan::ProcString(std::string_view text)
{
    // At the start a stored value that does not convert stays as the file
    // held it.
    m_model->applyValueTexts(FindSchemeValues(text), SchemeModel::Stopped::KeepsFoundText);
}

} // namespace huedora
