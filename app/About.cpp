/*
 * Builds a fixed-size dialog that shows the program's name, version and icon and closes on its
 * button. The constructor sets fonts and design-size geometry first, then scales the form, then
 * sets the icon and colours. The text layout comes last, as it measures the final fonts and may
 * widen the window before it is centred. A later palette change refreshes the colours but does not
 * lay the texts out again.
 */
#include "app/About.h"

#include "ui_About.h"
#include "widgets/FormScale.h"
#include "widgets/Guard.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"

#include <QCoreApplication>
#include <QIcon>

#include <algorithm>
#include <utility>

namespace huedora {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TAboutBox>())
{
    m_ui->setupUi(this);
    // The application's version, as the splash shows it.
    m_ui->Label2->setText(QCoreApplication::applicationVersion());
    setFixedSize(298, 231);
    setFont(SystemFont(13));
    for (QWidget *text :
        {static_cast<QWidget *>(m_ui->ProductName), static_cast<QWidget *>(m_ui->Version),
            static_cast<QWidget *>(m_ui->Label2), static_cast<QWidget *>(m_ui->OKButton)})
        text->setFont(SansFont(11, true));
    QFont letterFont = SansFont(11, true);
    letterFont.setItalic(true);
    // TColor keeps red in its low byte, so 0x000080 is a dark red and 0x800000 a dark blue.
    const struct {
        QLabel *label;
        TColor color;
    } letters[] = {{m_ui->Label1, 0x000080}, {m_ui->Label4, 0x008000}, {m_ui->Label5, 0x008080},
        {m_ui->Label6, 0x800000}, {m_ui->Label7, 0x800080}, {m_ui->Label8, 0x808000},
        {m_ui->Label9, 0x0000FF}};
    for (const auto &letter : letters)
        letter.label->setFont(letterFont);
    const double scale = DesignScale();
    ScaleForm(this, scale);
    // Must follow the scaling, since the pixmap is made at the label's size.
    m_ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/huedora.svg"))
                                     .pixmap(m_ui->ProgramIcon->size(), devicePixelRatioF()));

    // The design's colours, each kept readable on the desktop's palette.
    for (QLabel *label : {m_ui->ProductName, m_ui->Version, m_ui->Label2})
        SetReadableTextColor(label, 0);
    for (const auto &letter : letters)
        SetReadableTextColor(letter.label, letter.color);
    layOutTexts(scale);
    ConnectGuarded(m_ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    CentreOnScreen(this);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TAboutBox::~TAboutBox() = default;

// The design's places where the texts fit them. A caption wider than its
// place (a translation's, or a wider font's) keeps its font: what follows
// it on its line moves right, and the panel and the box grow to hold it.
void TAboutBox::layOutTexts(double scale)
{
    // Label positions read below are already scaled; bare distances like this one are design
    // pixels and need scaling here.
    const int gap = Scaled(4, scale);
    const auto advance = [](const QLabel *label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->text());
    };
    const auto place = [](QLabel *label, int left, int width) {
        label->setGeometry(left, label->y(), width,
            std::max(label->height(), QFontMetrics(label->font()).height()));
    };
    // Where the texts end, which the panel must hold.
    int right = 0;
    for (QLabel *caption : {m_ui->ProductName, m_ui->Version})
        place(caption, caption->x(), std::max(caption->width(), advance(caption)));
    // The letters side by side, each by its advance.
    int left =
        std::max(m_ui->Label1->x(), m_ui->ProductName->x() + advance(m_ui->ProductName) + gap);
    for (QLabel *letter : {m_ui->Label1, m_ui->Label4, m_ui->Label5, m_ui->Label6, m_ui->Label7,
             m_ui->Label8, m_ui->Label9}) {
        place(letter, left, std::max(letter->width(), advance(letter)));
        // Steps by the advance, not the label's width: a 30 pixel label whose text advances 20
        // puts the next letter 20 further on, and the two labels overlap.
        left += advance(letter);
    }
    right = std::max(right, left);
    QLabel *version = m_ui->Label2;
    // QRect::right() is the last pixel inside: x 200 and width 50 give 249, so the edge is 250.
    const int designRight = version->geometry().right() + 1;
    left = std::max(version->x(), m_ui->Version->x() + advance(m_ui->Version) + gap);
    // Moved right, the label keeps its design right edge until the text needs more: from 210 to
    // 250 leaves 40, but an advance of 45 wins.
    place(version, left, std::max(designRight - left, advance(version)));
    right = std::max(right, left + advance(version));

    // With texts ending at 290, a margin of 8 and a panel of 280, this gives 18.
    const int grow = std::max(0, right + Scaled(8, scale) - m_ui->Panel1->width());
    if (grow == 0)
        return;
    m_ui->Panel1->resize(m_ui->Panel1->width() + grow, m_ui->Panel1->height());
    setFixedSize(width() + grow, height());
    // width() already includes the growth here, so the button is centred in the widened box.
    m_ui->OKButton->move((width() - m_ui->OKButton->width()) / 2, m_ui->OKButton->y());
}

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        Guarded(this, [this] { RefreshReadableTextColors(this); });
    QDialog::changeEvent(event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is hidden and shown again, so focus returns to the button at each showing.
    m_ui->OKButton->setFocus();
}

} // namespace huedora
