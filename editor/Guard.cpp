#include "Guard.h"

#include "errors.h"

#include <QString>

void ReportError(Desktop &desktop, QWidget *parent, const std::exception &error)
{
    // Showing the box can itself fail (out of memory): never let that escape.
    try {
        const auto *own = dynamic_cast<const huedora::Error *>(&error);
        const std::string message = own ? own->message() : std::string(error.what());
        desktop.showError(parent, QString::fromStdString(message) + QLatin1Char('.'));
    } catch (...) {
    }
}
