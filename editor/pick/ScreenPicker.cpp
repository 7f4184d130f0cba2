#include "editor/pick/ScreenPicker.h"

#include "editor/options/OptionsModel.h"
#include "widgets/Guard.h"
#include "widgets/WidgetColors.h"
#include "widgets/platform/Desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace huedora {

namespace {

// At most so many places remembered beneath the magnifiers: a pointer that
// flies makes many in the time a window takes to draw.
constexpr std::size_t MaxPlaces = 16;
// Where the grabbing magnifier waits while no screen of its X screen shows
// the pointer, and where it first shows: on no screen at all, so that it
// covers nothing before what lies beneath is read.
const QPoint away(-30000, -30000);

// The pixels around a device point with those outside every screen made
// transparent: between screens of different sizes the desktop shows
// nothing.
QImage onScreens(QImage pixels, QPoint topLeft, const std::vector<ScreenArea> &screens)
{
    const QRect area(topLeft, pixels.size());
    for (const ScreenArea &screen : screens) {
        if (DeviceRect(screen).contains(area))
            return pixels;
    }
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (!ScreenAt(screens, topLeft + QPoint(x, y)))
                pixels.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return pixels;
}

// Copies a part of one image into another, both placed at their device
// rectangles.
void copyInto(
    QImage &to, const QRect &toPlace, const QImage &from, const QRect &fromPlace, const QRect &part)
{
    const QRect common = toPlace.intersected(fromPlace).intersected(part);
    if (common.isEmpty())
        return;
    const auto bytes = std::size_t(common.width()) * sizeof(QRgb);
    for (int y = common.top(); y <= common.bottom(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(from.constScanLine(y - fromPlace.y())) +
            (common.x() - fromPlace.x());
        auto *target =
            reinterpret_cast<QRgb *>(to.scanLine(y - toPlace.y())) + (common.x() - toPlace.x());
        std::memcpy(target, source, bytes);
    }
}

} // namespace

QImage ScreenBeneath::read(ScreenGrab &grab, const QRect &device, int desktop)
{
    return std::move(read(grab, std::vector<QRect> {device}, desktop).front());
}

std::vector<QImage> ScreenBeneath::read(
    ScreenGrab &grab, const std::vector<QRect> &devices, int desktop)
{
    forgetSettled();
    // Each pixel from the latest place that holds it, which knows what the
    // earlier ones showed beneath them; only what no place remembers from
    // the screen, all of it asked for at once: as the magnifier follows the
    // pointer, its new place is mostly its old one.
    std::vector<QImage> images;
    std::vector<QRect> parts;
    std::vector<std::size_t> partOf;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const QRect &device = devices[i];
        QImage image(device.size(), QImage::Format_ARGB32);
        QRegion unknown(device);
        for (auto place = m_places.rbegin(); place != m_places.rend() && !unknown.isEmpty();
             ++place) {
            if (place->desktop != desktop || !place->device.intersects(device))
                continue;
            const QRegion known = unknown.intersected(place->device);
            for (const QRect &part : known)
                copyInto(image, device, place->pixels, place->device, part);
            unknown -= known;
        }
        for (const QRect &part : unknown) {
            parts.push_back(part);
            partOf.push_back(i);
        }
        images.push_back(std::move(image));
    }
    std::vector<QImage> read = grab.pixels(parts);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::size_t i = partOf[k];
        // Read whole: the screen's image as it comes.
        if (parts[k] == devices[i] && read[k].format() == QImage::Format_ARGB32) {
            images[i] = std::move(read[k]);
            continue;
        }
        if (read[k].format() != QImage::Format_ARGB32)
            read[k] = read[k].convertToFormat(QImage::Format_ARGB32);
        copyInto(images[i], devices[i], read[k], parts[k], parts[k]);
    }
    return images;
}

