// A long session, for what grows: cycles of a paste, Edit > Fix All, undo,
// redo and a change of simulation, with the contrast window open, and then
// of what a user does besides: a pick through the desktop portal, the
// contrast window closed and opened again, a colour entered in the Enter
// Color box, Read Pages As switched through its menu, and a paste of 62 KB
// of a page's CSS. Prints the resident memory and the heap in use once the
// undo stack is full (1,000 steps) and warm, and again after 2,000 more
// cycles, and the growth between; by then every structure that is meant to
// be bounded is at its bound.
//   bench_soak [CYCLES_AFTER_FULL] [ACTIONS]
// ACTIONS: a comma-separated list of paste, fixall, undo, simulation, pick,
// contrast, enter, readas, css (all of them unless given). A pick needs the
// stand-in portal on the session bus, and the file its answers are read
// from in HUEDORA_SOAK_ANSWERS (bench/soak.sh starts both).
#include "editor/main/Colr_frm.h"
#include "editor/scheme/SchemeEditor.h"
#include "widgets/Steady.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QSet>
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

QString hex(unsigned value)
{
    return QStringLiteral("%1").arg(value & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// About 62 KB of a page's style sheet, as a framework's CSS is: many rules
// of no interest, then the page's own colours.
QString pageCss(unsigned seed)
{
    QString css;
    for (int rule = 0; css.size() < 62 * 1024 - 200; ++rule) {
        css += QStringLiteral(".card-%1 .title, .nav-%1 > li:hover { margin: 0 %2px; "
                              "padding: 4px 8px; border: 1px solid #%3; color: #%4 }\n")
                   .arg(rule)
                   .arg(rule % 17)
                   .arg(hex(seed + unsigned(rule) * 977u), hex(seed ^ unsigned(rule)));
    }
    css += QStringLiteral("body { background: #%1; color: #%2 }\na:link { color: #%3 }\n"
                          "a:visited { color: #%4 }\n")
               .arg(hex(seed), hex(seed >> 3), hex(seed >> 7), hex(seed >> 11));
    return css;
}

// Runs the event loop until the condition holds, at most a few seconds.
template<typename Condition>
bool waitFor(Condition &&condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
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
    // As the program's entry makes it.
    MakeSteady();
    const int after = argc > 1 ? std::atoi(argv[1]) : 2000;
    const QString all =
        QStringLiteral("paste,fixall,undo,simulation,pick,contrast,enter,readas,css");
    const QStringList list = (argc > 2 ? QString::fromLocal8Bit(argv[2]) : all).split(u',');
    const QSet<QString> actions(list.begin(), list.end());
    const QString answers = qEnvironmentVariable("HUEDORA_SOAK_ANSWERS");
    if (actions.contains(QStringLiteral("pick")) && answers.isEmpty()) {
        std::fprintf(stderr, "a pick needs the stand-in portal: run bench/soak.sh\n");
        return 2;
    }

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
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto copied = [&] {
        action("CopyScheme1")->trigger();
        return clipboard->text();
    };
    int cycle = 0;
    // Actions that did not take effect, by name.
    QMap<QString, int> failed;
    const auto run = [&] {
        // Schemes that differ from cycle to cycle, as a user's pastes do.
        const unsigned seed = 2654435761u * unsigned(cycle + 1);
        if (actions.contains(QStringLiteral("paste"))) {
            clipboard->setText(
                QStringLiteral("BGCOLOR=#%1 TEXT=#%2 LINK=#%3 VLINK=#%4")
                    .arg(hex(seed), hex(seed >> 3), hex(seed >> 7), hex(seed >> 11)));
            action("PasteScheme1")->trigger();
        }
        if (actions.contains(QStringLiteral("fixall")))
            action("fixAllAction")->trigger();
        if (actions.contains(QStringLiteral("undo"))) {
            stack->undo();
            stack->redo();
        }
        if (actions.contains(QStringLiteral("simulation")))
            action(visions[cycle % 5])->trigger();
        if (actions.contains(QStringLiteral("pick"))) {
            // The portal answers with a colour of its own, never the one
            // pasted; the scheme changes.
            const unsigned picked = (seed >> 13) ^ 0x5A5A5A;
            QFile file(answers);
            if (file.open(QIODevice::Append)) {
                file.write(QStringLiteral("answer %1 %2 %3\n")
                               .arg(((picked >> 16) & 0xFF) / 255.0)
                               .arg(((picked >> 8) & 0xFF) / 255.0)
                               .arg((picked & 0xFF) / 255.0)
                               .toLatin1());
            }
            file.close();
            // The pick is a new step: at the undo limit the count stays, but
            // the last step is another one.
            const auto last = [&] {
                return stack->count() > 0 ? stack->command(stack->count() - 1) : nullptr;
            };
            const QUndoCommand *before = last();
            action("pickAction")->trigger();
            if (!waitFor([&] { return last() != before; }))
                ++failed[QStringLiteral("pick")];
        }
        if (actions.contains(QStringLiteral("contrast"))) {
            if (QDialog *contrast = window.findChild<QDialog *>(QStringLiteral("ContrastWindow")))
                contrast->close();
            QCoreApplication::processEvents();
            action("checkContrastAction")->trigger();
        }
        if (actions.contains(QStringLiteral("enter"))) {
            action("enterColorAction")->trigger();
            auto *box = window.findChild<QDialog *>(QStringLiteral("EnterColorBox"));
            if (box && box->isVisible()) {
                box->findChild<QLineEdit *>(QStringLiteral("ColorEdit"))
                    ->setText(QStringLiteral("rgb(%1 %2 %3)")
                                  .arg(seed & 0xFF)
                                  .arg((seed >> 8) & 0xFF)
                                  .arg((seed >> 16) & 0xFF));
                QCoreApplication::processEvents();
                box->accept();
            } else {
                ++failed[QStringLiteral("enter")];
            }
        }
        if (actions.contains(QStringLiteral("readas"))) {
            // Through the menu, as a user switches it: the menu and its
            // submenu are shown and painted, and the item chosen.
            QMenu *options = window.findChild<QMenu *>(QStringLiteral("OptionsMnu"));
            QMenu *readAs = window.findChild<QMenu *>(QStringLiteral("ReadAsMnu"));
            options->popup(window.mapToGlobal(QPoint(40, 20)));
            options->setActiveAction(readAs->menuAction());
            readAs->popup(options->mapToGlobal(QPoint(options->width(), 0)));
            QCoreApplication::processEvents();
            action(cycle % 2 ? "ReadAsLight" : "ReadAsDark")->trigger();
            readAs->hide();
            options->hide();
        }
        if (actions.contains(QStringLiteral("css"))) {
            clipboard->setText(pageCss(seed));
            action("PasteScheme1")->trigger();
        }
        QCoreApplication::processEvents();
        ++cycle;
    };
    // Full, and warm: every kind of step has been made and undone, and the
    // caches that fill up as the program is used have filled.
    QElapsedTimer clock;
    clock.start();
    // Actions that make no step (Read Pages As alone) warm up in as many
    // cycles as the others fill the stack in.
    while ((stack->count() < stack->undoLimit() && cycle < 1000) || cycle < 200)
        run();
    const int filled = cycle;
    const long full = residentKb();
    const long fullHeld = heldKb();
    for (int i = 0; i < after; ++i)
        run();
    const long later = residentKb();
    const long laterHeld = heldKb();
    std::printf("actions: %s (%.1f ms a cycle)\n", qPrintable(list.join(u' ')),
        double(clock.elapsed()) / cycle);
    std::printf(
        "undo stack full (%d steps) after %d cycles: resident %ld kB (heap in use %ld kB)\n",
        stack->count(), filled, full, fullHeld);
    std::printf(
        "after %d more cycles: resident %ld kB (heap in use %ld kB)\n", after, later, laterHeld);
    std::printf("growth: resident %ld kB, %.2f kB a cycle (goal under 200 kB); heap in use %ld "
                "kB, %.2f kB a cycle\n",
        later - full, double(later - full) / after, laterHeld - fullHeld,
        double(laterHeld - fullHeld) / after);
    for (auto it = failed.cbegin(); it != failed.cend(); ++it)
        std::printf("%s did not take effect %d times\n", qPrintable(it.key()), it.value());
    std::printf("scheme at the end: %s\n", qPrintable(copied()));
    return failed.isEmpty() ? 0 : 1;
}
