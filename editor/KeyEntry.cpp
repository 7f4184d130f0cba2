#include "editor/KeyEntry.h"

#include "core/color.h"
#include "widgets/Guard.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace huedora {

// The decimal form splits 0 to 255 by leading digits: "25" can grow to "255" but not to "256", and
// "99" cannot take a third digit. Leading zeros pass, as in "007".
QString ChannelBoxPattern(ChannelBase base)
{
    // Anchored by the validator; a prefix of a value is let in while typing.
    return base == ChannelBase::Hex ? QStringLiteral("[0-9A-Fa-f]{1,2}")
                                    : QStringLiteral("[0-9]{1,2}|[01][0-9]{2}|2[0-4][0-9]|25[0-5]");
}

ValueBox::ValueBox(QLineEdit *lineEdit, QScrollBar *channelSlider, ChannelBase channelBase)
    : QObject(lineEdit), box(lineEdit), slider(channelSlider), base(channelBase)
{
    setObjectName(lineEdit->objectName() + QStringLiteral("Value"));
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(ChannelBoxPattern(base)), lineEdit));
    box->installEventFilter(this);
    box->window()->installEventFilter(this);
}

QString ValueBox::shownText() const
{
    if (!slider)
        return QString();
    const int value = slider->value();
    return QString::fromStdString(base == ChannelBase::Hex ? HexText(value, 2) : DecText(value));
}

void ValueBox::apply()
{
    if (!box || !slider)
        return;
    const std::optional<int> value = ChannelValue(box->text().toStdString(), base);
    if (value && *value != slider->value())
        slider->setValue(*value);
    // "f" shows as "0F"; an empty box gets its value back.
    revert();
}

void ValueBox::revert()
{
    if (box && slider && box->text() != shownText())
        box->setText(shownText());
    if (box)
        box->setModified(false);
}

bool ValueBox::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window drops a text typed but not entered, before the
    // settings are saved and before the focus leaves the box.
    if (event->type() == QEvent::Close && box && watched == box->window()) {
        revert();
        return false;
    }
    if (watched != box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Guarded(box->window(), [this] { apply(); });
            // Ready for the next value.
            box->selectAll();
            return true;
        case Qt::Key_Escape:
            revert();
            box->selectAll();
            return true;
        default:
            break;
        }
        break;
    case QEvent::FocusOut: {
        // A menu, another window or a message box takes the focus for a
        // while and gives it back: that is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            box->isModified())
            Guarded(box->window(), [this] { apply(); });
        break;
    }
    default:
        break;
    }
    return false;
}

FocusMark::FocusMark(const QList<QWidget *> &controls, QWidget *parent)
    : QObject(parent), frame(new QFocusFrame(parent))
{
    frame->setObjectName(QStringLiteral("FocusMark"));
    frame->hide();
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
        frame->setWidget(control);
    else if (event->type() == QEvent::FocusOut && frame->widget() == control)
        frame->setWidget(nullptr);
    return false;
}

} // namespace huedora
