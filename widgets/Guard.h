#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace huedora {

class Desktop;

// The application's one error handler: the message with "." appended, in
// the error box of the desktop attached to the parent or to the first window
// above it, or in a plain critical box where none is (the splash, help and
// About have none).
void ReportError(QWidget *parent, const std::exception &error) noexcept;

// The desktop whose error box reports the errors of a window's handlers and
// of the windows it owns; the main window attaches its own while it lives,
// and detaches it before it goes.
void AttachDesktop(QWidget *window, Desktop &desktop);
void DetachDesktop(QWidget *window) noexcept;

// Runs a handler so that nothing it throws unwinds through Qt's event
// dispatch; what it already did stays done.
template<class Handler>
void Guarded(QWidget *parent, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ReportError(parent, error);
    }
}

// Connects a signal to a handler of the receiving window, run through Guarded
// with that window as the error box's parent. The handler is a method of the
// receiver taking no arguments, or any callable taking none.
template<class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection ConnectGuarded(
    const Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        // Captured whole: a callable handler leaves the receiver unused.
        Guarded(receiver, [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                std::invoke(handler, receiver);
            else
                handler();
        });
    });
}

} // namespace huedora
