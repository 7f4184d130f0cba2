#include "Splash.h"

#include "Guard.h"
#include "LegacyFonts.h"
#include "WidgetColors.h"
#include "ui_Splash.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>

namespace huedora {

namespace {

// The program picture from the raw pixels rendered at build time, used in
// place: no image reader or icon engine before the first paint.
QPixmap programPicture(int scale)
{
    const int size = 96 * scale;
    const QResource pixels(QStringLiteral(":/icons/huedora-%1.argb").arg(size));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(size) * size * 4)
        return QPixmap();
    const QImage image(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied);
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace

TFormSplash::TFormSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TFormSplash>())
{
    ui->setupUi(this);
    setFixedSize(310, 113);
    setFont(SystemFont(13));
    ui->ProgramIcon->setPixmap(programPicture(devicePixelRatioF() > 1.0 ? 2 : 1));

    // Fonts are set, not measured: their files load at the first paint,
    // after the window is on the screen.
    QFont letterFont = SerifFont(48, true);
    letterFont.setItalic(true);
    const struct {
        QLabel *label;
        TColor color;
    } letters[] = {{ui->Label1, 0x8000FF}, {ui->Label4, 0xFF8080}, {ui->Label5, 0xFF0080},
        {ui->Label6, 0xD80000}, {ui->Label7, 0xD000D0}, {ui->Label8, 0xA0A000},
        {ui->Label9, 0x0000FF}};
    for (const auto &letter : letters) {
        letter.label->setFont(letterFont);
        SetWidgetColor(letter.label, QPalette::WindowText, letter.color);
    }
    ui->LblVersion->setFont(SerifFont(44));
    SetWidgetColor(ui->LblVersion, QPalette::WindowText, 0);
    ui->LblVersion->raise();

    CentreOnScreen(this);

    TmrColor = new QTimer(this);
    TmrColor->setObjectName(QStringLiteral("TmrColor"));
    TmrColor->setInterval(100);
    ConnectGuarded(TmrColor, &QTimer::timeout, this, &TFormSplash::TmrColorTimer);
    FormCreate();
    TmrColor->start();
}

TFormSplash::~TFormSplash() = default;

void TFormSplash::FormCreate()
{
    Color = 0;
}

void TFormSplash::TmrColorTimer()
{
    // Carries run from red into green and from green into blue: red gains
    // $F0, green $0C and blue $08 a step; 32 steps pass $FFFFFF.
    Color += 527600;
    if (Color > 0x00FFFFFF)
        Color = 0;
    SetWidgetColor(ui->LblVersion, QPalette::WindowText, Color);
}

void TFormSplash::showPainted()
{
    painted = false;
    ui->LblVersion->installEventFilter(this);
    show();
    // The platform may never expose the window (no display server that
    // maps it): give up waiting after a short while rather than hang.
    QElapsedTimer waited;
    waited.start();
    while (!painted && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ui->LblVersion->removeEventFilter(this);
}

bool TFormSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->LblVersion && event->type() == QEvent::Paint)
        painted = true;
    return QWidget::eventFilter(watched, event);
}

void TFormSplash::hideEvent(QHideEvent *event)
{
    TmrColor->stop();
    QWidget::hideEvent(event);
}

void TFormSplash::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

} // namespace huedora
