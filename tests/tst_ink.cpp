// The colour of text near a point: on pixels whose text is known because
// the test blends it itself, stroke by stroke, the way anti-aliased text is
// drawn (each pixel the background moved toward the ink by the share of it
// the glyph covers, rounded).
#include "core/science/ink.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace huedora;

namespace {

TColor rgb(int r, int g, int b)
{
    return TColor(r | g << 8 | b << 16);
}

// The background moved toward the ink by a share, rounded per channel.
TColor blend(TColor background, TColor ink, double share)
{
    const Channels b = ChannelsOf(background);
    const Channels i = ChannelsOf(ink);
    const auto mix = [share](
                         int from, int to) { return int(std::lround(from + share * (to - from))); };
    return rgb(mix(b.red, i.red), mix(b.green, i.green), mix(b.blue, i.blue));
}

struct Page {
    int width;
    int height;
    std::vector<TColor> pixels;
    Page(int w, int h, TColor background)
        : width(w), height(h), pixels(std::size_t(w * h), background)
    {
    }
    TColor &at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    // A vertical stroke x0..x1 (fractions of pixels) from row y0 to y1: each
    // pixel covered by its share of the stroke's width.
    void stroke(double x0, double x1, int y0, int y1, TColor background, TColor ink)
    {
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            const double covered = std::min(x1, x + 1.0) - std::max(x0, double(x));
            for (int y = y0; y <= y1; ++y)
                at(x, y) = blend(background, ink, covered);
        }
    }
};

std::optional<InkFound> inkAt(const Page &page, int x, int y)
{
    return FindInk(page.pixels, page.width, page.height, x, y);
}

bool near(TColor a, TColor b)
{
    const Channels p = ChannelsOf(a);
    const Channels q = ChannelsOf(b);
    return std::abs(p.red - q.red) <= 1 && std::abs(p.green - q.green) <= 1 &&
        std::abs(p.blue - q.blue) <= 1;
}

QString hex(TColor color)
{
    return QString::fromStdString(ValueText(color));
}

} // namespace

class TestInk : public QObject {
    Q_OBJECT

private slots:
    // On any pixel of a stroke, also one that no pixel covers whole, the
    // ink of a stroke beside it that one pixel does cover.
    void theInkNotItsBlur_data()
    {
        QTest::addColumn<TColor>("background");
        QTest::addColumn<TColor>("ink");
        QTest::newRow("black on white") << rgb(255, 255, 255) << rgb(0, 0, 0);
        QTest::newRow("link blue on wheat") << rgb(0xF5, 0xDE, 0xB3) << rgb(0x06, 0x45, 0xAD);
        QTest::newRow("pale yellow on navy") << rgb(0x1A, 0x2B, 0x3C) << rgb(0xFD, 0xD6, 0x63);
        QTest::newRow("red on black") << rgb(0, 0, 0) << rgb(0xFF, 0x8A, 0x80);
        QTest::newRow("low contrast grey") << rgb(0x80, 0x80, 0x80) << rgb(0x60, 0x60, 0x60);
    }
    void theInkNotItsBlur()
    {
        QFETCH(TColor, background);
        QFETCH(TColor, ink);
        Page page(120, 40, background);
        // A thin stroke covering no pixel whole, and 20 pixels on a wider
        // one covering one.
        page.stroke(30.4, 31.5, 12, 26, background, ink);
        page.stroke(50.3, 52.4, 12, 26, background, ink);
        for (const int x : {30, 31, 50, 51, 52}) {
            for (const int y : {12, 20, 26}) {
                const std::optional<InkFound> found = inkAt(page, x, y);
                QVERIFY2(found, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                QVERIFY2(found->color == ink,
                    qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(hex(found->color))));
                QCOMPARE(page.at(x + found->dx, y + found->dy), ink);
            }
        }
    }

    // Another colour beside the text, a link of another hue, lies off the
    // line of blends: the text's own ink, though the link's lies farther
    // from the background; and the link's on the link.
    void anotherColourBesideIsNotTaken()
    {
        const TColor white = rgb(255, 255, 255);
        const TColor text = rgb(0x33, 0x33, 0x33);
        const TColor link = rgb(0x00, 0x00, 0xCC);
        Page page(120, 40, white);
        page.stroke(40.2, 41.4, 10, 28, white, text);
        page.stroke(44.0, 45.6, 10, 28, white, text);
        page.stroke(52.3, 53.4, 10, 28, white, link);
        page.stroke(56.0, 57.5, 10, 28, white, link);
        QCOMPARE(inkAt(page, 40, 15)->color, text);
        QCOMPARE(inkAt(page, 41, 20)->color, text);
        QCOMPARE(inkAt(page, 52, 15)->color, link);
        QCOMPARE(inkAt(page, 53, 20)->color, link);
    }

