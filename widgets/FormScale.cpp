#include "widgets/FormScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <utility>
#include <vector>

namespace huedora {

namespace {

double pointsOf(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A font given in pixels: points at the logical dpi the fonts use.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96.0);
}

// Controls the form places itself: children of the form or of a plain
// container without a layout. Layouts place their own, and composite
// controls (tabs, text boxes) the parts they are made of.
bool placedByForm(const QWidget *widget, const QWidget *form)
{
    const QWidget *parent = widget->parentWidget();
    if (widget->isWindow() || !parent || parent->layout())
        return false;
    if (parent == form)
        return true;
    // A container of our own is the Qt container it is made from.
    const QMetaObject *type = parent->metaObject();
    while (type->superClass() && type->className()[0] != 'Q')
        type = type->superClass();
    const QByteArray kind = type->className();
    return kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox";
}

bool sizedByOwnLayout(const QWidget *widget)
{
    return widget->layout() && widget->layout()->sizeConstraint() == QLayout::SetFixedSize;
}

// Scaling each edge, not the width, keeps controls that touched touching.
QRect scaledRect(const QRect &rect, double scale)
{
    const int left = Scaled(rect.left(), scale);
    const int top = Scaled(rect.top(), scale);
    return QRect(left, top, Scaled(rect.left() + rect.width(), scale) - left,
        Scaled(rect.top() + rect.height(), scale) - top);
}

QSize scaledSize(const QSize &size, double scale)
{
    return QSize(Scaled(size.width(), scale), Scaled(size.height(), scale));
}

} // namespace

double DesignScale()
{
    return std::max(1.0, pointsOf(QApplication::font()) / DesignFontPoints);
}

int Scaled(int length, double scale)
{
    return int(std::lround(length * scale));
}

void ScaleForm(QWidget *form, double scale)
{
    if (scale == 1.0)
        return;
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    // Fonts first read, then set: a child that inherits its font from a
    // parent scaled before it must not be scaled twice.
    std::vector<std::pair<QWidget *, QFont>> fonts;
    for (QWidget *widget : widgets) {
        if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0)
            fonts.emplace_back(widget, widget->font());
    }
    for (auto &[widget, font] : fonts) {
        font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
        widget->setFont(font);
    }
    for (QWidget *widget : widgets) {
        if (widget->minimumSize() == widget->maximumSize() && !sizedByOwnLayout(widget))
            widget->setFixedSize(scaledSize(widget->minimumSize(), scale));
        if (!placedByForm(widget, form))
            continue;
        widget->setGeometry(scaledRect(widget->geometry(), scale));
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setIconSize(scaledSize(button->iconSize(), scale));
    }
}

} // namespace huedora
