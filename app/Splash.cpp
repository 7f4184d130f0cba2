#include "app/Splash.h"

#include "ui_Splash.h"
#include "widgets/FormScale.h"
#include "widgets/Guard.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <QWindow>

#include <iterator>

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
      m_ui(std::make_unique<Ui::TFormSplash>())
{
    m_ui->setupUi(this);
    // The version is the application's, which the entry takes from the
    // project's: a release changes it in one place.
    m_ui->LblVersion->setText(QCoreApplication::applicationVersion());
    setFixedSize(310, 113);
    setFont(SystemFont(13));

    // Fonts are set, not measured: their files load at the first paint,
    // after the window is on the screen.
    QFont letterFont = SerifFont(48, true);
    letterFont.setItalic(true);
    for (QLabel *letter : letterLabels())
        letter->setFont(letterFont);
    m_ui->LblVersion->setFont(SerifFont(44));
    const double scale = DesignScale();
    ScaleForm(this, scale);
    m_ui->ProgramIcon->setPixmap(programPicture(devicePixelRatioF() * scale > 1.0 ? 2 : 1));

    const TColor colors[] = {0x8000FF, 0xFF8080, 0xFF0080, 0xD80000, 0xD000D0, 0xA0A000, 0x0000FF};
    for (std::size_t i = 0; i < std::size(colors); ++i)
        SetReadableTextColor(letterLabels()[i], colors[i]);
    SetWidgetColor(m_ui->LblVersion, QPalette::WindowText, 0);
    m_ui->LblVersion->raise();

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
    SetWidgetColor(m_ui->LblVersion, QPalette::WindowText, Color);
}

void TFormSplash::showPainted()
{
    m_painted = false;
    m_ui->LblVersion->installEventFilter(this);
    show();
    // A key press on it hands over too: it takes the keyboard while it shows.
    activateWindow();
    // The platform may never expose the window (no display server that
    // maps it): give up waiting after a short while rather than hang.
    QElapsedTimer waited;
    waited.start();
    while (!m_painted && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    m_ui->LblVersion->removeEventFilter(this);
}

std::array<QLabel *, 7> TFormSplash::letterLabels() const
{
    return {m_ui->Label1, m_ui->Label4, m_ui->Label5, m_ui->Label6, m_ui->Label7, m_ui->Label8,
        m_ui->Label9};
}

// Side by side from the first letter's place, each by its advance in the
// letters' font. Measuring loads the font, so this waits until the window is
// on the screen, just before its first paint.
void TFormSplash::placeLetters()
{
    int left = m_ui->Label1->x();
    for (QLabel *letter : letterLabels()) {
        letter->move(left, letter->y());
        left += QFontMetrics(letter->font()).horizontalAdvance(letter->text());
    }
    m_lettersPlaced = true;
}

bool TFormSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->LblVersion && event->type() == QEvent::Paint)
        m_painted = true;
    if (!m_lettersPlaced && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed())
        Guarded(this, [this] { placeLetters(); });
    return QWidget::eventFilter(watched, event);
}

void TFormSplash::showEvent(QShowEvent *event)
{
    if (!m_lettersPlaced && windowHandle())
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

void TFormSplash::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        Guarded(this, [this] { RefreshReadableTextColors(this); });
    QWidget::changeEvent(event);
}

void TFormSplash::mousePressEvent(QMouseEvent *event)
{
    m_handOverAsked = true;
    QWidget::mousePressEvent(event);
}

void TFormSplash::keyPressEvent(QKeyEvent *event)
{
    m_handOverAsked = true;
    QWidget::keyPressEvent(event);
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
