#pragma once

#include "core/color.h"
#include "editor/pick/Magnifier.h"
#include "widgets/platform/ScreenGrab.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QWheelEvent;

namespace huedora {

class Desktop;
class OptionsModel;

// What the screen showed where a magnifier of ours is or lately was, read
// before it went there: the screen itself shows the magnifier there, and
// where it has just left, its pixels until the window beneath draws again.
class ScreenBeneath {
public:
    // How long a place the magnifier left is still read from memory: more
    // than any window takes to draw what it uncovered.
    static constexpr int SettleMs = 500;

    // The screen's pixels of a device rectangle of a desktop, with what
    // lies beneath the magnifiers.
    QImage read(ScreenGrab &grab, const QRect &device, int desktop);
    // Several rectangles' at once.
    std::vector<QImage> read(ScreenGrab &grab, const std::vector<QRect> &devices, int desktop);
    // Before a magnifier goes to a device rectangle of a desktop (empty:
    // away from every screen); what lies there, if it was read already.
    void cover(ScreenGrab &grab, const QWidget *magnifier, const QRect &device, int desktop,
        std::optional<QImage> known = std::nullopt);
    // A magnifier went away.
    void leave(const QWidget *magnifier);
    void clear() { m_places.clear(); }

private:
    struct Place {
        const QWidget *magnifier;
        int desktop;
        QRect device;
        QImage pixels;
        // Running since it left; not started while it is there.
        QElapsedTimer left;
    };
    void forgetSettled();

    std::deque<Place> m_places; // the oldest first
};

// Picking a colour from the screen's pixels: while it picks, the keyboard
// and the pointer are grabbed, the pointer is a cross and the magnifier
// follows it, saying what the step asks for. A left click, Enter or Space
// picks the pixel under the pointer, or the text's colour there where the
// step offers it and Tab chose it; the arrow keys move the pointer by one
// device pixel, with Shift by ten; the wheel and + and - zoom; Esc or a
// right click ends. The grab is given back on stop(), an end, a lost grab
// and a screen added or removed, and when the picker goes. A run of several
// picks keeps its grab from one step to the next (setStep). It reads the
// screen without its own magnifier, and follows the pointer to another X
// screen.
class ScreenPicker final : public QObject {
    Q_OBJECT

public:
    // The magnifier's lines on a colour the step would take.
    using Describe = std::function<QStringList(TColor color)>;

    ScreenPicker(Desktop &desktop, OptionsModel &options, QWidget *owner, Describe describe);
    ~ScreenPicker() override;

    // Starts picking as the step says; false, with nothing shown and
    // nothing grabbed, when the keyboard and the pointer cannot be had.
    bool start(const PickStep &step);
    // The next step of a run, the grab kept.
    void setStep(const PickStep &step);
    // Gives the grab back.
    void stop();
    bool active() const { return m_grab != nullptr; }
    // The one that holds the grab, and the one the pointer's X screen
    // shows (the same but on another X screen).
    Magnifier *magnifier() const;
    Magnifier *shownMagnifier() const;

Q_SIGNALS:
    // A pick; the grab is still held.
    void picked(huedora::TColor color);
    // Ended before a pick (Esc, a right click, a lost grab, a screen that
    // came or went); the grab is given back.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // What a click at a device point takes: the pixel, or the text's colour
    // there; no colour outside the screens.
    Take takeAt(QPoint device);
    // The pixels around a device point that a view and a take need,
    // transparent outside the screens.
    QImage around(QPoint device);
    QRect aroundRect(QPoint device) const;
    Magnifier *viewOf(int desktop);
    void place(Magnifier *magnifier, const QRect &logical, const ScreenArea &screen, int desktop,
        std::optional<QImage> beneath);
    // The grabbing magnifier out of the way, covering no screen.
    void putAway();
    void pick(std::optional<TColor> color);
    void end();
    bool keyPressed(const QKeyEvent *event);
    bool mouseEvent(QEvent *event);
    void zoomBy(int steps);
    bool takesText() const;

    Desktop &m_desktop;
    OptionsModel &m_options;
    QPointer<QWidget> m_owner;
    Describe m_describe;
    QPointer<Magnifier> m_magnifier; // made on first use
    // The views on the display's other X screens, by desktop; made there
    // the first time the pointer goes there.
    std::vector<QPointer<Magnifier>> m_views;
    QPointer<QWindow> m_window; // its window, whose events the picker takes
    std::unique_ptr<ScreenGrab> m_grab;
    ScreenBeneath m_beneath;
    PickStep m_step;
    // The button pressed, and the colour it takes: the click acts when the
    // button comes up, so that no other program sees its release.
    Qt::MouseButton m_pressed = Qt::NoButton;
    std::optional<TColor> m_pressedColor;
    // Wheel turns in eighths of a degree, toward the next zoom.
    int m_wheel = 0;
    std::vector<QMetaObject::Connection> m_screenWatch;
};

} // namespace huedora
