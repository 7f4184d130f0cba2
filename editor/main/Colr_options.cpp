/*
 * Answers the Options and Help menu items and carries out what they switch. The check marks on the
 * menu items hold the state themselves: a handler reads the mark, flips it, and the rest follows
 * from it, so a mark must tell the truth before a switch is called.
 */
#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

namespace huedora {

QList<QWidget *> TColor_Scan::hintControls() const
{
    return {m_ui->ColorPanel, m_ui->LblText, m_ui->LblLink, m_ui->LblVLink, m_ui->ScrollRed,
        m_ui->ScrollGreen, m_ui->ScrollBlue, m_ui->EditRedHex, m_ui->EditGreenHex,
        m_ui->EditBlueHex, m_ui->EditRedDec, m_ui->EditGreenDec, m_ui->EditBlueDec, m_ui->RBBGColor,
        m_ui->RBText, m_ui->RBLink, m_ui->RBVlink, m_ui->BGLbl, m_ui->TextLbl, m_ui->LinkLbl,
        m_ui->VLinkLbl, m_ui->LblBGSum, m_ui->LblTextSum, m_ui->LblLinkSum, m_ui->LblVlinkSum,
        m_ui->PanelDigit, m_ui->SBCopy, m_ui->SBPaste, m_ui->SBPick, m_ui->SBColor, m_ui->SBHelp,
        m_ui->SBQuit, m_ui->HexLbl, m_ui->DecLbl};
}

void TColor_Scan::ToolBarMnuClick()
{
    SwitchToolBar();
}

void TColor_Scan::HlpHintsClick()
{
    SwitchHints();
}

void TColor_Scan::SaveSettingsClick()
{
    m_ui->SaveSettings->setChecked(!m_ui->SaveSettings->isChecked());
}

// Shows or hides the tool bar, moving the rest of the window with it; the
// window's width and its left and top edges stay.
void TColor_Scan::SwitchToolBar()
{
    // The mark still tells the state before the switch: checked means the bar is showing and is
    // now to go. A caller that wants the bar hidden therefore sets the mark first.
    const int height = m_ui->PanelSB->height();
    const bool hide = m_ui->ToolBarMnu->isChecked();
    m_ui->ToolBarMnu->setChecked(!hide);
    if (hide)
        m_ui->PanelSB->hide();
    // With a bar 30 pixels high, hiding moves each control up by 30 and makes the client area 30
    // shorter; showing adds the same 30 back, so a pair of switches ends where it began.
    const int move = hide ? -height : height;
    const QList<QWidget *> moving = {m_ui->ColorPanel, m_ui->GBProperty, m_ui->LabelRedSlide,
        m_ui->LabelGreenSlide, m_ui->LabelBlueSlide, m_ui->ScrollRed, m_ui->ScrollGreen,
        m_ui->ScrollBlue, m_ui->HexLbl, m_ui->DecLbl, m_ui->EditRedHex, m_ui->EditRedDec,
        m_ui->EditGreenHex, m_ui->EditGreenDec, m_ui->EditBlueHex, m_ui->EditBlueDec,
        m_ui->PanelDigit};
    for (QWidget *control : moving)
        control->move(control->x(), control->y() + move);
    m_ui->ClientArea->setFixedHeight(m_ui->ClientArea->height() + move);
    if (!hide)
        m_ui->PanelSB->show();
}

// The balloons themselves are held back in eventFilter.
void TColor_Scan::SwitchHints()
{
    m_ui->HlpHints->setChecked(!m_ui->HlpHints->isChecked());
}

} // namespace huedora
