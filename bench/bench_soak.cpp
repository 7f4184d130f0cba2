// A long session, for what grows: cycles of a paste, Edit > Fix All, undo,
// redo and a change of simulation, with the contrast window open. Prints
// the resident memory once the undo stack is full (1,000 steps) and again
// after 2,000 more cycles, and the growth between; by then every structure
// that is meant to be bounded is at its bound.
//   bench_soak [CYCLES_AFTER_FULL]
#include "editor/main/Colr_frm.h"
#include "editor/scheme/SchemeEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdlib>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Bytes the allocator has handed out and not had back: what the program
// holds, apart from the allocator's own free lists.
long heldKb()
{
#if defined(__GLIBC__)
    return long(mallinfo2().uordblks / 1024);
#else
    return -1;
#endif
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    // The offscreen platform's note on every raise() says nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Off screen unless told otherwise (under X: bench/soak.sh with a display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int after = argc > 1 ? std::atoi(argv[1]) : 2000;

    // The real desktop, so that the clipboard is the system's.
    TColor_Scan window;
    window.show();
    const auto action = [&](const char *name) {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    };
    action("checkContrastAction")->trigger();
    const char *visions[] = {"SimulateNormalvision", "SimulateProtanopia", "SimulateDeuteranopia",
        "SimulateTritanopia", "SimulateAchromatopsia"};
    QUndoStack *stack = window.findChild<huedora::SchemeEditor *>()->undoStack();
    int cycle = 0;
    const auto run = [&] {
        // Schemes that differ from cycle to cycle, as a user's pastes do.
        const unsigned seed = 2654435761u * unsigned(cycle + 1);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("BGCOLOR=#%1 TEXT=#%2 LINK=#%3 VLINK=#%4")
                .arg(seed & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg((seed >> 3) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg((seed >> 7) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg((seed >> 11) & 0xFFFFFF, 6, 16, QLatin1Char('0')));
        action("PasteScheme1")->trigger();
        action("fixAllAction")->trigger();
        stack->undo();
        stack->redo();
        action(visions[cycle % 5])->trigger();
        QCoreApplication::processEvents();
        ++cycle;
    };
    while (stack->count() < stack->undoLimit())
        run();
    const int filled = cycle;
    const long full = residentKb();
    const long fullHeld = heldKb();
    for (int i = 0; i < after; ++i)
        run();
    const long later = residentKb();
    const long laterHeld = heldKb();
    std::printf(
        "undo stack full (%d steps) after %d cycles: resident %ld kB (heap in use %ld kB)\n",
        stack->count(), filled, full, fullHeld);
    std::printf(
        "after %d more cycles: resident %ld kB (heap in use %ld kB)\n", after, later, laterHeld);
    std::printf(
        "growth: resident %ld kB, %.2f kB a cycle (goal under 200 kB); heap in use %ld kB\n",
        later - full, double(later - full) / after, laterHeld - fullHeld);
    return 0;
}
