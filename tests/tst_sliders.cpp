#include "core/notation.h"
#include "core/pastecolor.h"
#include "core/science/sliderspace.h"
#include "editor/main/SliderTracks.h"
#include "editor/options/OptionsModel.h"
#include "tests/EditorFixture.h"
#include "tests/SchemeValues.h"

#include <QtTest>

#include <random>

using namespace huedora;

namespace {

const char *const sliderNames[] = {"ScrollRed", "ScrollGreen", "ScrollBlue"};
const char *const decBoxes[] = {"EditRedDec", "EditGreenDec", "EditBlueDec"};

void showActive(const Editor &e)
{
    e.window->show();
    e.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
}

void choose(const Editor &e, SliderSpace space)
{
    const QString item =
        QStringLiteral("Sliders") + QString::fromLatin1(SliderSpaceRow(space).name.data());
    e.window->findChild<QAction *>(item)->trigger();
    QCOMPARE(e.get<OptionsModel>("OptionsModel")->sliderSpace(), space);
}

OptionsModel *options(const Editor &e)
{
    return e.get<OptionsModel>("OptionsModel");
}

// Every text, place, font and range the sliders, their boxes and captions
// show, in one comparable line each.
QStringList sliderLook(const Editor &e)
{
    QStringList look;
    for (const char *name : {"LabelRedSlide", "LabelGreenSlide", "LabelBlueSlide", "HexLbl",
             "DecLbl", "EditRedHex", "EditGreenHex", "EditBlueHex", "EditRedDec", "EditGreenDec",
             "EditBlueDec", "ScrollRed", "ScrollGreen", "ScrollBlue"}) {
        const QWidget *w = e.get(name);
        QString line = QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8|%9|%10|%11")
                           .arg(name)
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->isVisibleTo(e.window.get()))
                           .arg(w->font().toString())
                           .arg(w->toolTip(), w->accessibleName(), w->accessibleDescription(),
                               hex(WidgetColor(w, QPalette::WindowText)));
        if (auto *label = qobject_cast<const QLabel *>(w))
            line += ' ' + label->text();
        if (auto *box = qobject_cast<const QLineEdit *>(w))
            line += QStringLiteral(" %1 %2").arg(box->text()).arg(box->maxLength());
        if (auto *bar = qobject_cast<const QScrollBar *>(w))
            line += QStringLiteral(" %1-%2 %3/%4 at %5")
                        .arg(bar->minimum())
                        .arg(bar->maximum())
                        .arg(bar->singleStep())
                        .arg(bar->pageStep())
                        .arg(bar->value());
        look << line;
    }
    return look;
}

QString boxes(const Editor &e)
{
    QStringList texts;
    for (const char *box : decBoxes)
        texts << e.text(box);
    return texts.join(' ');
}

// The verdict of the rows a property decides, worked out here from the
// contrast rows.
bool passes(const SchemeColors &scheme, SchemeProp prop, TargetLevel level, LinkMarking links)
{
    for (const RowCheck &check : CheckScheme(scheme)) {
        const bool decides = prop == SchemeProp::BGColor
            ? RowReference(check.row) == prop
            : RowForeground(check.row) == prop || RowReference(check.row) == prop;
        if (decides && RowCounts(check.row, level, links) &&
            check.ratio < RowTarget(check.row, level))
            return false;
    }
    return true;
}

} // namespace

