#include "widgets/Guard.h"

#include "core/errors.h"
#include "widgets/platform/Desktop.h"
#include "widgets/platform/QtDesktop.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace huedora {

namespace {

// The desktop attached to a window, held as a child of it.
class DesktopLink final : public QObject {
public:
    DesktopLink(QWidget *window, Desktop &linked) : QObject(window), desktop(linked)
    {
        setObjectName(linkName());
    }
    static QString linkName() { return QStringLiteral("huedora-error-desktop"); }
    Desktop &desktop;
};

DesktopLink *linkOf(const QWidget *window)
{
    return window
        ? window->findChild<DesktopLink *>(DesktopLink::linkName(), Qt::FindDirectChildrenOnly)
        : nullptr;
}

Desktop *desktopFor(const QWidget *parent)
{
    for (const QWidget *window = parent; window; window = window->parentWidget()) {
        if (DesktopLink *link = linkOf(window))
            return &link->desktop;
    }
    return nullptr;
}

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

void AttachDesktop(QWidget *window, Desktop &desktop)
{
    DetachDesktop(window);
    new DesktopLink(window, desktop);
}

void DetachDesktop(QWidget *window) noexcept
{
    delete linkOf(window);
}

void ReportError(QWidget *parent, const std::exception &error) noexcept
{
    // Showing the box can itself fail (out of memory): never let that escape.
    try {
        const QString text = sentence(error);
        if (Desktop *linked = desktopFor(parent)) {
            linked->showError(parent, text);
        } else {
            QtDesktop desktop;
            desktop.showError(parent, text);
        }
    } catch (...) {
    }
}

} // namespace huedora
