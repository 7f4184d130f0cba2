#include "widgets/platform/X11ScreenGrab.h"
#include "widgets/platform/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace huedora {

namespace {

// How the root window's pixels are laid out in a Z-format image.
struct PixelFormat {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    bool msbFirst = false;
    std::uint32_t masks[3] {};
};

int lowestBit(std::uint32_t mask)
{
    return mask ? std::countr_zero(mask) : 0;
}

// A channel of a pixel value, scaled to 0-255 whatever its width.
int channelOf(std::uint32_t value, std::uint32_t mask)
{
    if (!mask)
        return 0;
    const std::uint32_t top = mask >> lowestBit(mask);
    return int(((value & mask) >> lowestBit(mask)) * 255u / top);
}

std::optional<PixelFormat> rootFormat(xcb_connection_t *c, const xcb_screen_t *screen)
{
    PixelFormat format;
    const xcb_setup_t *setup = xcb_get_setup(c);
    format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            format.bitsPerPixel = f.data->bits_per_pixel;
            format.scanlinePad = f.data->scanline_pad;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual)
                continue;
            // Only a visual whose pixel values hold the channels themselves.
            if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                return std::nullopt;
            format.masks[0] = v.data->red_mask;
            format.masks[1] = v.data->green_mask;
            format.masks[2] = v.data->blue_mask;
        }
    }
    const int bpp = format.bitsPerPixel;
    if ((bpp != 16 && bpp != 24 && bpp != 32) || format.scanlinePad < 8 || !format.masks[0])
        return std::nullopt;
    return format;
}

// An X screen: its root window, its size and how its pixels are laid out.
struct Root {
    xcb_window_t window = 0;
    QRect rect;
    std::optional<PixelFormat> format;
};

// XInput 2's motion event, in the generic events of its extension, and
// where xcb's copy of it holds the root window and the place on it (xcb
// puts a 32-bit full sequence number after the first 32 bytes).
constexpr std::uint16_t XiMotion = 6;
constexpr std::size_t XiRootAt = 20;
constexpr std::size_t XiRootXAt = 36;
constexpr std::size_t XiRootYAt = 40;

class X11Grab final : public ScreenGrab, public QAbstractNativeEventFilter {
public:
    X11Grab(QWidget *window, xcb_connection_t *connection)
        : m_window(window), m_connection(connection), m_id(xcb_window_t(window->winId()))
    {
    }
    ~X11Grab() override { release(); }

    bool grab();
    QPoint pointer() override;
    int desktop() override { return m_desktop; }
    void movePointer(QPoint device) override;
    QImage pixels(const QRect &device) override;
    std::vector<QImage> pixels(const std::vector<QRect> &device) override;
    std::vector<ScreenArea> screens() override;

protected:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void findRoots(xcb_window_t own);
    void findScreens();
    void release();
    // Told later: whoever hears it may end this grab at once.
    void reportLost();
    // Told once the events at hand are handled: one refresh for a burst.
    void reportMoved();
    // Where a motion the server reported left the pointer.
    void seen(xcb_window_t root, QPoint at);
    // A request for a rectangle's pixels, and its answer made an image.
    std::optional<xcb_get_image_cookie_t> ask(const QRect &part);
    QImage answer(
        const QRect &device, const QRect &part, std::optional<xcb_get_image_cookie_t> cookie);

    QPointer<QWidget> m_window;
    xcb_connection_t *m_connection;
    xcb_window_t m_id;
    // The grabbing window's X screen first, then the display's others.
    std::vector<Root> m_roots;
    // Qt's screens on each of them.
    std::vector<std::vector<ScreenArea>> m_screens;
    int m_desktop = 0;
    // Where the latest motion left the pointer (its desktop and place),
    // which saves asking the server; none before the first.
    std::optional<std::pair<int, QPoint>> m_seen;
    int m_xinput = -1; // the XInput extension's opcode, when there
    bool m_grabbed = false;
    bool m_lost = false;
    bool m_movePending = false;
};

void X11Grab::findRoots(xcb_window_t own)
{
    std::vector<Root> others;
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); s.rem;
         xcb_screen_next(&s)) {
        Root root {s.data->root, QRect(0, 0, s.data->width_in_pixels, s.data->height_in_pixels),
            rootFormat(m_connection, s.data)};
        if (root.window == own)
            m_roots.insert(m_roots.begin(), root);
        else
            others.push_back(root);
    }
    m_roots.insert(m_roots.end(), others.begin(), others.end());
}

