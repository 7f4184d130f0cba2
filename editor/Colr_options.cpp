#include "Colr_frm.h"

QList<QWidget *> TColor_Scan::hintControls() const
{
    return {ColorPanel, LblText, LblLink, LblVLink, ScrollRed, ScrollGreen, ScrollBlue, EditRedHex,
        EditGreenHex, EditBlueHex, EditRedDec, EditGreenDec, EditBlueDec, RBBGColor, RBText, RBLink,
        RBVlink, BGLbl, TextLbl, LinkLbl, VLinkLbl, LblBGSum, LblTextSum, LblLinkSum, LblVlinkSum,
        PanelDigit, SBCopy, SBPaste, SBColor, SBHelp, SBQuit, HexLbl, DecLbl};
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
    SaveSettings->setChecked(!SaveSettings->isChecked());
}

// Shows or hides the tool bar, moving the rest of the window with it; the
// window's width and its left and top edges stay.
void TColor_Scan::SwitchToolBar()
{
    const int height = PanelSB->height();
    const bool hide = ToolBarMnu->isChecked();
    ToolBarMnu->setChecked(!hide);
    if (hide)
        PanelSB->hide();
    const int move = hide ? -height : height;
    const QList<QWidget *> moving = {ColorPanel, GBProperty, LabelRedSlide, LabelGreenSlide,
        LabelBlueSlide, ScrollRed, ScrollGreen, ScrollBlue, HexLbl, DecLbl, EditRedHex, EditRedDec,
        EditGreenHex, EditGreenDec, EditBlueHex, EditBlueDec, PanelDigit};
    for (QWidget *control : moving)
        control->move(control->x(), control->y() + move);
    ClientArea->setFixedHeight(ClientArea->height() + move);
    if (!hide)
        PanelSB->show();
}

// The balloons themselves are held back in eventFilter.
void TColor_Scan::SwitchHints()
{
    HlpHints->setChecked(!HlpHints->isChecked());
}
