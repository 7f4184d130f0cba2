#include "editor/pick/ScreenPicker.h"

#include "editor/pick/Magnifier.h"
#include "widgets/Guard.h"
#include "widgets/WidgetColors.h"
#include "widgets/platform/Desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace huedora {

namespace {

constexpr int Half = Magnifier::Span / 2;

// The pixels around a device point with those outside every screen made
// transparent: between screens of different sizes the desktop shows
// nothing.
QImage onScreens(QImage pixels, QPoint topLeft, const std::vector<ScreenArea> &screens)
{
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (!ScreenAt(screens, topLeft + QPoint(x, y)))
                pixels.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return pixels;
}

} // namespace

ScreenPicker::ScreenPicker(Desktop &desktop, QWidget *owner, Describe describe)
    : QObject(owner), m_desktop(desktop), m_owner(owner), m_describe(std::move(describe))
{
}

ScreenPicker::~ScreenPicker()
{
    // The grab goes before the magnifier that holds it.
    m_grab.reset();
    if (m_window)
        m_window->removeEventFilter(this);
    delete m_magnifier;
}

Magnifier *ScreenPicker::magnifier() const
{
    return m_magnifier;
}

bool ScreenPicker::start(const QString &prompt)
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
    m_prompt = prompt;
    m_pressed = Qt::NoButton;
    // The grab needs a window on the screen: shown first where the pointer
    // is, then placed as the grab tells.
    m_magnifier->move(QCursor::pos() + QPoint(24, 24));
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
    // A screen that comes or goes moves the desktop's pixels under the
    // pointer: the run ends.
    const auto screensChanged = [this] { Guarded(m_owner, [this] { end(); }); };
    m_screenWatch = {connect(qApp, &QGuiApplication::screenAdded, this, screensChanged),
        connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged)};
    refresh();
    return true;
}

void ScreenPicker::setStep(const QString &prompt)
{
    m_prompt = prompt;
    refresh();
}

std::optional<TColor> ScreenPicker::colorUnderPointer()
{
    if (!m_grab)
        return std::nullopt;
    return colorAt(m_grab->pointer());
}

std::optional<TColor> ScreenPicker::colorAt(QPoint device)
{
    if (!m_grab || !ScreenAt(m_grab->screens(), device))
        return std::nullopt;
    const QImage pixel = m_grab->pixels(QRect(device, QSize(1, 1)));
    if (pixel.isNull() || qAlpha(pixel.pixel(0, 0)) < 255)
        return std::nullopt;
    return ToTColor(pixel.pixel(0, 0));
}

void ScreenPicker::refresh()
{
    if (!m_grab)
        return;
    const QPoint at = m_grab->pointer();
    const std::vector<ScreenArea> screens = m_grab->screens();
    const QPoint topLeft = at - QPoint(Half, Half);
    const QImage pixels = onScreens(
        m_grab->pixels(QRect(topLeft, QSize(Magnifier::Span, Magnifier::Span))), topLeft, screens);
    QStringList lines;
    const QRgb middle = pixels.pixel(Half, Half);
    if (qAlpha(middle) == 255)
        lines = m_describe(ToTColor(middle));
    m_magnifier->setView(pixels, m_prompt, lines);
    // Beside the pointer on its own screen, in that screen's coordinates.
    if (const ScreenArea *screen = ScreenAt(screens, at)) {
        const QPoint place =
            MagnifierPlace(LogicalPoint(*screen, at), m_magnifier->size(), screen->logical);
        if (place != m_magnifier->pos())
            m_magnifier->move(place);
    }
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
    m_pressed = Qt::NoButton;
}

bool ScreenPicker::keyPressed(const QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        by = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        by = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        by = QPoint(0, step);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down picks once.
        if (!event->isAutoRepeat())
            pick(colorUnderPointer());
        return true;
    case Qt::Key_Escape:
        end();
        return true;
    default:
        // No other key reaches anything while the picker has the keyboard.
        return true;
    }
    m_grab->movePointer(m_grab->pointer() + by);
    refresh();
    return true;
}

bool ScreenPicker::mouseEvent(QEvent *event)
{
    const auto button = [event] { return static_cast<const QMouseEvent *>(event)->button(); };
    switch (event->type()) {
    case QEvent::MouseMove:
        refresh();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_pressed == Qt::NoButton &&
            (button() == Qt::LeftButton || button() == Qt::RightButton)) {
            m_pressed = button();
            // Where the click was, not where the pointer has gone since.
            const QPointF at = static_cast<const QMouseEvent *>(event)->globalPosition();
            const std::optional<QPoint> device = DevicePoint(m_grab->screens(), at);
            m_pressedColor = device ? colorAt(*device) : colorUnderPointer();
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
        case QEvent::Wheel:
            handled = true;
            break;
        default:
            handled = mouseEvent(event);
            break;
        }
    });
    return handled;
}

} // namespace huedora