// Qt's screens by X screen: the screens of one X screen are each other's
// siblings. Qt lists the X screens in the display's order, the one of the
// primary screen first; the grabbing window's screen tells which is its.
void X11Grab::findScreens()
{
    std::vector<std::vector<ScreenArea>> groups;
    std::vector<QList<QScreen *>> siblings;
    int own = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        auto group = std::find_if(siblings.begin(), siblings.end(),
            [screen](const QList<QScreen *> &list) { return list.contains(screen); });
        if (group == siblings.end()) {
            siblings.push_back(screen->virtualSiblings());
            groups.emplace_back();
            group = siblings.end() - 1;
        }
        const auto index = std::size_t(group - siblings.begin());
        groups[index].push_back({screen->geometry(), screen->devicePixelRatio(), screen});
        if (screen == m_window->screen())
            own = int(index);
    }
    if (own > 0)
        std::rotate(groups.begin(), groups.begin() + own, groups.begin() + own + 1);
    // Each X screen its screens; where Qt's do not tell, all on the
    // grabbing window's.
    if (groups.size() != m_roots.size()) {
        m_screens.assign(m_roots.size(), {});
        m_screens[0] = DesktopScreens();
        return;
    }
    m_screens = std::move(groups);
}

bool X11Grab::grab()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || !m_window->isVisible())
        return false;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_id), nullptr));
    if (!geometry)
        return false;
    findRoots(geometry->root);
    if (m_roots.empty() || m_roots[0].window != geometry->root)
        return false;
    findScreens();
    const char xinput[] = "XInputExtension";
    const XcbReply<xcb_query_extension_reply_t> extension(xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, sizeof xinput - 1, xinput), nullptr));
    if (extension && extension->present)
        m_xinput = extension->major_opcode;
    // Both or neither: a keyboard grab alone would leave the clicks to other
    // programs.
    if (!handle->setKeyboardGrabEnabled(true))
        return false;
    if (!handle->setMouseGrabEnabled(true)) {
        handle->setKeyboardGrabEnabled(false);
        return false;
    }
    m_grabbed = true;
    // Qt's own routing: every key and pointer event to this window's widget.
    m_window->grabKeyboard();
    m_window->grabMouse();
    m_window->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    return true;
}

std::vector<ScreenArea> X11Grab::screens()
{
    return m_screens.empty() ? std::vector<ScreenArea>() : m_screens[std::size_t(m_desktop)];
}

void X11Grab::release()
{
    if (!m_grabbed)
        return;
    m_grabbed = false;
    qApp->removeNativeEventFilter(this);
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->releaseMouse();
        m_window->releaseKeyboard();
        if (QWindow *handle = m_window->windowHandle()) {
            handle->setMouseGrabEnabled(false);
            handle->setKeyboardGrabEnabled(false);
        }
    }
    // Given back now, not at the next request.
    xcb_flush(m_connection);
}

void X11Grab::reportLost()
{
    if (m_lost)
        return;
    m_lost = true;
    QTimer::singleShot(0, this, [this] { Q_EMIT lost(); });
}

void X11Grab::reportMoved()
{
    if (m_movePending)
        return;
    m_movePending = true;
    QTimer::singleShot(0, this, [this] {
        m_movePending = false;
        Q_EMIT moved();
    });
}

bool X11Grab::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MOTION_NOTIFY: {
        const auto *motion = reinterpret_cast<const xcb_motion_notify_event_t *>(event);
        seen(motion->root, QPoint(motion->root_x, motion->root_y));
        reportMoved();
        break;
    }
    case XCB_GE_GENERIC: {
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        if (m_xinput >= 0 && generic->extension == m_xinput && generic->event_type == XiMotion) {
            if (generic->length >= 4) {
                const auto *bytes = reinterpret_cast<const std::uint8_t *>(event);
                std::uint32_t root = 0;
                std::int32_t x = 0;
                std::int32_t y = 0;
                std::memcpy(&root, bytes + XiRootAt, 4);
                std::memcpy(&x, bytes + XiRootXAt, 4);
                std::memcpy(&y, bytes + XiRootYAt, 4);
                // Fixed point, 16 bits of fraction.
                seen(root, QPoint(x >> 16, y >> 16));
            } else {
                m_seen.reset();
            }
            reportMoved();
        }
        break;
    }
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_id)
            reportLost();
        break;
    case XCB_FOCUS_OUT: {
        // The server ends a grab with this when the window stops being
        // viewable.
        const auto *focus = reinterpret_cast<const xcb_focus_out_event_t *>(event);
        if (focus->event == m_id && focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            reportLost();
        break;
    }
    default:
        break;
    }
    return false;
}

bool X11Grab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        reportLost();
    return false;
}

void X11Grab::seen(xcb_window_t root, QPoint at)
{
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        if (m_roots[i].window == root) {
            m_seen = std::pair(int(i), at);
            return;
        }
    }
    m_seen.reset();
}

