#pragma once

#include "storage/CustomColors.h"
#include "widgets/platform/ScreenGrab.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace huedora {

// Everything modal or system-wide the main window needs: message boxes,
// the colour and file dialogs, the clipboard, the screen's pixels and the
// desktop portal. Widget tests replace it with a scripted fake, so they need
// no real dialogs, no display, no screen grab and no portal.
class Desktop {
public:
    struct ColorChoice {
        bool accepted = false;
        huedora::TColor color = 0;
        SlotColors slotColors {};
    };

    // How a program picks a colour from the screen here: by reading the
    // screen's pixels itself (X11), or by asking the desktop portal, whose
    // picker the desktop shows (Wayland, where no program may read them).
    enum class ScreenPicking { ReadPixels, Portal };

    struct PortalAnswer {
        enum class Outcome {
            Picked,
            Cancelled,
            // An error, or an answer that is not a colour.
            Failed,
            // No portal answers on the session bus, or it has no colour picker.
            Unavailable,
            // The portal's screenshot interface is older than the version
            // that picks colours.
            TooOld,
        };
        Outcome outcome = Outcome::Failed;
        huedora::TColor color = 0;
        // The screenshot interface's version, for TooOld.
        unsigned version = 0;
    };
    // The version of the screenshot portal that has PickColor.
    static constexpr unsigned PortalPickVersion = 2;
    using PortalAnswered = std::function<void(const PortalAnswer &)>;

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
    // The file dialog for an image to pick colours from.
    virtual std::optional<QString> openImageFileName(QWidget *parent, const QString &proposed) = 0;
    // Plain text of the system clipboard.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    // An image on the clipboard as its owner offers it, encoded (a PNG where
    // it offers one); empty where it holds none.
    virtual QByteArray clipboardImage() = 0;

    virtual ScreenPicking screenPicking() = 0;
    // Grabs the keyboard and the pointer for a shown window of ours, its
    // events going to that window; nothing when another program holds
    // either.
    virtual std::unique_ptr<ScreenGrab> grabScreen(QWidget *window) = 0;
    // Asks the desktop portal for a colour picked on the screen; the answer
    // comes later, once, unless a later request replaced this one or it was
    // cancelled. A portal that never answers only leaves the request
    // waiting.
    virtual void pickPortalColor(QWidget *parent, PortalAnswered answered) = 0;
    // Closes the request waiting, if any, so that the desktop takes its
    // picker down; no answer comes for it.
    virtual void cancelPortalColor() = 0;
};

} // namespace huedora
