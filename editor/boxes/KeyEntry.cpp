#include "editor/boxes/KeyEntry.h"

#include "core/color.h"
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
    m_box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(ChannelBoxPattern(m_base)), box));
    m_box->installEventFilter(this);
    m_box->window()->installEventFilter(this);
}

QString ValueBox::shownText() const
{
    if (!m_slider)
        return QString();
    const int value = m_slider->value();
    return QString::fromStdString(m_base == ChannelBase::Hex ? HexText(value, 2) : DecText(value));
}

void ValueBox::apply()
{
    if (!m_box || !m_slider)
        return;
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
