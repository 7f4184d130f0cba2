/*
 * Gives the main window's controls the texts that assistive technology reads, in two layers. The
 * descriptions are fixed sentences about what a control does, so one pass over a table at set-up
 * is enough. The sliders' names depend on the property being edited, so they are built by a
 * separate method that set-up calls once and showSelection calls again when it shows the
 * selection. Both methods reach the controls through m_ui and the second reads the model, so the
 * form has to be built and the model has to exist before either runs.
 */
#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/AccessibleParts.h"

namespace huedora {

// What a screen reader hears beside the names: each control's description
// says what it does in plain words (the hint balloons keep the design's own
// texts), the strip's values are heard once, without their captions, and
// the sliders say which property they edit.
void TColor_Scan::setUpAccessibility()
{
    // QT_TRANSLATE_NOOP leaves the plain English literal in the table and only marks it for the
    // translation tools; the lookup happens in the loop below. Its context has to stay the full
    // class name, because tr searches under that name: with another context the lookup finds
    // nothing and the English text is used. The table holds this window's own widget pointers, so
    // it is built on each call and cannot be made static. A control without a row here gets no
    // description from this method.
    const std::pair<QWidget *, const char *> described[] = {
        {m_ui->ScrollRed,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the red level of the selected colour, from 0 to 255.")},
        {m_ui->ScrollGreen,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the green level of the selected colour, from 0 to 255.")},
        {m_ui->ScrollBlue,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Sets the blue level of the selected colour, from 0 to 255.")},
        {m_ui->EditRedHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The red level in hexadecimal: type two digits and press Enter.")},
        {m_ui->EditGreenHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The green level in hexadecimal: type two digits and press Enter.")},
        {m_ui->EditBlueHex,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The blue level in hexadecimal: type two digits and press Enter.")},
        {m_ui->EditRedDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The red level in decimal: type 0 to 255 and press Enter.")},
        {m_ui->EditGreenDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The green level in decimal: type 0 to 255 and press Enter.")},
        {m_ui->EditBlueDec,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The blue level in decimal: type 0 to 255 and press Enter.")},
        {m_ui->RBBGColor,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Edit the background colour with the sliders.")},
        {m_ui->RBText,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Edit the text colour with the sliders.")},
        {m_ui->RBLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Edit the link colour with the sliders.")},
        {m_ui->RBVlink,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Edit the visited link colour with the sliders.")},
        {m_ui->LblBGSum,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The background colour as copied; double-click to copy it.")},
        {m_ui->LblTextSum,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The text colour as copied; double-click to copy it.")},
        {m_ui->LblLinkSum,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The link colour as copied; double-click to copy it.")},
        {m_ui->LblVlinkSum,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The visited link colour as copied; double-click to copy it.")},
        {m_ui->PanelDigit,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "The scheme's four values, as they are copied.")},
        {m_ui->SBCopy,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Copies the whole scheme to the clipboard as BODY attributes.")},
        {m_ui->SBPaste,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Reads a scheme from the clipboard: BODY attributes or CSS.")},
        {m_ui->SBPick,
            QT_TRANSLATE_NOOP(
                "huedora::TColor_Scan", "Picks the selected colour from anywhere on the screen.")},
        {m_ui->SBColor,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "Opens the colour dialog with the sixteen custom colours.")},
        {m_ui->SBHelp, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Shows the help.")},
        {m_ui->SBQuit, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Ends Huedora.")},
        {m_ui->ColorPanel,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                "The scheme's text and links on its background. Click it for the colour dialog.")},
        {m_ui->LblText,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How regular text shows on the background.")},
        {m_ui->LblLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How links show on the background.")},
        {m_ui->LblVLink,
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "How visited links show on the background.")},
    };
    // The one place where the descriptions are translated, in the language installed at the time
    // of the call.
    for (const auto &[control, description] : described)
        control->setAccessibleDescription(tr(description));
    // Each value's name says its property ("BGColor #000000"): its caption
    // would say it twice.
    ExposeOnly(
        m_ui->PanelDigit, {m_ui->LblBGSum, m_ui->LblTextSum, m_ui->LblLinkSum, m_ui->LblVlinkSum});
    // The descriptions above speak only of "the selected colour"; which property that is comes
    // from the names set here, so that they are right before the selection is next shown.
    nameSliders();
}

// "BGColor red", "VLink blue": the sliders edit the selected property.
void TColor_Scan::nameSliders()
{
    // The property's name goes in untranslated; only the pattern around it is translated.
    const QString prop = QString::fromLatin1(PropName(m_model->selected()));
    // Each pattern is a whole phrase with a placeholder, so a translation can put the colour word
    // before the property.
    const std::pair<QScrollBar *, QString> sliders[] = {{m_ui->ScrollRed, tr("%1 red")},
        {m_ui->ScrollGreen, tr("%1 green")}, {m_ui->ScrollBlue, tr("%1 blue")}};
    for (const auto &[slider, pattern] : sliders) {
        // With VLink selected, "%1 blue" becomes "VLink blue".
        const QString name = pattern.arg(prop);
        // Qt sends a name change event on every call of setAccessibleName, even for an equal text,
        // so selecting the same property again must not reach it.
        if (slider->accessibleName() != name)
            slider->setAccessibleName(name);
    }
}

} // namespace huedora
