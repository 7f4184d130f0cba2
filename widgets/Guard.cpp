#include "widgets/Guard.h"

#include "core/errors.h"
#include "widgets/platform/Desktop.h"
#include "widgets/platform/QtDesktop.h"

#include <QCoreApplication>
#include <QString>

namespace huedora {

namespace {

Desktop *errorDesktop = nullptr;

// The error's message in the user's language, and as a sentence: the
// English message ends with a ".", others as their language ends one.
QString sentence(const std::exception &error)
{
    const auto *own = dynamic_cast<const Error *>(&error);
    QString message;
    if (!own) {
        message = QString::fromStdString(error.what());
    } else {
        message = QCoreApplication::translate("huedora::Error", own->source());
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QString::fromStdString(own->argument()));
    }
    //: The error box's text: the message, ended as a sentence.
    return QCoreApplication::translate("huedora::Error", "%1.").arg(message);
}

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
        const QString text = sentence(error);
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
