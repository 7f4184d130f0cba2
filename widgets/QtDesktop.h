/*
 * Declares the Desktop implementation made of Qt's own dialogs and clipboard, so that code holding
 * a Desktop need not name those classes; it adds no data members, and a file name can come back
 * empty.
 */
#pragma once

#include "widgets/Desktop.h"

namespace huedora {

// The real desktop: QMessageBox, QColorDialog, QFileDialog, QClipboard.
class QtDesktop final : public Desktop {
public:
    void showError(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    ColorChoice pickColor(
        QWidget *parent, huedora::TColor color, const SlotColors &slotColors) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &proposed) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &proposed) override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;
};

} // namespace huedora
