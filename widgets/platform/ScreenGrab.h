#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

class QScreen;

namespace huedora {

// A screen of the desktop: where it lies in the windows' (logical)
// coordinates and how many device pixels one of them holds. Its device
// pixels start at the same top-left point, as Qt places screens.
struct ScreenArea {
    QRect logical;
    qreal ratio = 1;
    // The Qt screen it is; none on a fake desktop.
    QScreen *screen = nullptr;
};

// The screen's place in device pixels.
QRect DeviceRect(const ScreenArea &screen);
// The screen that shows a device pixel; none for a pixel between screens.
const ScreenArea *ScreenAt(const std::vector<ScreenArea> &screens, QPoint device);
// A device pixel's place in the windows' coordinates on its screen.
QPointF LogicalPoint(const ScreenArea &screen, QPoint device);
// The device pixel at a point of the windows' coordinates, on the screen
// that holds it; none between screens.
std::optional<QPoint> DevicePoint(const std::vector<ScreenArea> &screens, QPointF logical);
// The desktop's screens as Qt has them now.
std::vector<ScreenArea> DesktopScreens();
// A rectangle of the windows' coordinates on a screen in its device pixels,
// every pixel it touches.
QRect DeviceRectOf(const ScreenArea &screen, const QRect &logical);

// While one lives, the keyboard and the pointer go to one window of ours
// and to no other program; destroying it gives them back. Points and
// rectangles are in device pixels of the whole desktop.
//
// A display of several X screens without Xinerama is several desktops, each
// with coordinates of its own: pointer() finds the one the pointer is on
// (desktop() tells which: 0 is the grabbing window's, the others follow in
// the display's order), and screens(), pixels() and movePointer() are of
// that one until pointer() finds it elsewhere.
class ScreenGrab : public QObject {
    Q_OBJECT

public:
    virtual QPoint pointer() = 0;
    virtual int desktop() { return 0; }
    virtual void movePointer(QPoint device) = 0;
    // The screen's pixels; a pixel outside the desktop is transparent.
    virtual QImage pixels(const QRect &device) = 0;
    // Several rectangles' at once (where the server is asked for all before
    // any answer is awaited).
    virtual std::vector<QImage> pixels(const std::vector<QRect> &device);
    virtual std::vector<ScreenArea> screens() = 0;

Q_SIGNALS:
    // The desktop took the grab back (the window was hidden or unmapped):
    // the keyboard and the pointer are no longer ours.
    void lost();
    // The server saw the pointer move. Heard from the server itself: Qt
    // drops a motion to the place where it last saw the pointer, which may
    // be from before this grab, when the pointer went elsewhere unseen.
    void moved();
};

} // namespace huedora
