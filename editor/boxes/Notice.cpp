#include "editor/boxes/Notice.h"

#include "widgets/AccessibleParts.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace huedora {

namespace {

constexpr int Padding = 4;

} // namespace

Notice::Notice(QWidget *area, QWidget *keepClear) : QLabel(area), m_keepClear(keepClear)
{
    // A screen reader hears it as an alert, its text the name.
    MarkAsAnnouncement(this);
    setObjectName(QStringLiteral("Notice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFrameShape(QFrame::Box);
    setMargin(Padding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(ShownMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

Notice::~Notice()
{
    if (m_watching)
        qApp->removeEventFilter(this);
}

void Notice::say(const QString &text)
{
    showText(text, false);
}

void Notice::hold(const QString &text)
{
    showText(text, true);
}

void Notice::showText(const QString &text, bool lasting)
{
    setText(text);
    place();
    raise();
    show();
    if (lasting) {
        m_timer.stop();
        if (m_watching)
            qApp->removeEventFilter(this);
        m_watching = false;
    } else {
        m_timer.start();
        if (!m_watching) {
            qApp->installEventFilter(this);
            m_watching = true;
        }
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

// Over the top right of the area, as wide as its text and as the room
// beside the control to keep clear allows, in more lines where it must.
void Notice::place()
{
    const QWidget *area = parentWidget();
    int left = Padding;
    if (m_keepClear && m_keepClear->isVisible() && m_keepClear->parentWidget() == area)
        left = m_keepClear->geometry().right() + 1 + Padding;
    const int room = std::max(1, area->width() - Padding - left);
    const int width =
        std::min(room, fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 1);
    const int wrapped = heightForWidth(width);
    const int height = wrapped > 0 ? wrapped : sizeHint().height();
    setGeometry(area->width() - Padding - width, Padding / 2, width, height);
}

void Notice::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    QLabel::hideEvent(event);
}

bool Notice::eventFilter(QObject *watched, QEvent *event)
{
    // The next key or click in the program, wherever it goes.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        if (watched->isWidgetType())
            hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace huedora
