#include "widgets/AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace huedora {

namespace {

const char *const announcementProperty = "huedoraAnnouncement";
const char *const exposedProperty = "huedoraExposedChildren";

using Exposed = QList<QPointer<QWidget>>;

// Qt 6.4 has no announcements for AT-SPI; an alert that shows is what
// screen readers say at once, wherever the focus is.
class AnnouncementInterface final : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(QLabel *label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class ExposingInterface final : public QAccessibleWidget {
public:
    explicit ExposingInterface(QWidget *container) : QAccessibleWidget(container) { }

    int childCount() const override { return int(exposed().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = exposed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(exposed().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> exposed() const
    {
        QList<QWidget *> out;
        for (const QPointer<QWidget> &w : widget()->property(exposedProperty).value<Exposed>()) {
            if (w && w->isVisible())
                out << w;
        }
        return out;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(announcementProperty).toBool()) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return new AnnouncementInterface(label);
    }
    if (widget->property(exposedProperty).isValid())
        return new ExposingInterface(widget);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace

void MarkAsAnnouncement(QLabel *label)
{
    installFactory();
    label->setProperty(announcementProperty, true);
}

void Announce(QLabel *label, const QString &text)
{
    const bool changed = label->text() != text;
    label->setText(text);
    label->setVisible(!text.isEmpty());
    if (changed && !text.isEmpty()) {
        QAccessibleEvent named(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void ExposeOnly(QWidget *container, const QList<QWidget *> &children)
{
    installFactory();
    Exposed kept;
    for (QWidget *child : children)
        kept << child;
    container->setProperty(exposedProperty, QVariant::fromValue(kept));
}

} // namespace huedora
