#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace huedora {

class Desktop;

// The colour dialog's sixteen custom colours as the File menu keeps them:
// the list, and the .clr file it was last opened from or saved to. New
// empties the list; Open reads a file into it, a file that fails to load
// leaving it as it was; Save writes the file last opened, or asks for a name
// as Save As does.
class CustomColorFiles final : public QObject {
    Q_OBJECT

public:
    CustomColorFiles(Desktop &desktop, QWidget *window);

    // The list the dialog's sixteen slots are kept in.
    const QStringList &colors() const { return m_colors; }
    QStringList &colors() { return m_colors; }

    void newList();
    void open();
    void save();
    void saveAs();

private:
    // Where a file dialog starts: in the folder of the current colour file,
    // else in the folder last used in this run, else in the home folder. The
    // first of the names that lies in that folder is proposed with it.
    QString dialogStart(const QStringList &names) const;

    Desktop &m_desktop;
    QWidget *m_window;
    QStringList m_colors;
    // The file last opened, which Save writes without asking, and the name
    // the save dialog proposes.
    QString m_currentFile;
    QString m_lastSaveName;
    // The folder of the file last chosen in a file dialog in this run.
    QString m_lastFolder;
};

} // namespace huedora
