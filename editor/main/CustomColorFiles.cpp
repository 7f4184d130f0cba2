/*
 * Holds the list of custom colours and moves it between memory and colour files chosen in dialogs.
 * Open and Save As both remember the folder chosen, but Open alone sets the file that Save then
 * writes without asking. dialogStart turns these remembered paths into the next dialog's starting
 * place.
 */
#include "editor/main/CustomColorFiles.h"

#include "storage/ColorFile.h"
#include "storage/CustomColors.h"
#include "widgets/platform/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace huedora {

CustomColorFiles::CustomColorFiles(Desktop &desktop, QWidget *window)
    : QObject(window), m_desktop(desktop), m_window(window), m_colors(DesignColorList())
{
    setObjectName(QStringLiteral("CustomColorFiles"));
}

void CustomColorFiles::newList()
{
    m_colors.clear();
}

void CustomColorFiles::open()
{
    const std::optional<QString> name =
        m_desktop.openFileName(m_window, dialogStart({m_currentFile}));
    if (!name)
        return;
    m_lastFolder = QFileInfo(*name).absolutePath();
    // Read first: a file that fails to load leaves the list as it was.
    m_colors = ReadColorFile(*name);
    // Set last, so that Save does not go to a file that failed to load.
    m_currentFile = *name;
}

void CustomColorFiles::save()
{
    if (m_currentFile.isEmpty())
        saveAs();
    else
        WriteColorFile(m_currentFile, m_colors);
}

void CustomColorFiles::saveAs()
{
    const std::optional<QString> name =
        m_desktop.saveFileName(m_window, dialogStart({m_lastSaveName, m_currentFile}));
    if (!name)
        return;
    m_lastSaveName = *name;
    m_lastFolder = QFileInfo(*name).absolutePath();
    WriteColorFile(*name, m_colors);
}

QString CustomColorFiles::dialogStart(const QStringList &names) const
{
    const QString folder = !m_currentFile.isEmpty() ? QFileInfo(m_currentFile).absolutePath()
        : !m_lastFolder.isEmpty()                   ? m_lastFolder
                                                    : QDir::homePath();
    // With /a/x.clr open and /b/y.clr last saved, the folder is /a: y.clr is passed over and
    // /a/x.clr is proposed.
    for (const QString &name : names) {
        if (!name.isEmpty() && QFileInfo(name).absolutePath() == folder)
            return name;
    }
    return folder;
}

} // namespace huedora