// Where the latest motion left it, or else as the server answers: the
// reply names the root window the pointer is on, and its place there.
QPoint X11Grab::pointer()
{
    if (m_seen) {
        m_desktop = m_seen->first;
        return m_seen->second;
    }
    const XcbReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        m_connection, xcb_query_pointer(m_connection, m_roots[0].window), nullptr));
    if (!reply)
        return QPoint();
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        if (m_roots[i].window == reply->root)
            m_desktop = int(i);
    }
    return QPoint(reply->root_x, reply->root_y);
}

void X11Grab::movePointer(QPoint device)
{
    const Root &root = m_roots[std::size_t(m_desktop)];
    const QPoint to(std::clamp(device.x(), root.rect.left(), root.rect.right()),
        std::clamp(device.y(), root.rect.top(), root.rect.bottom()));
    xcb_warp_pointer(m_connection, XCB_NONE, root.window, 0, 0, 0, 0, std::int16_t(to.x()),
        std::int16_t(to.y()));
    xcb_flush(m_connection);
    m_seen = std::pair(m_desktop, to);
}

std::optional<xcb_get_image_cookie_t> X11Grab::ask(const QRect &part)
{
    const Root &root = m_roots[std::size_t(m_desktop)];
    if (part.isEmpty() || !root.format)
        return std::nullopt;
    return xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root.window,
        std::int16_t(part.x()), std::int16_t(part.y()), std::uint16_t(part.width()),
        std::uint16_t(part.height()), ~0u);
}

QImage X11Grab::pixels(const QRect &device)
{
    const QRect part = device.intersected(m_roots[std::size_t(m_desktop)].rect);
    return answer(device, part, ask(part));
}

// Every request sent before the first answer is awaited: one trip to the
// server for all.
std::vector<QImage> X11Grab::pixels(const std::vector<QRect> &device)
{
    const QRect &rect = m_roots[std::size_t(m_desktop)].rect;
    std::vector<std::optional<xcb_get_image_cookie_t>> cookies;
    for (const QRect &wanted : device)
        cookies.push_back(ask(wanted.intersected(rect)));
    std::vector<QImage> images;
    for (std::size_t i = 0; i < device.size(); ++i)
        images.push_back(answer(device[i], device[i].intersected(rect), cookies[i]));
    return images;
}

QImage X11Grab::answer(
    const QRect &device, const QRect &part, std::optional<xcb_get_image_cookie_t> cookie)
{
    QImage image(device.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!cookie)
        return image;
    const Root &root = m_roots[std::size_t(m_desktop)];
    const XcbReply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(m_connection, *cookie, nullptr));
    if (!reply)
        return image;
    const PixelFormat &f = *root.format;
    const int bytes = f.bitsPerPixel / 8;
    const int stride =
        ((part.width() * f.bitsPerPixel + f.scanlinePad - 1) / f.scanlinePad) * f.scanlinePad / 8;
    const std::uint8_t *data = xcb_get_image_data(reply.get());
    if (xcb_get_image_data_length(reply.get()) < stride * part.height())
        return image;
    // The usual layout, 32 bits of 0x00RRGGBB in this machine's byte order,
    // is copied as it is: a snapshot beneath the magnifier is thousands of
    // pixels.
    const bool plain = bytes == 4 && !f.msbFirst && f.masks[0] == 0xFF0000 &&
        f.masks[1] == 0xFF00 && f.masks[2] == 0xFF && std::endian::native == std::endian::little;
    for (int y = 0; y < part.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(part.y() - device.y() + y));
        if (plain) {
            const auto *row = data + y * stride;
            for (int x = 0; x < part.width(); ++x) {
                std::uint32_t value;
                std::memcpy(&value, row + 4 * x, 4);
                line[part.x() - device.x() + x] = 0xFF000000u | value;
            }
            continue;
        }
        for (int x = 0; x < part.width(); ++x) {
            const std::uint8_t *p = data + y * stride + x * bytes;
            std::uint32_t value = 0;
            for (int b = 0; b < bytes; ++b)
                value |= std::uint32_t(p[b]) << (8 * (f.msbFirst ? bytes - 1 - b : b));
            line[part.x() - device.x() + x] = qRgb(channelOf(value, f.masks[0]),
                channelOf(value, f.masks[1]), channelOf(value, f.masks[2]));
        }
    }
    return image;
}

} // namespace

std::unique_ptr<ScreenGrab> GrabX11Screen(QWidget *window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || !x11 || !x11->connection())
        return nullptr;
    auto grab = std::make_unique<X11Grab>(window, x11->connection());
    if (!grab->grab())
        return nullptr;
    return grab;
}

} // namespace huedora
