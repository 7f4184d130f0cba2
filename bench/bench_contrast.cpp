// The cost of one scroll notification's handler chain (boxes, working value,
// value label, preview, and everything that follows the scheme) with the
// contrast window closed and open, and open with a simulation on. Prints the
// medians and their ratios to the closed window without a simulation.
#include "bench/Median.h"
#include "editor/main/Colr_frm.h"
#include "tests/FakeDesktop.h"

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
    TColor_Scan simulated(std::make_unique<FakeDesktop>());
    closed.show();
    open.show();
    simulated.show();
    for (TColor_Scan *window : {&open, &simulated})
        window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
    simulated.findChild<QAction *>(QStringLiteral("SimulateDeuteranopia"))->trigger();
    QApplication::processEvents();
    // Text selected: a move changes three of the five rows.
    for (TColor_Scan *window : {&closed, &open, &simulated})
        window->findChild<QRadioButton *>(QStringLiteral("RBText"))->click();
    auto *closedSlider = closed.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));
    auto *openSlider = open.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));
    auto *simulatedSlider = simulated.findChild<QScrollBar *>(QStringLiteral("ScrollRed"));

    const int moves = 20000;
    for (QScrollBar *slider : {closedSlider, openSlider, simulatedSlider})
        perNotification(slider, moves / 10);
    std::vector<double> without, with, withSimulation;
    for (int round = 0; round < 9; ++round) {
        without.push_back(perNotification(closedSlider, moves));
        with.push_back(perNotification(openSlider, moves));
        withSimulation.push_back(perNotification(simulatedSlider, moves));
    }
    const double a = Median(without);
    const double b = Median(with);
    const double c = Median(withSimulation);
    std::printf("scroll notification, contrast window closed: %.0f ns\n", a);
    std::printf("scroll notification, contrast window open:   %.0f ns\n", b);
    std::printf("scroll notification, open and deuteranopia simulated: %.0f ns\n", c);
    std::printf("ratio open / closed: %.2f (goal < 1.5)\n", b / a);
    std::printf("ratio open and simulated / closed and normal: %.2f (goal < 1.5)\n", c / a);
    return 0;
}
