/*
 * Learns from the X11 window manager how thick a frame a hidden window will get. The request goes
 * to the root window as a client message, and the answer is read back from a property on the
 * window itself, polled until it holds four values or the time is up. The helpers each wait for
 * the server's reply, so the calling thread blocks throughout.
 */
#include "widgets/platform/FrameExtents.h"
#include "widgets/platform/XcbReply.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace huedora {

namespace {

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means the request
// failed, not that the window manager lacks the feature; supported() settles that.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length counts 32-bit units, so 4 asks for at most 16 bytes. A property of another type than
// CARDINAL comes back without its value.
XcbReply<xcb_get_property_reply_t> property(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, std::uint32_t length)
{
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, name, XCB_ATOM_CARDINAL, 0, length), nullptr));
}

// Looks at the first 4096 atoms of the root window's list; a feature listed beyond them counts as
// unsupported.
bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == feature)
            return true;
    }
    return false;
}

} // namespace

std::optional<QMargins> RequestFrameExtents(QWidget *window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || window->isVisible())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        !supported(connection, screen->root, request))
        return std::nullopt;

    // winId() creates the native window if there is none yet: the request needs an id to name,
    // though nothing is mapped.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer is a property on the window, set as soon as the window
    // manager reads the request; a busy one gets a moment, no more.
    QElapsedTimer waited;
    waited.start();
    // Reads at least once, and checks the time only between reads, so a slow reply can stretch the
    // wait past 200 ms.
    do {
        const XcbReply<xcb_get_property_reply_t> reply = property(connection, id, extents, 4);
        // A property not set yet has format 0 and fails here, which leads to another try.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            // QMargins takes left, top, right, bottom, so the values 1, 2, 30, 4 become
            // QMargins(1, 30, 2, 4).
            const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
            // left, right, top, bottom
            return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        QThread::msleep(2);
    } while (waited.elapsed() < 200);
    return std::nullopt;
}

} // namespace huedora