    // Inside a patch of one colour, that colour: a thick stroke's ink,
    // nothing on the background itself (the caller takes the pixel there).
    void insideAPatchItsColour()
    {
        const TColor white = rgb(255, 255, 255);
        const TColor ink = rgb(0x22, 0x55, 0x88);
        Page page(100, 40, white);
        page.stroke(46.6, 53.5, 0, 39, white, ink);
        const std::optional<InkFound> inside = inkAt(page, 50, 20);
        QVERIFY(inside);
        QCOMPARE(inside->color, ink);
        QCOMPARE(QPoint(inside->dx, inside->dy), QPoint(0, 0));
        QVERIFY(!inkAt(page, 5, 20));
        Page blank(60, 30, white);
        QVERIFY(!inkAt(blank, 30, 15));
    }

    // A faint smudge is not text; a point outside the pixels, or on no
    // pixel (outside every screen), has none; pixels outside the screens
    // are never taken.
    void noInkWhereThereIsNone()
    {
        const TColor white = rgb(255, 255, 255);
        Page page(80, 30, white);
        page.at(40, 15) = rgb(250, 250, 250);
        page.at(41, 15) = rgb(248, 250, 252);
        QVERIFY(!inkAt(page, 40, 15));
        QVERIFY(!FindInk(page.pixels, page.width, page.height, 200, 15));
        page.at(10, 10) = -1;
        QVERIFY(!inkAt(page, 10, 10));
        Page edge(80, 30, white);
        edge.stroke(40.3, 41.4, 5, 25, white, rgb(0, 0x80, 0));
        for (int y = 0; y < 30; ++y)
            edge.at(60, y) = -1;
        const std::optional<InkFound> found = inkAt(edge, 41, 12);
        QVERIFY(found);
        QVERIFY(found->color >= 0);
    }

    // Random strokes of random widths at random places, each a random ink
    // of its page, one of them covering a pixel whole: on every pixel at
    // least half covered within the reach of that one, the ink within 1 of
    // each channel.
    void randomPages()
    {
        std::mt19937 random(27);
        std::uniform_int_distribution<int> channel(0, 255);
        int checked = 0;
        for (int round = 0; round < 200; ++round) {
            const TColor background = rgb(channel(random), channel(random), channel(random));
            TColor ink;
            do {
                ink = rgb(channel(random), channel(random), channel(random));
            } while (
                std::sqrt(double(std::pow(ChannelsOf(ink).red - ChannelsOf(background).red, 2) +
                    std::pow(ChannelsOf(ink).green - ChannelsOf(background).green, 2) +
                    std::pow(ChannelsOf(ink).blue - ChannelsOf(background).blue, 2))) < 120);
            Page page(100, 40, background);
            std::uniform_real_distribution<double> place(0, 1);
            double x = 20 + place(random) * 4;
            const int whole = round % 6;
            double wholeAt = 0;
            for (int s = 0; s < 6; ++s) {
                const double width = s == whole ? 2.1 + place(random) : 0.6 + 0.8 * place(random);
                page.stroke(x, x + width, 10, 30, background, ink);
                if (s == whole)
                    wholeAt = x;
                x += width + 4 + 4 * place(random);
            }
            for (int px = 20; px < 80; ++px) {
                if (std::abs(px - wholeAt) > InkReachX - 4)
                    continue;
                for (const int py : {10, 19, 30}) {
                    const Channels b = ChannelsOf(background);
                    const Channels p = ChannelsOf(page.at(px, py));
                    const Channels i = ChannelsOf(ink);
                    const double full = std::abs(i.red - b.red) + std::abs(i.green - b.green) +
                        std::abs(i.blue - b.blue);
                    const double share = (std::abs(p.red - b.red) + std::abs(p.green - b.green) +
                                             std::abs(p.blue - b.blue)) /
                        full;
                    if (share < 0.5)
                        continue;
                    const std::optional<InkFound> found = inkAt(page, px, py);
                    QVERIFY2(found && near(found->color, ink),
                        qPrintable(QStringLiteral("round %1 at %2,%3: %4 for %5")
                                       .arg(round)
                                       .arg(px)
                                       .arg(py)
                                       .arg(found ? hex(found->color) : QStringLiteral("none"),
                                           hex(ink))));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 1000);
    }
};

QTEST_APPLESS_MAIN(TestInk)
#include "tst_ink.moc"
