#include "Colr_frm.h"
#include "ui_Colr_frm.h"

#include "ColorFile.h"
#include "CustomColors.h"

namespace huedora {

void TColor_Scan::ColorPanelClick()
{
    const TColor shown = slidersColor();
    // A slot value that does not convert stops here, before the dialog.
    const SlotColors before = ReadSlots(CustomColorList);
    const Desktop::ColorChoice choice = desktop->pickColor(this, shown, before);
    // OK or Cancel, the slots go back into the list.
    WriteSlots(CustomColorList, choice.slotColors);
    const TColor color = choice.accepted ? choice.color : shown;

    ui->LblColor->setText(QString::fromStdString(HexText(color, 6)));
    // The decimal boxes follow the chosen colour too.
    loadSliders(color);
    ui->LblColor->setText(
        ui->EditRedHex->text() + ui->EditGreenHex->text() + ui->EditBlueHex->text());
    applySlidersToActiveProp();
}

void TColor_Scan::NewMnuClick()
{
    CustomColorList.clear();
}

void TColor_Scan::OpenMnuClick()
{
    const std::optional<QString> name = desktop->openFileName(this, CurrentFile);
    if (!name)
        return;
    // Read first: a file that fails to load leaves the list as it was.
    CustomColorList = ReadColorFile(*name);
    CurrentFile = *name;
}

void TColor_Scan::SaveMnuClick()
{
    if (CurrentFile.isEmpty())
        saveCustomColorsAs();
    else
        WriteColorFile(CurrentFile, CustomColorList);
}

void TColor_Scan::SaveAsMnuClick()
{
    saveCustomColorsAs();
}

void TColor_Scan::saveCustomColorsAs()
{
    const std::optional<QString> name =
        desktop->saveFileName(this, LastSaveName.isEmpty() ? CurrentFile : LastSaveName);
    if (!name)
        return;
    LastSaveName = *name;
    WriteColorFile(*name, CustomColorList);
}

} // namespace huedora
