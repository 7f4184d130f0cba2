#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "storage/ColorFile.h"
#include "storage/CustomColors.h"

#include <QDir>
#include <QFileInfo>

namespace huedora {

void TColor_Scan::ColorPanelClick()
{
    record(QStringLiteral("Custom Color"), [this] { pickCustomColor(); });
}

void TColor_Scan::pickCustomColor()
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
    const std::optional<QString> name = desktop->openFileName(this, fileDialogStart({CurrentFile}));
    if (!name)
        return;
    LastFolder = QFileInfo(*name).absolutePath();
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
        desktop->saveFileName(this, fileDialogStart({LastSaveName, CurrentFile}));
    if (!name)
        return;
    LastSaveName = *name;
    LastFolder = QFileInfo(*name).absolutePath();
    WriteColorFile(*name, CustomColorList);
}

// Where a file dialog starts: in the folder of the current colour file,
// else in the folder last used in this run, else in the home folder. The
// first of the names that lies in that folder is proposed with it.
QString TColor_Scan::fileDialogStart(const QStringList &names) const
{
    const QString folder = !CurrentFile.isEmpty() ? QFileInfo(CurrentFile).absolutePath()
        : !LastFolder.isEmpty()                   ? LastFolder
                                                  : QDir::homePath();
    for (const QString &name : names) {
        if (!name.isEmpty() && QFileInfo(name).absolutePath() == folder)
            return name;
    }
    return folder;
}

} // namespace huedora
