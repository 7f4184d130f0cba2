#include "About.h"

#include "Guard.h"
#include "LegacyFonts.h"
#include "WidgetColors.h"
#include "ui_About.h"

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
    ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/huedora.svg")).pixmap(96, 96));

    for (QWidget *text :
        {static_cast<QWidget *>(ui->ProductName), static_cast<QWidget *>(ui->Version),
            static_cast<QWidget *>(ui->Label2), static_cast<QWidget *>(ui->OKButton)})
        text->setFont(SansFont(11, true));
    for (QLabel *label : {ui->ProductName, ui->Version, ui->Label2}) {
        SetWidgetColor(label, QPalette::WindowText, 0);
        FitFontToWidth(label);
    }

    QFont letterFont = SansFont(11, true);
    letterFont.setItalic(true);
    const struct {
        QLabel *label;
        TColor color;
    } letters[] = {{ui->Label1, 0x000080}, {ui->Label4, 0x008000}, {ui->Label5, 0x008080},
        {ui->Label6, 0x800000}, {ui->Label7, 0x800080}, {ui->Label8, 0x808000},
        {ui->Label9, 0x0000FF}};
    for (const auto &letter : letters) {
        letter.label->setFont(letterFont);
        SetWidgetColor(letter.label, QPalette::WindowText, letter.color);
        letter.label->adjustSize();
    }

    ConnectGuarded(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    CentreOnScreen(this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->OKButton->setFocus();
}

} // namespace huedora
