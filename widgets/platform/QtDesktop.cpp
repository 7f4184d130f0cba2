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
#include <QMimeData>
#include <QPushButton>

namespace huedora {

namespace {

// The dialog opened in the proposed folder or on the proposed file; the
// file chosen, or none.
std::optional<QString> chosenFile(QFileDialog &dialog, const QString &proposed)
{
    if (QFileInfo(proposed).isDir())
        dialog.setDirectory(proposed);
    else if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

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
    const std::optional<QString> chosen = chosenFile(dialog, proposed);
    if (!chosen)
        return std::nullopt;
    QString name = *chosen;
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

std::optional<QString> QtDesktop::openImageFileName(QWidget *parent, const QString &proposed)
{
    QFileDialog dialog(parent);
    dialog.setWindowTitle(tr("Pick from Image"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: The image dialog's filters; the patterns in brackets stay as they are.
    dialog.setNameFilters(
        {tr("Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"), tr("All Files (*)")});
    return chosenFile(dialog, proposed);
}

QString QtDesktop::clipboardText()
{
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

QByteArray QtDesktop::clipboardImage()
{
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return QByteArray();
    // What screenshot tools and browsers offer, the lossless first.
    for (const char *type : {"image/png", "image/bmp", "image/webp", "image/gif", "image/jpeg"}) {
        const QString name = QString::fromLatin1(type);
        if (data->hasFormat(name))
            return data->data(name);
    }
    return QByteArray();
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
    m_portal->pick(PortalParent(parent), std::move(answered));
}

void QtDesktop::cancelPortalColor()
{
    if (m_portal)
        m_portal->cancel();
}

// The portal's picker belongs to the window, where the desktop can say so:
// "x11:" and the window's id on X11 (an X11 program in a Wayland session
// too). On Wayland it takes a handle the window exports through
// xdg-foreign, which Qt 6.4 offers no way to make: there it stays empty,
// and the portal shows its picker on its own.
QString PortalParent(QWidget *parent)
{
    if (parent && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(quint64(parent->window()->winId()), 0, 16);
    return QString();
}

} // namespace huedora
