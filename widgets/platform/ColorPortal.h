#pragma once

#include "widgets/platform/Desktop.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace huedora {

// The desktop portal's colour picker over the session bus: PickColor of
// org.freedesktop.portal.Screenshot, answered by the Response signal of the
// request it makes, once the interface's version property says it has
// PickColor. One request at a time: a new one abandons the one before,
// whose answer, should it still come, is not heard; an abandoned or
// cancelled request is closed (Request.Close), so that the desktop takes
// its picker down.
class ColorPortal final : public QObject {
    Q_OBJECT

public:
    explicit ColorPortal(QObject *parent = nullptr);
    ~ColorPortal() override;

    // parentWindow names the window the portal's picker belongs to
    // ("x11:1a00005"), or is empty.
    void pick(const QString &parentWindow, Desktop::PortalAnswered answered);
    // Closes the request waiting; its answer is not told.
    void cancel() { abandon(); }

private Q_SLOTS:
    void response(const QDBusMessage &message);

private:
    void versionKnown(QDBusPendingCallWatcher *call);
    void request();
    void called(QDBusPendingCallWatcher *call);
    void listen(const QString &path);
    void abandon();
    void dropCall();
    void answer(const Desktop::PortalAnswer &answer);

    QString m_parent;
    QString m_path; // the request's object path, while it waits
    Desktop::PortalAnswered m_answered;
    QPointer<QDBusPendingCallWatcher> m_call;
    unsigned m_requests = 0;
};

// What a Response signal's arguments (u response, a{sv} results) give: the
// colour of results["color"], three doubles 0..1, when response is 0; a
// cancel for 1; anything else, a value outside 0..1 or not a number, or a
// result of another type is a failure.
Desktop::PortalAnswer PortalResponse(const QVariantList &arguments);

} // namespace huedora
