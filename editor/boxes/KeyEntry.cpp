#include "editor/boxes/KeyEntry.h"

#include "core/color.h"
#include "core/science/sliderspace.h"
#include "widgets/Guard.h"
#include "widgets/platform/Desktop.h"

#include <QAction>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace huedora {

QString ChannelBoxPattern(ChannelBase base)
{
    // Anchored by the validator; a prefix of a value is let in while typing.
    return base == ChannelBase::Hex ? QStringLiteral("[0-9A-Fa-f]{1,2}")
                                    : QStringLiteral("[0-9]{1,2}|[01][0-9]{2}|2[0-4][0-9]|25[0-5]");
}

ValueBox::ValueBox(QLineEdit *box, QScrollBar *slider, ChannelBase base, Desktop &desktop,
    QAction *copyScheme, PasteText pasteText)
    : QObject(box), m_box(box), m_slider(slider), m_base(base), m_desktop(desktop),
      m_copyScheme(copyScheme), m_pasteText(std::move(pasteText))
{
    setObjectName(box->objectName() + QStringLiteral("Value"));
    m_channelValidator =
        new QRegularExpressionValidator(QRegularExpression(ChannelBoxPattern(m_base)), box);
    m_channelLength = box->maxLength();
    m_box->setValidator(m_channelValidator);
    m_box->installEventFilter(this);
    m_box->window()->installEventFilter(this);
}

void ValueBox::setUnits(std::optional<Units> units)
{
    if (!m_box)
        return;
    // The old validator goes when it is not the channel's.
    const QValidator *old = m_box->validator();
    m_units = std::move(units);
    if (m_units) {
        m_box->setValidator(
            new UnitValidator(m_units->space, m_units->channel, m_units->decimalPoint, m_box));
        // Three digits, a point, the decimals, a blank and the sign.
        m_box->setMaxLength(
            4 + SliderChannelRow(m_units->space, m_units->channel).decimals + 2 + 3);
    } else {
        m_box->setValidator(m_channelValidator);
        m_box->setMaxLength(m_channelLength);
    }
    if (old && old != m_channelValidator)
        delete old;
    revert();
}

QString ValueBox::shownText() const
{
    if (m_units)
        return m_units->shown();
    if (!m_slider)
        return QString();
    const int value = m_slider->value();
    return QString::fromStdString(m_base == ChannelBase::Hex ? HexText(value, 2) : DecText(value));
}

void ValueBox::apply()
{
    if (!m_box || !m_slider)
        return;
    if (m_units) {
        const std::optional<double> units = TypedUnits(
            m_box->text().toStdString(), m_units->space, m_units->channel, m_units->decimalPoint);
        if (units && m_box->text() != shownText())
            m_units->enter(*units);
        revert();
        return;
    }
    const std::optional<int> value = ChannelValue(m_box->text().toStdString(), m_base);
    if (value && *value != m_slider->value())
        m_slider->setValue(*value);
    // "f" shows as "0F"; an empty box gets its value back.
    revert();
}

void ValueBox::revert()
{
    if (m_box && m_slider && m_box->text() != shownText())
        m_box->setText(shownText());
    if (m_box)
        m_box->setModified(false);
}

bool ValueBox::accepts(const QString &text) const
{
    if (!m_box || text.isEmpty())
        return false;
    QString typed = m_box->text();
    if (m_box->hasSelectedText())
        typed.replace(m_box->selectionStart(), m_box->selectedText().size(), text);
    else
        typed.insert(m_box->cursorPosition(), text);
    int at = 0;
    return typed.size() <= m_box->maxLength() && m_box->validator() &&
        m_box->validator()->validate(typed, at) != QValidator::Invalid;
}

// The clipboard keys; true when the key was one of them.
bool ValueBox::clipboardKey(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Copy)) {
        if (m_box->hasSelectedText())
            m_desktop.setClipboardText(m_box->selectedText());
        else if (m_copyScheme)
            m_copyScheme->trigger();
        return true;
    }
    if (key->matches(QKeySequence::Cut)) {
        if (m_box->hasSelectedText()) {
            m_desktop.setClipboardText(m_box->selectedText());
            m_box->del();
        }
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        const QString text = m_desktop.clipboardText();
        if (accepts(text))
            m_box->insert(text);
        else if (m_pasteText)
            m_pasteText(text);
        return true;
    }
    return false;
}

bool ValueBox::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window drops a text typed but not entered, before the
    // settings are saved and before the focus leaves the box.
    if (event->type() == QEvent::Close && m_box && watched == m_box->window()) {
        revert();
        return false;
    }
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The box takes its clipboard keys before the window's shortcuts.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        bool handled = false;
        Guarded(m_box->window(), [&] { handled = clipboardKey(static_cast<QKeyEvent *>(event)); });
        if (handled)
            return true;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Guarded(m_box->window(), [this] { apply(); });
            // Ready for the next value.
            m_box->selectAll();
            return true;
        case Qt::Key_Escape:
            revert();
            m_box->selectAll();
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut: {
        // A menu, another window or a message box takes the focus for a
        // while and gives it back: that is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            m_box->isModified())
            Guarded(m_box->window(), [this] { apply(); });
        break;
    }
    default:
        break;
    }
    return false;
}

UnitValidator::UnitValidator(SliderSpace space, int channel, char decimalPoint, QObject *parent)
    : QValidator(parent), m_space(space), m_channel(channel), m_decimalPoint(decimalPoint)
{
}

QValidator::State UnitValidator::validate(QString &input, int &) const
{
    const std::string text = input.toStdString();
    if (TypedUnits(text, m_space, m_channel, m_decimalPoint))
        return Acceptable;
    // What can still become a number: digits and one decimal point, within
    // the channel's range and decimals, blanks around, the channel's sign
    // after them or a start of it.
    const SliderChannel &row = SliderChannelRow(m_space, m_channel);
    const QString sign = QString::fromUtf8(row.sign.data(), qsizetype(row.sign.size())).trimmed();
    // Escaped one by one: "[." would open a collating element.
    const QString points = QRegularExpression::escape(QStringLiteral(".")) +
        QRegularExpression::escape(QString(QLatin1Char(m_decimalPoint)));
    const QString after =
        sign.isEmpty() ? QString() : QStringLiteral("(%1)?").arg(QRegularExpression::escape(sign));
    const QRegularExpression shape(
        QStringLiteral("^ *([0-9]{0,3})([%1]([0-9]*))? *%2$").arg(points, after));
    const QRegularExpressionMatch match = shape.match(input);
    if (!match.hasMatch() || match.captured(3).size() > row.decimals + 2)
        return Invalid;
    // A digit that would take the number past the range is refused at once,
    // as the other boxes refuse 256.
    const QString number = match.captured(1) + QLatin1Char('.') + match.captured(3);
    if (number.toDouble() / row.unitValue > row.units + 1e-9)
        return Invalid;
    return Intermediate;
}

FocusMark::FocusMark(const QList<QWidget *> &controls, QWidget *parent)
    : QObject(parent), m_frame(new QFocusFrame(parent))
{
    m_frame->setObjectName(QStringLiteral("FocusMark"));
    m_frame->hide();
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
        m_frame->setWidget(control);
    else if (event->type() == QEvent::FocusOut && m_frame->widget() == control)
        m_frame->setWidget(nullptr);
    return false;
}

} // namespace huedora
