// The cost of one scroll notification's handler chain (boxes, working value,
// value label, preview, and everything that follows the scheme) with the
// contrast window closed and open. Prints the medians and their ratio.
#include "Colr_frm.h"
#include "FakeDesktop.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Nanoseconds per notification over a run of slider moves.
double perNotification(QScrollBar *slider, int moves)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i)
        slider->setValue(i & 0xFF);
    return double(timer.nsecsElapsed()) / moves;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    TColor_Scan closed(std::make_unique<FakeDesktop>());
    TColor_Scan open(std::make_unique<FakeDesktop>());
    closed.show();
    open.show();
    open.findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
    QApplication::processEvents();
    // Text selected: a move changes three of the five rows.
    for (TColor_Scan *window : {&closed, &open})
        window->findChild<QRadioButton *>(QStringLiteral("RBText"))->click();
    auto *closedSlider = closed.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));
    auto *openSlider = open.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));

    const int moves = 20000;
    perNotification(closedSlider, moves / 10);
    perNotification(openSlider, moves / 10);
    std::vector<double> without, with;
    for (int round = 0; round < 9; ++round) {
        without.push_back(perNotification(closedSlider, moves));
        with.push_back(perNotification(openSlider, moves));
    }
    const double a = median(without);
    const double b = median(with);
    std::printf("scroll notification, contrast window closed: %.0f ns\n", a);
    std::printf("scroll notification, contrast window open:   %.0f ns\n", b);
    std::printf("ratio open / closed: %.2f (goal < 1.5)\n", b / a);
    return 0;
}
