#include "About.h"

#include "LegacyFonts.h"
#include "WidgetColors.h"

#include <QIcon>

using huedora::TColor;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint)
{
    setupUi(this);
    setFixedSize(298, 231);
    setFont(SystemFont(13));
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/huedora.svg")).pixmap(96, 96));

    for (QWidget *text : {static_cast<QWidget *>(ProductName), static_cast<QWidget *>(Version),
             static_cast<QWidget *>(Label2), static_cast<QWidget *>(OKButton)})
        text->setFont(SansFont(11, true));
    for (QLabel *label : {ProductName, Version, Label2}) {
        SetWidgetColor(label, QPalette::WindowText, 0);
        FitFontToWidth(label);
    }

    QFont letterFont = SansFont(11, true);
    letterFont.setItalic(true);
    const struct {
        QLabel *label;
        TColor color;
    } letters[] = {{Label1, 0x000080}, {Label4, 0x008000}, {Label5, 0x008080}, {Label6, 0x800000},
        {Label7, 0x800080}, {Label8, 0x808000}, {Label9, 0x0000FF}};
    for (const auto &letter : letters) {
        letter.label->setFont(letterFont);
        SetWidgetColor(letter.label, QPalette::WindowText, letter.color);
        letter.label->adjustSize();
    }

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    CentreOnScreen(this);
}

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OKButton->setFocus();
}