void ScreenBeneath::cover(ScreenGrab &grab, const QWidget *magnifier, const QRect &device,
    int desktop, std::optional<QImage> known)
{
    QImage pixels;
    if (!device.isEmpty())
        pixels = known ? std::move(*known) : read(grab, device, desktop);
    leave(magnifier);
    if (pixels.isNull())
        return;
    m_places.push_back({magnifier, desktop, device, std::move(pixels), QElapsedTimer()});
    while (m_places.size() > MaxPlaces)
        m_places.pop_front();
}

void ScreenBeneath::leave(const QWidget *magnifier)
{
    for (Place &place : m_places) {
        if (place.magnifier == magnifier && !place.left.isValid())
            place.left.start();
    }
}

void ScreenBeneath::forgetSettled()
{
    m_places.erase(std::remove_if(m_places.begin(), m_places.end(),
                       [](const Place &place) {
                           return place.left.isValid() && place.left.elapsed() > SettleMs;
                       }),
        m_places.end());
}

ScreenPicker::ScreenPicker(
    Desktop &desktop, OptionsModel &options, QWidget *owner, Describe describe)
    : QObject(owner), m_desktop(desktop), m_options(options), m_owner(owner),
      m_describe(std::move(describe))
{
}

ScreenPicker::~ScreenPicker()
{
    // The grab goes before the magnifier that holds it.
    m_grab.reset();
    if (m_window)
        m_window->removeEventFilter(this);
    for (const QPointer<Magnifier> &view : m_views)
        delete view;
    delete m_magnifier;
}

Magnifier *ScreenPicker::magnifier() const
{
    return m_magnifier;
}

Magnifier *ScreenPicker::shownMagnifier() const
{
    if (!m_grab)
        return m_magnifier;
    const auto desktop = std::size_t(m_grab->desktop());
    return desktop > 0 && desktop < m_views.size() && m_views[desktop] ? m_views[desktop].data()
                                                                       : m_magnifier.data();
}

bool ScreenPicker::start(const PickStep &step)
{
    if (active())
        return false;
    if (!m_magnifier) {
        m_magnifier = new Magnifier(m_owner);
        // Its window's events: a widget hears the pointer's place rounded to
        // whole logical pixels, which at a scale above 1 are several device
        // pixels.
        m_magnifier->winId();
        m_window = m_magnifier->windowHandle();
        m_window->installEventFilter(this);
    }
    m_step = step;
    m_pressed = Qt::NoButton;
    m_wheel = 0;
    m_beneath.clear();
    // The grab needs a window shown: first on no screen, so that it covers
    // nothing before what lies beneath it is read; then placed.
    m_magnifier->move(away);
    m_magnifier->show();
    m_grab = m_desktop.grabScreen(m_magnifier);
    if (!m_grab) {
        m_magnifier->hide();
        return false;
    }
    // Heard later: the grab that reports it goes in the end.
    connect(
        m_grab.get(), &ScreenGrab::lost, this, [this] { Guarded(m_owner, [this] { end(); }); },
        Qt::QueuedConnection);
    connect(m_grab.get(), &ScreenGrab::moved, this,
        [this] { Guarded(m_owner, [this] { refresh(); }); });
    // A screen that comes or goes moves the desktop's pixels under the
    // pointer: the run ends.
    const auto screensChanged = [this] { Guarded(m_owner, [this] { end(); }); };
    m_screenWatch = {connect(qApp, &QGuiApplication::screenAdded, this, screensChanged),
        connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged)};
    refresh();
    return true;
}

void ScreenPicker::setStep(const PickStep &step)
{
    m_step = step;
    refresh();
}

bool ScreenPicker::takesText() const
{
    return m_step.offersText && m_options.pickTextColor();
}

QRect ScreenPicker::aroundRect(QPoint device) const
{
    const QSize size = Magnifier::ReadSize(Magnifier::ZoomOf(m_options.magnifierZoom()));
    return QRect(device - QPoint(size.width() / 2, size.height() / 2), size);
}

