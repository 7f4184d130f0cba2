#include "widgets/AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <utility>

namespace huedora {

namespace {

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
    ExposingInterface(QWidget *container, QList<QPointer<QWidget>> children)
        : QAccessibleWidget(container), m_children(std::move(children))
    {
    }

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
        for (const QPointer<QWidget> &w : m_children) {
            if (w && !w->isHidden())
                out << w;
        }
        return out;
    }

    QList<QPointer<QWidget>> m_children;
};

} // namespace

// Qt asks its own interface makers for a QLabel or a QFrame before any
// installed one: the interface is registered for the widget as it is made,
// before a screen reader asks for one.
void MarkAsAnnouncement(QLabel *label)
{
    QAccessible::registerAccessibleInterface(new AnnouncementInterface(label));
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
    QList<QPointer<QWidget>> kept;
    for (QWidget *child : children)
        kept << child;
    QAccessible::registerAccessibleInterface(new ExposingInterface(container, kept));
}

} // namespace huedora
