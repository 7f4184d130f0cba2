// A key on a slider until the preview is repainted, against the least a Qt
// program does for the same: a plain scroll bar whose every move recolours
// a tile, with the same keys and the same paint. Huedora is timed with the
// contrast window closed and open (BGColor selected: a move changes the
// tile, the three sample lines and three contrast rows). Prints the
// medians of nine rounds, interleaved, and each ratio to the floor.
//
// A key is sent to the slider directly. Under X (bench/repaint.sh) the time
// runs until the repaint it caused has reached the X server; off screen,
// until the paint is done: the program's own cost alone.
#include "bench/Median.h"
#include "editor/main/Colr_frm.h"
#include "tests/FakeDesktop.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The floor: a scroll bar and a tile of the colour it sets.
class Floor final : public QWidget {
public:
    Floor()
    {
        auto *row = new QHBoxLayout(this);
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 255);
        bar->setPageStep(16);
        bar->setInvertedControls(false);
        tile = new QWidget(this);
        tile->setAutoFillBackground(true);
        row->addWidget(bar);
        row->addWidget(tile);
        connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
            QPalette palette = tile->palette();
            palette.setColor(QPalette::Window, QColor(value, 0, 0));
            tile->setPalette(palette);
        });
    }
    QScrollBar *bar;
    QWidget *tile;
};

bool underX = false;

// Until all this program sent has reached the X server: its paint included.
void SyncWithServer()
{
    auto *connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Microseconds a key takes until what it changed is painted: a press and a
// release, then the event loop's turns until the slider moved and painted
// what that made dirty in every window.
double perKey(QAbstractSlider *slider, int keys)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        // Up the scale and back, so that every key moves.
        const bool right = (i / 200) % 2 == 0;
        const Qt::Key key = right ? Qt::Key_Right : Qt::Key_Left;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QApplication::sendEvent(slider, &release);
        QApplication::processEvents();
        if (underX)
            SyncWithServer();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / keys;
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    underX = QGuiApplication::platformName() == QLatin1String("xcb");

    TColor_Scan closed(std::make_unique<FakeDesktop>());
    TColor_Scan open(std::make_unique<FakeDesktop>());
    closed.show();
    open.show();
    // The floor's bar and tile as large as the window's slider and preview:
    // the same pixels to paint.
    Floor floor;
    floor.bar->setFixedSize(closed.findChild<QScrollBar *>(QStringLiteral("ScrollRed"))->size());
    floor.tile->setFixedSize(closed.findChild<QWidget *>(QStringLiteral("ColorPanel"))->size());
    floor.show();
    open.findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
    for (QWidget *window : {static_cast<QWidget *>(&floor), static_cast<QWidget *>(&closed),
             static_cast<QWidget *>(&open)})
        (void)QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    auto *closedSlider = closed.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));
    auto *openSlider = open.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));

    const int keys = 2000;
    for (QScrollBar *slider : {floor.bar, closedSlider, openSlider}) {
        slider->setFocus(Qt::OtherFocusReason);
        perKey(slider, keys / 10);
    }
    std::vector<double> plain, without, with;
    for (int round = 0; round < 9; ++round) {
        plain.push_back(perKey(floor.bar, keys));
        without.push_back(perKey(closedSlider, keys));
        with.push_back(perKey(openSlider, keys));
    }
    const double f = Median(plain);
    const double a = Median(without);
    const double b = Median(with);
    std::printf("%s\n",
        underX ? "under X: the key to the slider, until its paint has reached the X server"
               : "off screen: the key to the slider, until the paint is done");
    std::printf("key to repainted tile, plain scroll bar (floor): %.1f us\n", f);
    std::printf(
        "key to repainted preview, contrast window closed: %.1f us, ratio %.2f\n", a, a / f);
    std::printf(
        "key to repainted preview, contrast window open:   %.1f us, ratio %.2f\n", b, b / f);
    std::printf("goal: both ratios within 1.2\n");
    return 0;
}
