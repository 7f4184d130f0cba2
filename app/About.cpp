/*
 * Sets up a small fixed-size dialog in its constructor and keeps it presentable afterwards. Fonts
 * and the design size go in first, then the form is scaled, and only then are texts fitted and the
 * coloured letters laid out, since those steps measure the result. Later palette changes recolour
 * the labels, and showing the dialog puts the focus on its button.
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
    // The casts give the braced list one element type; a mix of label and button pointers would
    // not compile.
    for (QWidget *text :
        {static_cast<QWidget *>(m_ui->ProductName), static_cast<QWidget *>(m_ui->Version),
            static_cast<QWidget *>(m_ui->Label2), static_cast<QWidget *>(m_ui->OKButton)})
        text->setFont(SansFont(11, true));
    QFont letterFont = SansFont(11, true);
    letterFont.setItalic(true);
    // Colours are BBGGRR, so 0x000080 is a dark red and 0x800000 a dark blue.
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
    // Asked for after scaling, so the icon is drawn at the label's final size and the screen's
    // pixel ratio.
    m_ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/huedora.svg"))
                                     .pixmap(m_ui->ProgramIcon->size(), devicePixelRatioF()));

    // The design's colours, each kept readable on the desktop's palette.
    for (QLabel *label : {m_ui->ProductName, m_ui->Version, m_ui->Label2}) {
        SetReadableTextColor(label, 0);
        FitFontToWidth(label);
    }
    // Side by side from the first letter's place, each by its advance.
    int left = m_ui->Label1->x();
    // With the first letter at 20 and advances of 15 and 12, the next two land at 35 and 47.
    for (const auto &letter : letters) {
        SetReadableTextColor(letter.label, letter.color);
        letter.label->adjustSize();
        letter.label->move(left, letter.label->y());
        left += QFontMetrics(letter.label->font()).horizontalAdvance(letter.label->text());
    }

    ConnectGuarded(m_ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    CentreOnScreen(this);
}

// Defined here because the unique_ptr needs the complete Ui::TAboutBox to delete it, and the
// header only declares it.
TAboutBox::~TAboutBox() = default;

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
    m_ui->OKButton->setFocus();
}

} // namespace huedora
