// The paste handler on a huge clipboard text with one colour at its end,
// which is not one colour: the whole handler now (the cut, the scheme
// reading, the one-colour reading, the notice), against what the paste did
// before it read one colour (the cut and the scheme reading alone), timed
// in the same run. Prints medians and their ratio.
#include "core/paste.h"
#include "core/pastecolor.h"
#include "editor/main/Colr_frm.h"
#include "editor/scheme/SchemeEditor.h"
#include "tests/FakeDesktop.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template<class Run>
double medianMs(int runs, Run &&run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    auto fake = std::make_unique<FakeDesktop>();
    FakeDesktop *desktop = fake.get();
    TColor_Scan window(std::move(fake));
    QAction *paste = window.findChild<QAction *>(QStringLiteral("PasteScheme1"));

    const int runs = 31;
    std::printf("%-44s %10s %10s %6s\n", "clipboard text", "before ms", "now ms", "ratio");
    const QString line = QStringLiteral("<p>Lorem ipsum dolor sit amet, consectetur elit.</p>\n");
    const QList<std::pair<const char *, QString>> texts = {
        {"10 MB of blanks, then #1a2b3c", QString(10 << 20, QLatin1Char(' ')) + "#1a2b3c"},
        {"10 MB of page text, then #1a2b3c",
            line.repeated((10 << 20) / line.size()) + QStringLiteral("#1a2b3c")},
        {"64 Ki characters of blanks, then #1a2b3c",
            QString(qsizetype(MaxPasteText) - 7, QLatin1Char(' ')) + "#1a2b3c"},
    };
    for (const auto &[name, text] : texts) {
        desktop->clipboard = text;
        // What the paste did before: the cut and the scheme reading.
        const double before = medianMs(runs, [&] {
            const std::string cut =
                desktop->clipboardText().left(2 * qsizetype(MaxPasteText)).toStdString();
            const FoundValues values = PastedScheme(cut);
            if (std::any_of(values.begin(), values.end(), [](const auto &v) { return bool(v); }))
                std::abort();
        });
        const double now = medianMs(runs, [&] { paste->trigger(); });
        std::printf("%-44s %10.3f %10.3f %6.2f\n", name, before, now, now / before);
    }
    if (!desktop->errors.isEmpty() ||
        window.findChild<huedora::SchemeEditor *>()->model().colors()[0] != 0)
        return 1;
    return 0;
}
