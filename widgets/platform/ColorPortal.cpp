/*
 * Asks the desktop portal for a colour over D-Bus and turns what comes back into a PortalAnswer. A
 * pick is a chain of asynchronous steps: read the interface's version, subscribe to the request's
 * Response signal, call PickColor, then wait for the signal. The call in flight, the path listened
 * to and the stored callback are the state of the one pick. Whatever step ends it goes through
 * answer(), which clears that state and then runs the callback; abandon() clears it without
 * running the callback.
 */
#include "widgets/platform/ColorPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include <cmath>

namespace huedora {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

using Outcome = Desktop::PortalAnswer::Outcome;

// Errors that say no portal answers on the bus at all.
bool noPortal(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// Errors that say no portal, or none with a colour picker, is there.
bool noPicker(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

std::optional<int> channel(double value)
{
    // The test comes before the rounding because lround has no defined result for NaN or infinity.
    // In range, 0.5 gives 127.5, which rounds to 128.
    if (!std::isfinite(value) || value < 0.0 || value > 1.0)
        return std::nullopt;
    return std::clamp(int(std::lround(value * 255.0)), 0, 255);
}

std::optional<QVariantMap> resultsOf(const QVariant &value)
{
    // The map may arrive already unpacked or still as a raw D-Bus argument, so both forms are
    // taken.
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return value.toMap();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    // The signature is compared before unpacking, so that a result of another shape becomes a
    // failure instead of being read as a map.
    if (argument.currentSignature() != QLatin1String("a{sv}"))
        return std::nullopt;
    return qdbus_cast<QVariantMap>(argument);
}

// The three doubles of a "(ddd)" structure.
std::optional<TColor> colorOf(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double rgb[3] = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    const auto r = channel(rgb[0]);
    const auto g = channel(rgb[1]);
    const auto b = channel(rgb[2]);
    if (!r || !g || !b)
        return std::nullopt;
    // Red is the low byte and blue the high one: channels 255, 128 and 0 give 128 * 256 + 255 =
    // 33023.
    return TColor(*b * 65536 + *g * 256 + *r);
}

} // namespace

Desktop::PortalAnswer PortalResponse(const QVariantList &arguments)
{
    if (arguments.size() != 2 || arguments[0].metaType() != QMetaType::fromType<uint>())
        return {Outcome::Failed, 0};
    const uint response = arguments[0].toUInt();
    // Tested before the results are unpacked, so a cancel counts as one whatever its second
    // argument holds.
    if (response == 1)
        return {Outcome::Cancelled, 0};
    const std::optional<QVariantMap> results = resultsOf(arguments[1]);
    if (response != 0 || !results)
        return {Outcome::Failed, 0};
    // A missing "color" key yields an invalid QVariant, which colorOf turns down by its type, so
    // it ends as Failed too.
    const std::optional<TColor> color = colorOf(results->value(QStringLiteral("color")));
    if (!color)
        return {Outcome::Failed, 0};
    return {Outcome::Picked, *color};
}

ColorPortal::ColorPortal(QObject *parent) : QObject(parent) { }

ColorPortal::~ColorPortal()
{
    abandon();
}

void ColorPortal::pick(const QString &parentWindow, Desktop::PortalAnswered answered)
{
    // An earlier pick must be gone before its members are overwritten; its callback is dropped
    // without being run.
    abandon();
    m_answered = std::move(answered);
    m_parent = parentWindow;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Told later, as a portal's answer is.
        QTimer::singleShot(0, this, [this] { answer({Outcome::Unavailable, 0}); });
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version");
    m_call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &ColorPortal::versionKnown);
}

// PickColor came with version 2 of the interface: an older one is said so.
// A portal that gives no version leaves the answer to PickColor.
void ColorPortal::versionKnown(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // A dropped watcher lives until its deferred deletion runs and may still report; only the
    // current one may move the pick on.
    if (call != m_call)
        return;
    m_call = nullptr;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // Other errors, such as a portal that lacks the property, fall through to request().
    if (reply.isError() && noPortal(reply.error())) {
        answer({Outcome::Unavailable, 0});
        return;
    }
    if (!reply.isError()) {
        bool isNumber = false;
        const uint version = reply.value().variant().toUInt(&isNumber);
        if (isNumber && version < Desktop::PortalPickVersion) {
            answer({Outcome::TooOld, 0, version});
            return;
        }
    }
    request();
}

void ColorPortal::request()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's path is known before the call, so that its answer
    // cannot come before it is listened for.
    const QString token = QStringLiteral("huedora%1").arg(++m_requests);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << m_parent << QVariantMap {{QStringLiteral("handle_token"), token}};
    m_call = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &ColorPortal::called);
}

void ColorPortal::called(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // The Response signal may have been handled before this reply; answer() has then cleared
    // m_call, and the reply is ignored.
    if (call != m_call)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        // A missing picker is told apart from a call that failed for another reason. Either way
        // answer() also ends the subscription made in request().
        answer({noPicker(reply.error()) ? Outcome::Unavailable : Outcome::Failed, 0});
        return;
    }
    // Older portals make a path of their own.
    const QString path = reply.value().path();
    if (path != m_path && !path.isEmpty())
        listen(path);
}

void ColorPortal::listen(const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // One path is subscribed to at a time, so the old match goes before m_path is replaced;
    // without the old path it could not be removed.
    if (!m_path.isEmpty()) {
        bus.disconnect(portalService, m_path, requestInterface, QStringLiteral("Response"), this,
            SLOT(response(QDBusMessage)));
    }
    m_path = path;
    bus.connect(portalService, m_path, requestInterface, QStringLiteral("Response"), this,
        SLOT(response(QDBusMessage)));
}

void ColorPortal::response(const QDBusMessage &message)
{
    // A signal already queued for an earlier request can still be delivered after its disconnect;
    // its path no longer matches.
    if (m_path.isEmpty() || message.path() != m_path)
        return;
    answer(PortalResponse(message.arguments()));
}

void ColorPortal::answer(const Desktop::PortalAnswer &answer)
{
    // Stop listening before the answer is acted on: it may ask again.
    const Desktop::PortalAnswered answered = std::move(m_answered);
    m_answered = nullptr;
    if (!m_path.isEmpty()) {
        QDBusConnection::sessionBus().disconnect(portalService, m_path, requestInterface,
            QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
        m_path.clear();
    }
    // The last of the state goes before the callback runs, so a pick() made from it finds nothing
    // left to abandon.
    dropCall();
    if (answered)
        answered(answer);
}

// A reply still to come is not heard (the watcher may be the one reporting).
void ColorPortal::dropCall()
{
    // Deletion is deferred because a watcher must not be destroyed while its own finished signal
    // is being handled.
    if (m_call)
        m_call->deleteLater();
    m_call = nullptr;
}

// The request left waiting is closed, so that the portal can take down its
// picker.
void ColorPortal::abandon()
{
    dropCall();
    m_answered = nullptr;
    // With no path, no request has been made yet, or it was already answered, so there is nothing
    // to close.
    if (m_path.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(portalService, m_path, requestInterface, QStringLiteral("Response"), this,
        SLOT(response(QDBusMessage)));
    // The message is addressed to the request's own path, so m_path is cleared only after it is
    // sent. No reply is waited for.
    QDBusMessage close =
        QDBusMessage::createMethodCall(portalService, m_path, requestInterface, "Close");
    bus.send(close);
    m_path.clear();
}

} // namespace huedora
