/*
 * Carries out the application's dialogs and clipboard access with Qt's own classes. Each dialog is
 * built on the stack and run with exec(), so the call returns only when the user has answered,
 * with events handled meanwhile. Cancelling a file dialog gives an empty optional, and cancelling
 * the colour dialog clears a flag.
 */
#include "QtDesktop.h"

#include "WidgetColors.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString colorFilter = QStringLiteral("Color Files (*.clr)");

// Opening demands a file that exists, while saving takes any name. The result is the first
// selected path, or nullopt after a cancel.
std::optional<QString> askFileName(
    QWidget *parent, QFileDialog::AcceptMode mode, const QString &proposed)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(colorFilter);
    // Adds ".clr" to a name typed without an extension.
    dialog.setDefaultSuffix(QStringLiteral("clr"));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtDesktop::showError(QWidget *parent, const QString &text)
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Huedora"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDesktop::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
        QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    // Enter therefore answers yes. Esc and closing the box count as No, the only button with a
    // rejecting role, and give false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Desktop::ColorChoice QtDesktop::pickColor(
    QWidget *parent, huedora::TColor color, const SlotColors &slotColors)
{
    // Custom colours are static in QColorDialog, shared by every instance, so they are loaded
    // before the dialog opens and read back after it closes.
    for (int i = 0; i < int(slotColors.size()); ++i)
        QColorDialog::setCustomColor(i, ToQColor(slotColors[std::size_t(i)]));
    QColorDialog dialog(ToQColor(color), parent);
    // Keeps to Qt's own dialog, which works on the custom colours set above; a platform dialog may
    // keep its own.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    ColorChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    // selectedColor() means something only after an accept; a cancel hands back the colour that
    // came in.
    const QColor chosen = choice.accepted ? dialog.selectedColor() : ToQColor(color);
    choice.color = ToTColor(chosen);
    // Read back after a cancel too, so custom colours edited before cancelling reach the caller,
    // who decides by the accepted flag.
    for (int i = 0; i < int(slotColors.size()); ++i) {
        choice.slotColors[std::size_t(i)] = ToTColor(QColorDialog::customColor(i));
    }
    return choice;
}

std::optional<QString> QtDesktop::openFileName(QWidget *parent, const QString &proposed)
{
    return askFileName(parent, QFileDialog::AcceptOpen, proposed);
}

std::optional<QString> QtDesktop::saveFileName(QWidget *parent, const QString &proposed)
{
    return askFileName(parent, QFileDialog::AcceptSave, proposed);
}

QString QtDesktop::clipboardText()
{
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

// Writes the ordinary clipboard only; on X11 the separate middle-click selection is left alone.
void QtDesktop::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}