QImage ScreenPicker::around(QPoint device)
{
    const QRect rect = aroundRect(device);
    return onScreens(
        m_beneath.read(*m_grab, rect, m_grab->desktop()), rect.topLeft(), m_grab->screens());
}

Take ScreenPicker::takeAt(QPoint device)
{
    if (!m_grab || !ScreenAt(m_grab->screens(), device))
        return Take();
    return TakeFrom(around(device), takesText());
}

Magnifier *ScreenPicker::viewOf(int desktop)
{
    if (desktop <= 0)
        return m_magnifier;
    if (m_views.size() <= std::size_t(desktop))
        m_views.resize(std::size_t(desktop) + 1);
    QPointer<Magnifier> &view = m_views[std::size_t(desktop)];
    if (!view) {
        // A window of that X screen's own, which takes no events: the grab
        // goes on sending them to the first.
        view = new Magnifier(nullptr);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->setFont(m_magnifier->font());
        view->setPalette(m_magnifier->palette());
        const std::vector<ScreenArea> screens = m_grab->screens();
        if (!screens.empty() && screens.front().screen)
            view->setScreen(screens.front().screen);
    }
    return view;
}

void ScreenPicker::place(Magnifier *magnifier, const QRect &logical, const ScreenArea &screen,
    int desktop, std::optional<QImage> beneath)
{
    if (magnifier->isVisible() && magnifier->geometry() == logical)
        return;
    // What it will cover, read before it does.
    m_beneath.cover(*m_grab, magnifier, DeviceRectOf(screen, logical), desktop, std::move(beneath));
    magnifier->setGeometry(logical);
    if (!magnifier->isVisible())
        magnifier->show();
}

void ScreenPicker::putAway()
{
    if (m_magnifier->pos() == away)
        return;
    m_beneath.leave(m_magnifier);
    m_magnifier->move(away);
}

void ScreenPicker::refresh()
{
    if (!m_grab)
        return;
    const QPoint at = m_grab->pointer();
    const int desktop = m_grab->desktop();
    const std::vector<ScreenArea> screens = m_grab->screens();
    const ScreenArea *screen = ScreenAt(screens, at);
    Magnifier *shown = viewOf(desktop);
    // Where the magnifier goes at the size it has (it only grows while
    // shown): what lies there is read with the pixels around the pointer,
    // in one trip to the server.
    const QSize size = shown->wantedSize();
    std::optional<QRect> target;
    if (screen)
        target = QRect(MagnifierPlace(LogicalPoint(*screen, at), size, screen->logical), size);
    const QRect read = aroundRect(at);
    std::vector<QRect> rects = {read};
    if (target && !(shown->isVisible() && shown->geometry() == *target))
        rects.push_back(DeviceRectOf(*screen, *target));
    std::vector<QImage> pixels = m_beneath.read(*m_grab, rects, desktop);

    Magnifier::View view;
    view.pixels = onScreens(std::move(pixels[0]), read.topLeft(), screens);
    view.zoom = Magnifier::ZoomOf(m_options.magnifierZoom());
    view.prompt = m_step.prompt;
    view.offersText = m_step.offersText;
    view.take = screen ? TakeFrom(view.pixels, takesText()) : Take();
    if (view.take.color)
        view.lines = m_describe(*view.take.color);
    // On the pointer's X screen; the others' views out of the way.
    for (std::size_t other = 1; other < m_views.size(); ++other) {
        if (m_views[other] && m_views[other] != shown && m_views[other]->isVisible()) {
            m_beneath.leave(m_views[other]);
            m_views[other]->hide();
        }
    }
    if (shown != m_magnifier)
        putAway();
    shown->setView(std::move(view));
    // Beside the pointer on its own screen, in that screen's coordinates;
    // what lies beneath read again where the magnifier had to grow.
    if (!screen)
        return;
    if (shown->wantedSize() == size) {
        std::optional<QImage> beneath;
        if (pixels.size() > 1)
            beneath = std::move(pixels[1]);
        place(shown, *target, *screen, desktop, std::move(beneath));
        return;
    }
    const QSize grown = shown->wantedSize();
    place(shown, QRect(MagnifierPlace(LogicalPoint(*screen, at), grown, screen->logical), grown),
        *screen, desktop, std::nullopt);
}

