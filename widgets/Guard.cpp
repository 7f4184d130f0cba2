#include "widgets/Guard.h"

#include "core/errors.h"
#include "widgets/Desktop.h"
#include "widgets/QtDesktop.h"

#include <QString>

namespace huedora {

namespace {

Desktop *errorDesktop = nullptr;

} // namespace

void SetErrorDesktop(Desktop *desktop) noexcept
{
    errorDesktop = desktop;
}

void UnsetErrorDesktop(const Desktop *desktop) noexcept
{
    if (errorDesktop == desktop)
        errorDesktop = nullptr;
}

void ReportError(QWidget *parent, const std::exception &error) noexcept
{
    // Showing the box can itself fail (out of memory): never let that escape.
    try {
        const auto *own = dynamic_cast<const Error *>(&error);
        const std::string message = own ? own->message() : std::string(error.what());
        const QString text = QString::fromStdString(message) + QLatin1Char('.');
        if (errorDesktop) {
            errorDesktop->showError(parent, text);
        } else {
            QtDesktop desktop;
            desktop.showError(parent, text);
        }
    } catch (...) {
    }
}

} // namespace huedora
