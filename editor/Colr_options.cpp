/*
 * Switches the tool bar, the hint balloons and the saving of settings. The menu items' check marks
 * hold these states: each switch flips its mark, and FormCreate and FormClose read the marks from
 * the settings and write them back.
 */
#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

namespace huedora {

QList<QWidget *> TColor_Scan::hintControls() const
{
    return {ui->ColorPanel, ui->LblText, ui->LblLink, ui->LblVLink, ui->ScrollRed, ui->ScrollGreen,
        ui->ScrollBlue, ui->EditRedHex, ui->EditGreenHex, ui->EditBlueHex, ui->EditRedDec,
        ui->EditGreenDec, ui->EditBlueDec, ui->RBBGColor, ui->RBText, ui->RBLink, ui->RBVlink,
        ui->BGLbl, ui->TextLbl, ui->LinkLbl, ui->VLinkLbl, ui->LblBGSum, ui->LblTextSum,
        ui->LblLinkSum, ui->LblVlinkSum, ui->PanelDigit, ui->SBCopy, ui->SBPaste, ui->SBColor,
        ui->SBHelp, ui->SBQuit, ui->HexLbl, ui->DecLbl};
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
    ui->SaveSettings->setChecked(!ui->SaveSettings->isChecked());
}

// Shows or hides the tool bar, moving the rest of the window with it; the
// window's width and its left and top edges stay.
void TColor_Scan::SwitchToolBar()
{
    // A hidden widget keeps its height, so showing the bar moves everything back by the distance
    // that hiding it took. With a bar 30 high, a control at y 40 goes to 10 and back to 40.
    const int height = ui->PanelSB->height();
    // The mark still tells the state before the switch, so it must match what the window shows on
    // entry; FormCreate therefore sets it before calling this to hide the bar.
    const bool hide = ui->ToolBarMnu->isChecked();
    ui->ToolBarMnu->setChecked(!hide);
    if (hide)
        ui->PanelSB->hide();
    const int move = hide ? -height : height;
    const QList<QWidget *> moving = {ui->ColorPanel, ui->GBProperty, ui->LabelRedSlide,
        ui->LabelGreenSlide, ui->LabelBlueSlide, ui->ScrollRed, ui->ScrollGreen, ui->ScrollBlue,
        ui->HexLbl, ui->DecLbl, ui->EditRedHex, ui->EditRedDec, ui->EditGreenHex, ui->EditGreenDec,
        ui->EditBlueHex, ui->EditBlueDec, ui->PanelDigit};
    for (QWidget *control : moving)
        control->move(control->x(), control->y() + move);
    ui->ClientArea->setFixedHeight(ui->ClientArea->height() + move);
    if (!hide)
        ui->PanelSB->show();
}

// The balloons themselves are held back in eventFilter.
void TColor_Scan::SwitchHints()
{
    // FormCreate inverts the mark before calling this, so that the flip ends on the stored value.
    ui->HlpHints->setChecked(!ui->HlpHints->isChecked());
}

} // namespace huedora