void ScreenPicker::pick(std::optional<TColor> color)
{
    // Outside every screen there is nothing to pick.
    if (!color || !m_grab)
        return;
    m_pressed = Qt::NoButton;
    Q_EMIT picked(*color);
}

void ScreenPicker::end()
{
    if (!m_grab)
        return;
    stop();
    Q_EMIT ended();
}

void ScreenPicker::stop()
{
    for (const QMetaObject::Connection &watch : m_screenWatch)
        disconnect(watch);
    m_screenWatch.clear();
    m_grab.reset();
    if (m_magnifier)
        m_magnifier->hide();
    for (const QPointer<Magnifier> &view : m_views) {
        if (view)
            view->hide();
    }
    m_beneath.clear();
    m_pressed = Qt::NoButton;
}

void ScreenPicker::zoomBy(int steps)
{
    const int zoom = m_options.magnifierZoom();
    m_options.setMagnifierZoom(Magnifier::ZoomStep(zoom, steps));
    refresh();
}

bool ScreenPicker::keyPressed(const QKeyEvent *event)
{
    const PickKey key = PickKeyOf(event);
    switch (key.does) {
    case PickKey::Does::Move:
        m_grab->movePointer(m_grab->pointer() + key.by);
        refresh();
        break;
    case PickKey::Does::Pick:
        pick(takeAt(m_grab->pointer()).color);
        break;
    case PickKey::Does::SwitchTake:
        if (m_step.offersText) {
            m_options.setPickTextColor(!m_options.pickTextColor());
            refresh();
        }
        break;
    case PickKey::Does::Zoom:
        zoomBy(key.zoomSteps);
        break;
    case PickKey::Does::Cancel:
        end();
        break;
    case PickKey::Does::Held:
    case PickKey::Does::Nothing:
        // No other key reaches anything while the picker has the keyboard.
        break;
    }
    return true;
}

bool ScreenPicker::mouseEvent(QEvent *event)
{
    const auto button = [event] { return static_cast<const QMouseEvent *>(event)->button(); };
    switch (event->type()) {
    case QEvent::MouseMove:
        // The grab reports every motion (moved), also those Qt drops.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_pressed == Qt::NoButton &&
            (button() == Qt::LeftButton || button() == Qt::RightButton)) {
            m_pressed = button();
            // Where the click was, not where the pointer has gone since.
            const QPointF at = static_cast<const QMouseEvent *>(event)->globalPosition();
            const QPoint pointer = m_grab->pointer();
            const std::optional<QPoint> device = DevicePoint(m_grab->screens(), at);
            m_pressedColor = takeAt(device.value_or(pointer)).color;
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (button() != m_pressed)
            return true;
        m_pressed = Qt::NoButton;
        if (button() == Qt::RightButton)
            end();
        else
            pick(m_pressedColor);
        return true;
    default:
        return false;
    }
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Not while the magnifier goes: it is no longer one then.
    if (!m_grab || watched != m_window)
        return false;
    bool handled = false;
    Guarded(m_owner, [&] {
        switch (event->type()) {
        case QEvent::KeyPress:
            handled = keyPressed(static_cast<QKeyEvent *>(event));
            break;
        case QEvent::KeyRelease:
            handled = true;
            break;
        case QEvent::Wheel: {
            // A notch is 120 eighths of a degree; a touchpad sends less.
            m_wheel += static_cast<QWheelEvent *>(event)->angleDelta().y();
            const int steps = m_wheel / 120;
            m_wheel -= steps * 120;
            if (steps != 0)
                zoomBy(steps);
            handled = true;
            break;
        }
        default:
            handled = mouseEvent(event);
            break;
        }
    });
    return handled;
}

} // namespace huedora
