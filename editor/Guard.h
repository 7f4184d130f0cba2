#pragma once

#include "Desktop.h"

#include <exception>
#include <utility>

// The application's one error handler: the message with "." appended, in
// the error box.
void ReportError(Desktop &desktop, QWidget *parent, const std::exception &error);

// Runs a handler so that nothing it throws unwinds through Qt's event
// dispatch; what it already did stays done.
template<class Handler>
void Guarded(Desktop &desktop, QWidget *parent, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ReportError(desktop, parent, error);
    }
}
