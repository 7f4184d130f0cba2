#include "widgets/platform/QtDesktop.h"

#include "widgets/DialogSlots.h"
#include "widgets/WidgetColors.h"
#include "widgets/platform/ColorPortal.h"
#include "widgets/platform/X11ScreenGrab.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace huedora {

namespace {

std::optional<QString> askFileName(
    QWidget *parent, QFileDialog::AcceptMode mode, const QString &proposed)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    //: The file dialogs' filter; the pattern in brackets stays as it is.
    dialog.setNameFilter(QtDesktop::tr("Color Files (*.clr)"));
    // Adds ".clr" to a name typed without an extension.
    dialog.setDefaultSuffix(QStringLiteral("clr"));
    if (QFileInfo(proposed).isDir())
        dialog.setDirectory(proposed);
    else if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString name = dialog.selectedFiles().constFirst();
    // Some platform dialogs ignore the default suffix: a name typed without
    // an extension gets ".clr", unless it opens a file of exactly that name.
    const bool existing = mode == QFileDialog::AcceptOpen && QFileInfo::exists(name);
    if (QFileInfo(name).suffix().isEmpty() && !existing)
        name += QStringLiteral(".clr");
    return name;
}

} // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

void QtDesktop::showError(QWidget *parent, const QString &text)
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Huedora"), text, QMessageBox::Ok, parent);
    // Messages quote pasted and file text: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDesktop::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(
        QMessageBox::Question, tr("Confirm"), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(tr("&Yes"));
    box.button(QMessageBox::No)->setText(tr("&No"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Desktop::ColorChoice QtDesktop::pickColor(
    QWidget *parent, huedora::TColor color, const SlotColors &slotColors)
{
    // The dialog's static custom colours are the slots; Qt also keeps its
    // own copy between runs, so every opening sets all sixteen.
    const huedora::DialogSlotColors shown = huedora::SlotsToDialog(slotColors);
    for (int i = 0; i < huedora::SlotCount; ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgb(shown[std::size_t(i)]));
    QColorDialog dialog(ToQColor(color), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    ColorChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    choice.color = choice.accepted ? ToTColor(dialog.selectedColor()) : color;
    huedora::DialogSlotColors returned {};
    for (int i = 0; i < huedora::SlotCount; ++i)
        returned[std::size_t(i)] = QColorDialog::customColor(i).rgb();
    choice.slotColors = huedora::SlotsFromDialog(slotColors, returned);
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

void QtDesktop::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}

Desktop::ScreenPicking QtDesktop::screenPicking()
{
    // An X11 program in a Wayland session (XWayland) sees only its own
    // windows' pixels: there, too, only the portal can pick.
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return QGuiApplication::platformName() == QLatin1String("xcb") && !wayland
        ? ScreenPicking::ReadPixels
        : ScreenPicking::Portal;
}

std::unique_ptr<ScreenGrab> QtDesktop::grabScreen(QWidget *window)
{
    return GrabX11Screen(window);
}

void QtDesktop::pickPortalColor(QWidget *parent, PortalAnswered answered)
{
    if (!m_portal)
        m_portal = std::make_unique<ColorPortal>();
    // The portal's picker belongs to the window, where the desktop can say
    // so ("x11:" and its id; a Wayland surface needs an exported handle).
    QString window;
    if (parent && QGuiApplication::platformName() == QLatin1String("xcb"))
        window = QStringLiteral("x11:%1").arg(quint64(parent->window()->winId()), 0, 16);
    m_portal->pick(window, std::move(answered));
}

} // namespace huedora
