#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "storage/ColorFile.h"
#include "storage/CustomColors.h"

#include <QDir>
#include <QFileInfo>

namespace huedora {

void TColor_Scan::ColorPanelClick()
{
    record(tr("Custom Color"), [this] { pickCustomColor(); });
}

void TColor_Scan::pickCustomColor()
{
    const TColor shown = m_model->working();
    // A slot value that does not convert stops here, before the dialog.
    const SlotColors before = ReadSlots(m_customColors);
    const Desktop::ColorChoice choice = m_desktop->pickColor(this, shown, before);
    // OK or Cancel, the slots go back into the list.
    WriteSlots(m_customColors, choice.slotColors);
    // The sliders and all their boxes, the decimal ones too, follow the
    // chosen colour into the property being edited.
    m_model->setWorking(choice.accepted ? choice.color : shown);
    applySlidersToActiveProp();
}

void TColor_Scan::NewMnuClick()
{
    m_customColors.clear();
}

void TColor_Scan::OpenMnuClick()
{
    const std::optional<QString> name =
        m_desktop->openFileName(this, fileDialogStart({m_currentFile}));
    if (!name)
        return;
    m_lastFolder = QFileInfo(*name).absolutePath();
    // Read first: a file that fails to load leaves the list as it was.
    m_customColors = ReadColorFile(*name);
    m_currentFile = *name;
}

void TColor_Scan::SaveMnuClick()
{
    if (m_currentFile.isEmpty())
        saveCustomColorsAs();
    else
        WriteColorFile(m_currentFile, m_customColors);
}

void TColor_Scan::SaveAsMnuClick()
{
    saveCustomColorsAs();
}

void TColor_Scan::saveCustomColorsAs()
{
    const std::optional<QString> name =
        m_desktop->saveFileName(this, fileDialogStart({m_lastSaveName, m_currentFile}));
    if (!name)
        return;
    m_lastSaveName = *name;
    m_lastFolder = QFileInfo(*name).absolutePath();
    WriteColorFile(*name, m_customColors);
}

// Where a file dialog starts: in the folder of the current colour file,
// else in the folder last used in this run, else in the home folder. The
// first of the names that lies in that folder is proposed with it.
QString TColor_Scan::fileDialogStart(const QStringList &names) const
{
    const QString folder = !m_currentFile.isEmpty() ? QFileInfo(m_currentFile).absolutePath()
        : !m_lastFolder.isEmpty()                   ? m_lastFolder
                                                    : QDir::homePath();
    for (const QString &name : names) {
        if (!name.isEmpty() && QFileInfo(name).absolutePath() == folder)
            return name;
    }
    return folder;
}

} // namespace huedora
