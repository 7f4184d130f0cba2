#pragma once

#include "widgets/platform/Desktop.h"

#include <QCoreApplication>

#include <memory>

namespace huedora {

class ColorPortal;

// The real desktop: QMessageBox, QColorDialog, QFileDialog, QClipboard; the
// screen through xcb on X11, else the desktop portal over D-Bus.
class QtDesktop final : public Desktop {
    Q_DECLARE_TR_FUNCTIONS(huedora::QtDesktop)

public:
    QtDesktop();
    ~QtDesktop() override;

    void showError(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    ColorChoice pickColor(
        QWidget *parent, huedora::TColor color, const SlotColors &slotColors) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &proposed) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &proposed) override;
    std::optional<QString> openImageFileName(QWidget *parent, const QString &proposed) override;
    QString clipboardText() override;
    QByteArray clipboardImage() override;
    void setClipboardText(const QString &text) override;
    ScreenPicking screenPicking() override;
    std::unique_ptr<ScreenGrab> grabScreen(QWidget *window) override;
    void pickPortalColor(QWidget *parent, PortalAnswered answered) override;
    void cancelPortalColor() override;

private:
    // Made on first use.
    std::unique_ptr<ColorPortal> m_portal;
};

// The parent window handle a portal request names for a window of ours.
QString PortalParent(QWidget *parent);

} // namespace huedora
