#pragma once

#include "storage/CustomColors.h"

#include <QString>

#include <optional>

class QWidget;

namespace huedora {

// Everything modal or system-wide the main window needs: message boxes,
// the colour and file dialogs, the clipboard. Widget tests replace it with
// a scripted fake, so they need no real dialogs and no display.
class Desktop {
public:
    struct ColorChoice {
        bool accepted = false;
        huedora::TColor color = 0;
        SlotColors slotColors {};
    };

    virtual ~Desktop() = default;

    // Error box: caption "Huedora", critical icon, OK.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // "Confirm" box with a question icon and "&Yes" / "&No"; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // The colour dialog with its sixteen custom slots (-1 is an empty slot).
    virtual ColorChoice pickColor(
        QWidget *parent, huedora::TColor color, const SlotColors &slotColors) = 0;
    // File dialogs for custom colour files, starting from a file to propose
    // or a folder to start in; nothing when cancelled.
    virtual std::optional<QString> openFileName(QWidget *parent, const QString &proposed) = 0;
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &proposed) = 0;
    // Plain text of the system clipboard.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
};

} // namespace huedora