class TestSliders : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(QPalette()); }

    // HSL and OKLCH name their channels and show them in their units; RGB
    // comes back exactly as it was.
    void spacesShowTheirChannels_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HSL") << int(SliderSpace::Hsl) << "Hue Saturation Lightness"
                             << QString::fromUtf8("210° 39.5 % 16.9 %");
        QTest::newRow("OKLCH") << int(SliderSpace::Oklch) << "Lightness Chroma Hue"
                               << QString::fromUtf8("28.3 % 0.039 249°");
    }
    void spacesShowTheirChannels()
    {
        QFETCH(int, space);
        QFETCH(QString, captions);
        QFETCH(QString, shown);
        Editor e;
        e.paste("BGCOLOR=#1A2B3C");
        const QStringList rgb = sliderLook(e);
        choose(e, SliderSpace(space));
        QCOMPARE(QStringList(
                     {e.text("LabelRedSlide"), e.text("LabelGreenSlide"), e.text("LabelBlueSlide")})
                     .join(' '),
            captions);
        QCOMPARE(boxes(e), shown);
        QVERIFY(!e.get("EditRedHex")->isVisibleTo(e.window.get()));
        QVERIFY(!e.get("HexLbl")->isVisibleTo(e.window.get()));
        // The box takes the hex box's place.
        QCOMPARE(e.get("EditRedDec")->x(), e.get("EditRedHex")->x());
        QCOMPARE(e.get<QScrollBar>("ScrollRed")->accessibleName(),
            space == int(SliderSpace::Hsl) ? "BGColor hue" : "BGColor lightness");
        // The strip, the preview and the working value stay hex.
        QCOMPARE(e.valueStrip(), "1A2B3C FFFFFF 008080 00FFFF");
        QCOMPARE(e.text("LblColor"), "1A2B3C");
        choose(e, SliderSpace::Rgb);
        QCOMPARE(sliderLook(e), rgb);
        QCOMPARE(e.sliders(), "1A/26/26 2B/43/43 3C/60/60");
    }

    // A thousand keys, drags and typed values on random sliders: the
    // channels not moved stay to the grain, the moved one steps by exact
    // units from where it stood, or takes the slider's position, and the
    // colour is always the point's.
    void randomMovesKeepTheOtherChannels_data()
    {
        QTest::addColumn<int>("space");
        QTest::newRow("RGB") << int(SliderSpace::Rgb);
        QTest::newRow("HSL") << int(SliderSpace::Hsl);
        QTest::newRow("OKLCH") << int(SliderSpace::Oklch);
    }
    void randomMovesKeepTheOtherChannels()
    {
        QFETCH(int, space);
        Editor e;
        showActive(e);
        choose(e, SliderSpace(space));
        e.paste("BGCOLOR=#3A6EA5");
        const SchemeModel &model = e.model();
        std::mt19937 random(unsigned(space) + 1);
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        for (int move = 0; move < 1000; ++move) {
            const int k = int(random() % 3);
            auto *bar = e.get<QScrollBar>(sliderNames[k]);
            const SpacePoint before = model.workingPoint();
            const int largest = SliderPositions(SliderSpace(space), k);
            const int at = bar->value();
            QCOMPARE(at, SliderPosition(before, k));
            SpacePoint expected = before;
            const int kind = int(random() % 10);
            if (kind < 8) {
                const Qt::Key key = keys[kind];
                bar->setFocus(Qt::TabFocusReason);
                QTest::keyClick(bar, key);
                const int page = SliderChannelRow(SliderSpace(space), k).pageUnits;
                const bool up = key == Qt::Key_Right || key == Qt::Key_Up ||
                    key == Qt::Key_PageUp || key == Qt::Key_End;
                // A slider at its end does not move.
                if ((up && at == largest) || (!up && at == 0))
                    expected = before;
                else if (key == Qt::Key_Home)
                    expected = AtPosition(before, k, 0);
                else if (key == Qt::Key_End)
                    expected = AtPosition(before, k, largest);
                else
                    expected = Stepped(before, k,
                        (up ? 1 : -1) *
                            (key == Qt::Key_PageUp || key == Qt::Key_PageDown ? page : 1));
            } else if (kind == 8) {
                const int position = int(random() % unsigned(largest + 1));
                e.scroll(sliderNames[k], position);
                if (position != at)
                    expected = AtPosition(before, k, position);
            } else if (space != int(SliderSpace::Rgb)) {
                // A number typed into the box, as many decimals as it takes.
                const int units = SliderChannelRow(SliderSpace(space), k).units;
                const double typed =
                    std::floor(std::uniform_real_distribution<double>(0, units)(random) * 100) /
                    100;
                auto *box = e.get<QLineEdit>(decBoxes[k]);
                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                const SliderChannel &row = SliderChannelRow(SliderSpace(space), k);
                QTest::keyClicks(
                    box, QString::number(typed * row.unitValue, 'f', row.decimals + 2));
                QTest::keyClick(box, Qt::Key_Return);
                expected = WithUnits(before, k, typed);
            }
            const SpacePoint after = model.workingPoint();
            QCOMPARE(after.space, SliderSpace(space));
            QVERIFY2(after == expected,
                qPrintable(QStringLiteral("move %1 kind %2 on %3: %4 %5 %6, expected %7 %8 %9")
                               .arg(move)
                               .arg(kind)
                               .arg(k)
                               .arg(after.grains[0])
                               .arg(after.grains[1])
                               .arg(after.grains[2])
                               .arg(expected.grains[0])
                               .arg(expected.grains[1])
                               .arg(expected.grains[2])));
            QCOMPARE(model.color(SchemeProp::BGColor), ColorOf(after));
            QCOMPARE(e.text("LblBGSum"), hex(ColorOf(after)));
        }
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Lightness taken down and back up with the keys gives the colour it
    // started from, exactly, in both spaces: each key steps a unit from the
    // exact value, not from the slider's rounded position.
    void downAndBackUpComesBack_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QByteArray>("slider");
        QTest::newRow("HSL") << int(SliderSpace::Hsl) << QByteArray("ScrollBlue");
        QTest::newRow("OKLCH") << int(SliderSpace::Oklch) << QByteArray("ScrollRed");
    }
    void downAndBackUpComesBack()
    {
        QFETCH(int, space);
        QFETCH(QByteArray, slider);
        Editor e;
        showActive(e);
        choose(e, SliderSpace(space));
        std::mt19937 random(17);
        for (int round = 0; round < 40; ++round) {
            const TColor start = TColor(random() & 0xFFFFFF);
            e.paste("BGCOLOR=#" + hex(start));
            const SpacePoint from = e.model().workingPoint();
            auto *bar = e.get<QScrollBar>(slider.constData());
            bar->setFocus(Qt::TabFocusReason);
            const int steps = 1 + int(random() % 30);
            // Never to an end, where a key stops.
            const int room = bar->value() / bar->singleStep() - 1;
            if (room < steps)
                continue;
            for (int k = 0; k < steps; ++k)
                QTest::keyClick(bar, k % 3 ? Qt::Key_Left : Qt::Key_Down);
            QVERIFY(e.model().color(SchemeProp::BGColor) != start || steps == 0);
            for (int k = 0; k < steps; ++k)
                QTest::keyClick(bar, Qt::Key_Right);
            QCOMPARE(e.model().workingPoint(), from);
            QCOMPARE(hex(e.model().color(SchemeProp::BGColor)), hex(start));
        }
    }

    // A wheel's turn steps by whole units from the exact value, as keys do.
    void wheelStepsByUnits()
    {
        Editor e;
        showActive(e);
        choose(e, SliderSpace::Hsl);
        e.paste("BGCOLOR=#1A2B3C");
        auto *bar = e.get<QScrollBar>("ScrollBlue");
        const SpacePoint before = e.model().workingPoint();
        const int at = bar->value();
        const QPointF middle(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent turn(middle, bar->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &turn);
        const int moved = bar->value() - at;
        QVERIFY(moved != 0);
        QCOMPARE(moved % bar->singleStep(), 0);
        QCOMPARE(e.model().workingPoint(), Stepped(before, 2, moved / bar->singleStep()));
        // The lightness's own decimals stay: 16.86... % moved by whole units.
        QVERIFY(e.model().workingPoint().grains[2] % GrainsPerUnit != 0);
    }

    // A grey keeps the hue it was given, through a change of its lightness
    // and a change of property and back; undo puts a point back exactly.
    void greyKeepsItsHue()
    {
        Editor e;
        showActive(e);
        choose(e, SliderSpace::Hsl);
        e.paste("BGCOLOR=#808080");
        QCOMPARE(boxes(e), QString::fromUtf8("0° 0.0 % 50.2 %"));
        e.scroll("ScrollRed", 210);
        // A grey: the hue moved, the colour did not.
        QCOMPARE(e.text("LblBGSum"), "808080");
        QCOMPARE(e.text("EditRedDec"), QString::fromUtf8("210°"));
        e.scroll("ScrollBlue", 300);
        e.click("RBText");
        e.click("RBBGColor");
        QCOMPARE(e.text("EditRedDec"), QString::fromUtf8("210°"));
        e.scroll("ScrollGreen", 500);
        QCOMPARE(boxes(e), QString::fromUtf8("210° 50.0 % 30.0 %"));
        // hsl(210 50% 30%)
        QCOMPARE(e.text("LblBGSum"), "264D73");
        const SpacePoint saturated = e.model().workingPoint();
        QTest::keySequence(e.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(boxes(e), QString::fromUtf8("210° 0.0 % 30.0 %"));
        QTest::keySequence(e.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(e.model().workingPoint(), saturated);
    }

    // Typed values: what the box takes goes to the channel exactly; what it
    // does not take it refuses, and nothing changes.
    // hsl() of #1A2B3C with the lightness typed: its saturation as the
    // colour has it, 39.534...% (17/43).
    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lightness"); // as hsl() writes it; none: as it was
        QTest::newRow("a whole number") << "45" << QString::fromUtf8("45.0 %") << "45";
        QTest::newRow("with its sign") << "45 %" << QString::fromUtf8("45.0 %") << "45";
        QTest::newRow("sign close") << "45.25%" << QString::fromUtf8("45.3 %") << "45.25";
        QTest::newRow("decimals") << "16.862" << QString::fromUtf8("16.9 %") << "16.862";
        // As the other boxes refuse 256's 6: the digit that would pass the
        // range is not let in.
        QTest::newRow("past 100, its last digit refused")
            << "101" << QString::fromUtf8("10.0 %") << "10";
        QTest::newRow("letters are refused") << "abc" << QString::fromUtf8("16.9 %") << "";
        QTest::newRow("a point alone") << "." << QString::fromUtf8("16.9 %") << "";
    }
    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, lightness);
        Editor e;
        showActive(e);
        choose(e, SliderSpace::Hsl);
        e.paste("BGCOLOR=#1A2B3C");
        auto *box = e.get<QLineEdit>("EditBlueDec");
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), shown);
        QString strip = QStringLiteral("1A2B3C");
        if (!lightness.isEmpty()) {
            const auto read = PastedColor(QStringLiteral("hsl(210 %1% %2%)")
                                              .arg(1700.0 / 43, 0, 'f', 12)
                                              .arg(lightness)
                                              .toStdString());
            QVERIFY(read);
            strip = hex(OverColor(*read, 0xFFFFFF));
        }
        QCOMPARE(e.text("LblBGSum"), strip);
        // Hue and saturation as they were.
        QCOMPARE(e.text("EditRedDec"), QString::fromUtf8("210°"));
        QCOMPARE(e.text("EditGreenDec"), QString::fromUtf8("39.5 %"));
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Past the edge of sRGB an OKLCH point gives the colour with each
    // channel clipped, as the paste reads the same oklch() and as Chromium
    // paints it, and the boxes' hints say so.
    void outsideSrgbIsClipped()
    {
        Editor e;
        showActive(e);
        choose(e, SliderSpace::Oklch);
        e.paste("BGCOLOR=#2E8B57");
        auto *box = e.get<QLineEdit>("EditGreenDec");
        QVERIFY(!box->toolTip().contains("sRGB"));
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, "0.3");
        QTest::keyClick(box, Qt::Key_Return);
        const SpacePoint point = e.model().workingPoint();
        QVERIFY(!InGamut(point));
        const QString text = QStringLiteral("oklch(%1% 0.3 %2)")
                                 .arg(ChannelNumber(point, 0), 0, 'f', 9)
                                 .arg(ChannelNumber(point, 2), 0, 'f', 9);
        const auto pasted = PastedColor(text.toStdString());
        QVERIFY(pasted);
        const Channels got = ChannelsOf(e.model().color(SchemeProp::BGColor));
        const Channels read = ChannelsOf(OverColor(*pasted, 0xFFFFFF));
        const Channels chromium = ChannelsOf(
            ChromiumPaints(Notation::Oklch, ChannelNumber(point, 0), 0.3, ChannelNumber(point, 2)));
        for (const Channels &other : {read, chromium}) {
            QVERIFY(std::abs(got.red - other.red) <= 1);
            QVERIFY(std::abs(got.green - other.green) <= 1);
            QVERIFY(std::abs(got.blue - other.blue) <= 1);
        }
        // At least one channel lies at an end of its range.
        QVERIFY(got.red == 0 || got.green == 0 || got.blue == 0 || got.red == 255 ||
            got.green == 255 || got.blue == 255);
        QVERIFY(box->toolTip().contains("Outside sRGB: shows as #" + e.text("LblBGSum")));
        e.scroll("ScrollGreen", 0);
        QVERIFY(!box->toolTip().contains("sRGB"));
    }

    // The tracks: along each channel the stretches that pass and fail are
    // where the contrast rows change their verdict, found here by bisection,
    // and they follow the level, the links and the other properties.
    void trackMarksAtTheThresholds_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("HSL lightness of the background")
            << int(SliderSpace::Hsl) << 2 << "RBBGColor"
            << "BGCOLOR=#3060A0 TEXT=#202020 LINK=#1A0DAB VLINK=#551A8B";
        QTest::newRow("OKLCH lightness of the text")
            << int(SliderSpace::Oklch) << 0 << "RBText"
            << "BGCOLOR=#000000 TEXT=#808080 LINK=#0000C0 VLINK=#400040";
        QTest::newRow("RGB green of a link")
            << int(SliderSpace::Rgb) << 1 << "RBLink"
            << "BGCOLOR=#FFFFFF TEXT=#000000 LINK=#2080C0 VLINK=#551A8B";
    }
    void trackMarksAtTheThresholds()
    {
        QFETCH(int, space);
        QFETCH(int, channel);
        QFETCH(QString, radio);
        QFETCH(QString, scheme);
        Editor e;
        e.window->show();
        choose(e, SliderSpace(space));
        e.paste(scheme);
        e.click(qPrintable(radio));
        const auto *tracks = e.get<SliderTracks>("SliderTracks");
        auto *bar = e.get<QScrollBar>(sliderNames[channel]);
        for (const bool aaa : {false, true}) {
            for (const bool underlined : {false, true}) {
                options(e)->setLevel(aaa ? TargetLevel::LevelAAA : TargetLevel::LevelAA);
                options(e)->setLinksUnderlined(underlined);
                const TargetLevel level = options(e)->level();
                const LinkMarking links = options(e)->linkMarking();
                const SchemeProp prop = e.model().selected();
                const SpacePoint point = e.model().workingPoint();
                const auto verdict = [&](int position) {
                    SchemeColors with = e.model().colors();
                    with[std::size_t(prop)] = ColorOf(AtPosition(point, channel, position));
                    return passes(with, prop, level, links);
                };
                // Where the verdict changes: between samples that differ,
                // by bisection.
                const int largest = SliderPositions(point.space, channel);
                std::vector<int> changes; // the last position before each change
                const int step = 16;
                for (int from = 0; from < largest; from += step) {
                    int lo = from, hi = std::min(from + step, largest);
                    const bool first = verdict(lo);
                    if (first == verdict(hi))
                        continue;
                    while (hi - lo > 1) {
                        const int mid = (lo + hi) / 2;
                        (verdict(mid) == first ? lo : hi) = mid;
                    }
                    changes.push_back(lo);
                }
                QVERIFY(!changes.empty());
                const std::vector<Stretch> runs = Stretches(tracks->track(channel).passes);
                QCOMPARE(runs.size(), changes.size() + 1);
                for (std::size_t k = 0; k < changes.size(); ++k) {
                    QCOMPARE(runs[k].last, changes[k]);
                    QCOMPARE(runs[k].value, verdict(changes[k]));
                }
                // A tick stands where each change is, in the palette's text
                // colour (where the thumb does not cover it).
                const QImage picture = bar->grab().toImage();
                const QColor ink = bar->palette().color(QPalette::WindowText);
                const int thumb = int(SliderTracks::PositionX(bar, bar->value()));
                for (const int lo : changes) {
                    const int x = int(std::floor(SliderTracks::PositionX(bar, lo + 0.5)));
                    bool tick = false;
                    for (int dx = -1; dx <= 1; ++dx)
                        tick = tick || picture.pixelColor(x + dx, bar->height() / 2) == ink;
                    if (std::abs(thumb - x) > bar->height() * 2)
                        QVERIFY2(tick, qPrintable(QStringLiteral("no tick at %1").arg(x)));
                }
                const int lo = changes.front();
                const bool low = verdict(0);
                const int hi = lo + 1;
                // The description says it, with the level, in every space.
                const QString edge = QString::fromStdString(ChannelNumberText(point.space, channel,
                    ChannelNumber(AtPosition(point, channel, low ? lo : hi), channel), '.'));
                QVERIFY2(bar->accessibleDescription().contains(
                             QString::fromLatin1(LevelName(level).data())) &&
                        bar->accessibleDescription().contains(edge),
                    qPrintable(bar->accessibleDescription() + " / " + edge));
            }
        }
    }

    // Changing another property moves the marks; the same colour again
    // leaves the track as it was worked out.
    void tracksFollowTheOtherProperties()
    {
        Editor e;
        e.window->show();
        choose(e, SliderSpace::Hsl);
        e.paste("BGCOLOR=#FFFFFF TEXT=#777777 LINK=#0000EE VLINK=#551A8B");
        // Text's one row then is its own on the background.
        options(e)->setLinksUnderlined(true);
        e.click("RBText");
        const auto *tracks = e.get<SliderTracks>("SliderTracks");
        auto *bar = e.get<QScrollBar>("ScrollBlue");
        const std::vector<bool> before = tracks->track(2).passes;
        const QString described = bar->accessibleDescription();
        QVERIFY(described.startsWith(
            QString::fromUtf8("Sets the lightness of the selected colour, from 0 % to 100 %. ")));
        e.click("RBBGColor");
        e.scroll("ScrollBlue", 900);
        e.click("RBText");
        QVERIFY(tracks->track(2).passes != before);
        QVERIFY(bar->accessibleDescription() != described);
        // Back to the background's white: the track worked out again is the
        // one it was.
        e.click("RBBGColor");
        e.scroll("ScrollBlue", 1000);
        e.click("RBText");
        QVERIFY(tracks->track(2).passes == before);
        QCOMPARE(bar->accessibleDescription(), described);
    }

    void copyColorAs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("copied");
        QTest::newRow("hex") << "copyAsHex"
                             << "#1A2B3C";
        QTest::newRow("rgb()") << "copyAsRgb"
                               << "rgb(26 43 60)";
        QTest::newRow("hsl()") << "copyAsHsl"
                               << "hsl(210 39.5% 16.9%)";
        QTest::newRow("oklch()") << "copyAsOklch"
                                 << "oklch(28.3% 0.039 249)";
    }
    // The selected property's colour, at once: no confirmation.
    void copyColorAs()
    {
        QFETCH(QString, item);
        QFETCH(QString, copied);
        Editor e;
        e.paste("LINK=#1A2B3C");
        e.click("RBLink");
        e.window->findChild<QAction *>(item)->trigger();
        QCOMPARE(e.desktop->clipboard, copied);
        QVERIFY(e.desktop->confirmations.isEmpty());
        // And it pastes back as the same colour.
        e.click("RBVlink");
        e.paste(copied);
        QCOMPARE(e.text("LblVlinkSum"), "1A2B3C");
    }

    void copyAsCssWritesTheSpacesNotation()
    {
        Editor e;
        e.paste("BGCOLOR=#1A2B3C TEXT=#FFFFFF LINK=#008080 VLINK=#663399");
        choose(e, SliderSpace::Hsl);
        e.window->findChild<QAction *>("copyCssAction")->trigger();
        QCOMPARE(e.desktop->clipboard,
            "body { background-color: hsl(210 39.5% 16.9%); color: hsl(0 0% 100%); }\n"
            "a:link { color: hsl(180 100% 25%); }\na:visited { color: hsl(270 50% 40%); }");
        choose(e, SliderSpace::Rgb);
        e.window->findChild<QAction *>("copyCssAction")->trigger();
        QCOMPARE(e.desktop->clipboard,
            "body { background-color: #1A2B3C; color: #FFFFFF; }\n"
            "a:link { color: #008080; }\na:visited { color: #663399; }");
    }

    // The strip's hints name the colour, or the nearest name and how far.
    void stripHintsNameTheColors()
    {
        Editor e;
        QCOMPARE(e.get("LblLinkSum")->toolTip(), "Double-Click here to copy to clipboard!\nteal");
        QCOMPARE(e.get("LinkLbl")->toolTip(), "Double-Click here to copy to clipboard!\nteal");
        QCOMPARE(
            e.get("LblVlinkSum")->toolTip(), "Double-Click here to copy to clipboard!\naqua, cyan");
        e.paste("BGCOLOR=#4682B5");
        QVERIFY2(e.get("LblBGSum")
                     ->toolTip()
                     .startsWith("Double-Click here to copy to clipboard!\nnear steelblue (0.00"),
            qPrintable(e.get("LblBGSum")->toolTip()));
    }

    // The space is kept in the settings file once chosen, and only then; a
    // value the program cannot read opens in RGB and stays as the file has
    // it until another space is chosen.
    void settingsKeepTheSpace_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("chosen"); // -1: none
        QTest::addColumn<int>("opens");
        QTest::addColumn<QByteArray>("line"); // what the file holds after, or "" for no key
        QTest::newRow("never chosen")
            << QByteArray() << -1 << int(SliderSpace::Rgb) << QByteArray();
        QTest::newRow("chosen") << QByteArray() << int(SliderSpace::Oklch) << int(SliderSpace::Rgb)
                                << QByteArray("Sliders=OKLCH\n");
        QTest::newRow("kept") << QByteArray("[Options]\nSliders=HSL\n") << -1
                              << int(SliderSpace::Hsl) << QByteArray("Sliders=HSL\n");
        QTest::newRow("any case") << QByteArray("[Options]\nsliders = oklch\n") << -1
                                  << int(SliderSpace::Oklch) << QByteArray("sliders = oklch\n");
        QTest::newRow("back to RGB")
            << QByteArray("[Options]\nSliders=HSL\n") << int(SliderSpace::Rgb)
            << int(SliderSpace::Hsl) << QByteArray("Sliders=RGB\n");
        QTest::newRow("unknown") << QByteArray("[Options]\nSliders=HSV\n") << -1
                                 << int(SliderSpace::Rgb) << QByteArray("Sliders=HSV\n");
        QTest::newRow("damaged") << QByteArray("[Options]\nSliders=H\xFFSL\0x\n", 25) << -1
                                 << int(SliderSpace::Rgb) << QByteArray("Sliders=H\xFFSL\0x\n", 15);
        QTest::newRow("damaged, then chosen")
            << QByteArray("[Options]\nSliders=\xFE\n") << int(SliderSpace::Hsl)
            << int(SliderSpace::Rgb) << QByteArray("Sliders=HSL\n");
    }
    void settingsKeepTheSpace()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, chosen);
        QFETCH(int, opens);
        QFETCH(QByteArray, line);
        Editor e(file);
        QCOMPARE(int(options(e)->sliderSpace()), opens);
        const QString item = QStringLiteral("Sliders") +
            QString::fromLatin1(SliderSpaceRow(SliderSpace(opens)).name.data());
        QVERIFY(e.window->findChild<QAction *>(item)->isChecked());
        if (chosen >= 0)
            choose(e, SliderSpace(chosen));
        e.window->close();
        const QByteArray written = e.settingsFile();
        if (line.isEmpty())
            QVERIFY(!written.toLower().contains("sliders"));
        else
            QVERIFY2(written.contains(line), written.constData());
        // A file that holds no choice is the file an older Huedora writes.
        if (chosen < 0 && file.isEmpty()) {
            Editor older;
            older.window->close();
            QCOMPARE(written, older.settingsFile());
        }
    }

    // Without Save Settings the file's space stays as it was.
    void withoutSaveSettingsTheSpaceStays()
    {
        Editor e("[Options]\nSaveSettings=0\nSliders=OKLCH\n");
        QCOMPARE(options(e)->sliderSpace(), SliderSpace::Oklch);
        choose(e, SliderSpace::Hsl);
        e.window->close();
        QVERIFY(e.settingsFile().contains("Sliders=OKLCH\n"));
    }
};

QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
