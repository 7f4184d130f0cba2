#include "Guard.h"

#include <QString>

void ReportError(Desktop &desktop, QWidget *parent, const std::exception &error)
{
    // Showing the box can itself fail (out of memory): never let that escape.
    try {
        desktop.showError(parent, QString::fromUtf8(error.what()) + QLatin1Char('.'));
    } catch (...) {
    }
}
