#include "app/About.h"

#include "ui_About.h"
#include "widgets/FormScale.h"
#include "widgets/Guard.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"

#include <QIcon>

namespace huedora {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setFixedSize(298, 231);
    setFont(SystemFont(13));
    for (QWidget *text :
        {static_cast<QWidget *>(ui->ProductName), static_cast<QWidget *>(ui->Version),
            static_cast<QWidget *>(ui->Label2), static_cast<QWidget *>(ui->OKButton)})
        text->setFont(SansFont(11, true));
    QFont letterFont = SansFont(11, true);
    letterFont.setItalic(true);
    const struct {
        QLabel *label;
        TColor color;
    } letters[] = {{ui->Label1, 0x000080}, {ui->Label4, 0x008000}, {ui->Label5, 0x008080},
        {ui->Label6, 0x800000}, {ui->Label7, 0x800080}, {ui->Label8, 0x808000},
        {ui->Label9, 0x0000FF}};
    for (const auto &letter : letters)
        letter.label->setFont(letterFont);
    const double scale = DesignScale();
    ScaleForm(this, scale);
    ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/huedora.svg"))
                                   .pixmap(ui->ProgramIcon->size(), devicePixelRatioF()));

    // The design's colours, each kept readable on the desktop's palette.
    for (QLabel *label : {ui->ProductName, ui->Version, ui->Label2}) {
        SetReadableTextColor(label, 0);
        FitFontToWidth(label);
    }
    // Side by side from the first letter's place, each by its advance.
    int left = ui->Label1->x();
    for (const auto &letter : letters) {
        SetReadableTextColor(letter.label, letter.color);
        letter.label->adjustSize();
        letter.label->move(left, letter.label->y());
        left += QFontMetrics(letter.label->font()).horizontalAdvance(letter.label->text());
    }

    ConnectGuarded(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    CentreOnScreen(this);
}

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
    ui->OKButton->setFocus();
}

} // namespace huedora
