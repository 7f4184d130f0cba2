/*
 * Turns typed text into one colour and shows the result during typing. A caller runs start()
 * first, which also sets the colour lying under a translucent one, and takes the result from
 * color(). Each edit passes through read(), which alone sets m_color and updates the value text,
 * swatch and OK button from it, so they agree.
 */
#include "editor/boxes/EnterColorBox.h"

#include "core/pastecolor.h"
#include "core/scheme.h"
#include "widgets/WidgetColors.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace huedora {

EnterColorBox::EnterColorBox(QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_swatch(new QLabel(this)),
      m_value(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("EnterColorBox"));
    setWindowTitle(tr("Enter Color"));
    auto *label = new QLabel(tr("&Color:"), this);
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("ColorEdit"));
    m_edit->setMaxLength(int(MaxText));
    // Wide enough for "rgb(255 255 255 / 50%)" and more.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 28);
    m_swatch->setObjectName(QStringLiteral("ColorSwatch"));
    const int side = m_edit->sizeHint().height();
    m_swatch->setFixedSize(side, side);
    m_swatch->setFrameShape(QFrame::Box);
    // A label paints its Window palette colour only with this on, and read() shows the colour
    // through that role.
    m_swatch->setAutoFillBackground(true);
    m_value->setObjectName(QStringLiteral("ColorValue"));
    m_value->setTextFormat(Qt::PlainText);
    m_buttons->setObjectName(QStringLiteral("ColorButtons"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1, 1, 2);
    grid->addWidget(m_swatch, 1, 1);
    grid->addWidget(m_value, 1, 2);
    grid->addWidget(m_buttons, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    // The dialog follows its layout's size hint and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::textChanged, this, &EnterColorBox::read);
}

void EnterColorBox::start(const QString &text, TColor under)
{
    // Must come before setText(), which can run read() at once through textChanged, and read()
    // uses m_under.
    m_under = under;
    m_edit->setText(text);
    m_edit->selectAll();
    m_edit->setFocus();
    // textChanged stays silent when the text is the same as before, so a new under colour needs
    // this call.
    read();
}

void EnterColorBox::read()
{
    const std::string text = m_edit->text().toStdString();
    const auto color = PastedColor(text);
    // Unreadable text clears the colour, so color() does not keep one from earlier text.
    m_color = color ? std::optional<TColor>(OverColor(*color, m_under)) : std::nullopt;
    if (m_color) {
        const QString value = QStringLiteral("#") + QString::fromStdString(ValueText(*m_color));
        m_value->setText(value);
        SetWidgetColor(m_swatch, QPalette::Window, *m_color);
        m_swatch->setAccessibleName(tr("Swatch %1").arg(value));
    } else {
        m_value->setText(tr("Not a colour"));
        // An empty swatch: the box's own background.
        m_swatch->setPalette(palette());
        m_swatch->setAccessibleName(tr("No swatch"));
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_color.has_value());
}

} // namespace huedora
