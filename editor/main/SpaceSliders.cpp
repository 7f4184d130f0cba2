/*
 * Switches three scroll bars, with their boxes and captions, between RGB and the other slider
 * spaces, and words what they show. The constructor takes a snapshot of the controls; showSpace
 * puts it back for RGB, or takes words from a table and steps from the channel table for another
 * space. The current space then steers showPoint, nameSliders and describe, so showSpace comes
 * first after a change of space. Moved stands apart: it turns a slider's action into a new point
 * and touches no control.
 */
#include "editor/main/SpaceSliders.h"

#include "core/color.h"
#include "editor/boxes/KeyEntry.h"
#include "editor/main/MainLook.h"
#include "widgets/LegacyFonts.h"
#include "widgets/ReadableText.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <string_view>

namespace huedora {

namespace {

// Looks the text up when called, under the context the QT_TRANSLATE_NOOP marks name; under another
// context the translation would not be found and the source text would show.
QString say(const char *text)
{
    return QCoreApplication::translate("huedora::TColor_Scan", text);
}

// What the window says of a channel of the spaces besides RGB, by the
// channel's name in the table.
struct ChannelWords {
    // The key wordsOf compares with the channel table's name, so it stays untranslated.
    std::string_view name;
    const char *caption;
    const char *sliderHint;
    const char *sliderName; // %1: the property
    const char *sliderDescription;
    const char *noun; // in the passes sentence
    const char *boxName;
    const char *boxHint;
    const char *boxDescription;
};
// The rows hold source text only: the marks make the strings known to the translation tools, and
// say() translates at each use. That is why the table can be constexpr.
constexpr ChannelWords channelWords[] = {
    {"Hue", QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Hue"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Change the hue."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "%1 hue"),
        QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "Sets the hue of the selected colour, from 0° to 360°."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "hue"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Hue value"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Hue in degrees."),
        QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "The hue in degrees: type 0 to 360 and press Enter.")},
    {"Saturation", QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Saturation"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Change the saturation."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "%1 saturation"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan",
            "Sets the saturation of the selected colour, from 0 % to 100 %."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "saturation"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Saturation value"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Saturation in percent."),
        QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "The saturation in percent: type 0 to 100 and press Enter.")},
    {"Lightness", QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Lightness"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Change the lightness."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "%1 lightness"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan",
            "Sets the lightness of the selected colour, from 0 % to 100 %."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "lightness"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Lightness value"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Lightness in percent."),
        QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "The lightness in percent: type 0 to 100 and press Enter.")},
    {"Chroma", QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Chroma"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Change the chroma."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "%1 chroma"),
        QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "Sets the chroma of the selected colour, from 0 to 0.4."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "chroma"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Chroma value"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Chroma, from 0 to 0.4."),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "The chroma: type 0 to 0.4 and press Enter.")},
};

// The row is found by the channel's name, not its index, so spaces that have a channel of the same
// name share its words. The callers keep RGB away from here, as its channels have no rows.
const ChannelWords &wordsOf(SliderSpace space, int channel)
{
    const std::string_view name = SliderChannelRow(space, channel).name;
    for (const ChannelWords &words : channelWords) {
        if (words.name == name)
            return words;
    }
    // A name without a row gets the hue's words, so a channel added to the channel table under a
    // new name needs a row above.
    return channelWords[0];
}

// RGB's captions keep the design's colours; the other channels' take the
// palette's text colour where black does not read.
constexpr TColor captionColors[] = {0x0000FF, 0x00FF00, 0xFF0000};

// A null name leaves the accessible name alone. The sliders are passed one because theirs includes
// the property and comes from nameSliders. Texts are compared first, so a repeated call causes no
// change events.
void setIfNew(
    QWidget *control, const QString &hint, const QString &name, const QString &description)
{
    if (control->toolTip() != hint)
        control->setToolTip(hint);
    if (!name.isNull() && control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

} // namespace

SpaceSliders::SpaceSliders(const std::array<Channel, 3> &channels, std::array<QLabel *, 2> headers,
    char decimalPoint, std::function<void(int channel, double units)> enter, QObject *parent)
    : QObject(parent), m_channels(channels), m_headers(headers), m_decimalPoint(decimalPoint),
      m_enter(std::move(enter))
{
    setObjectName(QStringLiteral("SpaceSliders"));
    for (std::size_t k = 0; k < m_channels.size(); ++k) {
        const Channel &c = m_channels[k];
        // Design is filled by position, so this order has to follow its fields.
        m_design[k] = {c.caption->text(), c.caption->geometry(), c.caption->font(), c.decBox->x(),
            c.decBox->width(), c.decBox->maxLength(), c.slider->toolTip(),
            c.slider->accessibleDescription(), c.decBox->toolTip(), c.decBox->accessibleName(),
            c.decBox->accessibleDescription()};
    }
}

void SpaceSliders::showSpace(SliderSpace space)
{
    // The space starts as RGB, so a first call for RGB ends here and leaves the controls as the
    // constructor found them.
    if (space == m_space)
        return;
    m_space = space;
    // The hints are all rewritten below without the line about sRGB, so the flag showPoint goes by
    // is reset with them.
    m_outside = false;
    const bool rgb = space == SliderSpace::Rgb;
    for (QLabel *header : m_headers)
        header->setVisible(rgb);
    for (int k = 0; k < 3; ++k) {
        const Channel &c = m_channels[std::size_t(k)];
        const Design &design = m_design[std::size_t(k)];
        const SliderChannel &row = SliderChannelRow(space, k);
        c.hexBox->setVisible(rgb);
        if (rgb) {
            c.caption->setText(design.caption);
            c.caption->setFont(design.captionFont);
            // Only the left edge and the size come from the snapshot; the height on the window is
            // read from the caption as it stands now.
            c.caption->setGeometry(QRect(design.captionPlace.left(), c.caption->y(),
                design.captionPlace.width(), design.captionPlace.height()));
            // The colours are in channel order: a TColor holds red in its low byte, so 0x0000FF is
            // red.
            SetReadableTextColor(c.caption, captionColors[k]);
            c.decBox->setGeometry(
                design.decLeft, c.decBox->y(), design.decWidth, c.decBox->height());
            c.decBox->setMaxLength(design.decLength);
            setIfNew(c.slider, design.sliderHint, QString(), design.sliderDescription);
            setIfNew(c.decBox, design.decHint, design.decName, design.decDescription);
            c.decValue->setUnits(std::nullopt);
        } else {
            const ChannelWords &words = wordsOf(space, k);
            c.caption->setText(say(words.caption));
            FitSliderCaption(c.caption,
                QRect(design.captionPlace.left(), c.caption->y(), design.captionPlace.width(),
                    design.captionPlace.height()),
                design.captionFont);
            SetReadableTextColor(c.caption, 0);
            // The box takes the hex box's place too: "100.0 %" is wide.
            const int left = c.hexBox->x();
            // The right edge stays where the design has it. With the hex box at 100 and the
            // decimal box at 140, 40 wide, the width becomes 140 + 40 - 100 = 80, and both end at
            // 180.
            c.decBox->setGeometry(
                left, c.decBox->y(), design.decLeft + design.decWidth - left, c.decBox->height());
            setIfNew(c.slider, say(words.sliderHint), QString(), say(words.sliderDescription));
            setIfNew(c.decBox, say(words.boxHint), say(words.boxName), say(words.boxDescription));
            // Both callbacks hold this object's address, so they must not be called after it is
            // gone; k is copied, as the loop goes on changing it. The text is made from m_point at
            // the time of the call, so it follows the last point showPoint took.
            c.decValue->setUnits(ValueBox::Units {space, k, m_decimalPoint,
                [this, k] {
                    return QString::fromStdString(ChannelText(m_point, k, m_decimalPoint));
                },
                [this, k](double units) { m_enter(k, units); }});
        }
        // A new range can force the old value into it, which would be reported as a move. The
        // signals stay blocked to the end of this pass of the loop.
        const QSignalBlocker quiet(c.slider);
        c.slider->setRange(0, SliderPositions(space, k));
        // The scroll bar counts in positions, the table in units: at 10 positions per unit and 5
        // units a page, a step is 10 positions and a page 50.
        c.slider->setSingleStep(row.positionsPerUnit);
        c.slider->setPageStep(row.pageUnits * row.positionsPerUnit);
    }
    // The channels' captions read as one column, in one size.
    if (!rgb)
        ShareSmallestSize({m_channels[0].caption, m_channels[1].caption, m_channels[2].caption});
}

void SpaceSliders::showPoint(const SpacePoint &point)
{
    // A point of another space is dropped, as its channels would be read with the wrong ranges and
    // units.
    if (m_space == SliderSpace::Rgb || point.space != m_space)
        return;
    // What the boxes show, for Esc and a value that does not read.
    m_point = point;
    // This is a verdict on the whole colour, not on one channel, so the three boxes gain or lose
    // the extra line together.
    const bool outside = !InGamut(point);
    for (int k = 0; k < 3; ++k) {
        const Channel &c = m_channels[std::size_t(k)];
        {
            // Showing a point must not be reported as a move of the slider.
            const QSignalBlocker quiet(c.slider);
            c.slider->setValue(SliderPosition(point, k));
        }
        const QString text = QString::fromStdString(ChannelText(point, k, m_decimalPoint));
        // Setting the text of a QLineEdit moves its cursor and clears its undo history, so a box
        // that already reads right is left alone.
        if (c.decBox->text() != text)
            c.decBox->setText(text);
        // Hints are touched while the point is outside sRGB and once more on the first point back
        // inside, when the extra line has to go. From then on both flags are false and the hints
        // rest.
        if (outside || m_outside) {
            QString hint = say(wordsOf(m_space, k).boxHint);
            if (outside) {
                //: The box's hint where an OKLCH value lies outside sRGB: the
                //: colour Chromium paints for it, in hex.
                hint += QLatin1Char('\n') +
                    say(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                            "Outside sRGB: shows as #%1, each channel clipped, as Chromium "
                            "paints it."))
                        .arg(QString::fromStdString(ValueText(ColorOf(point))));
            }
            if (c.decBox->toolTip() != hint)
                c.decBox->setToolTip(hint);
        }
    }
    // Stored only after the loop: each of the three channels needs the previous point's verdict.
    m_outside = outside;
}

// Has to be called again after a change of space as well as of property, since showSpace leaves
// the sliders' names alone.
void SpaceSliders::nameSliders(const QString &prop)
{
    if (m_space == SliderSpace::Rgb)
        return;
    for (int k = 0; k < 3; ++k) {
        QScrollBar *slider = m_channels[std::size_t(k)].slider;
        const QString name = say(wordsOf(m_space, k).sliderName).arg(prop);
        if (slider->accessibleName() != name)
            slider->setAccessibleName(name);
    }
}

// Adds up the positions where the scheme passes while wording each stretch, then picks one of
// three sentences by the sum. Unlike showPoint it works in RGB too.
void SpaceSliders::describe(
    int channel, const SpacePoint &point, const ChannelTrack &track, TargetLevel level)
{
    if (point.space != m_space)
        return;
    const bool rgb = m_space == SliderSpace::Rgb;
    //: The channels of the RGB sliders, in the passes sentence.
    static const char *const rgbNouns[] = {QT_TRANSLATE_NOOP("huedora::TColor_Scan", "red"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "green"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "blue")};
    // QString::fromLatin1 reads up to a closing zero, so the level's name has to end in one.
    const QString levelName = QString::fromLatin1(LevelName(level).data());
    const QString noun = say(rgb ? rgbNouns[std::size_t(channel)] : wordsOf(m_space, channel).noun);
    // Turns a position into the channel's own number by moving a copy of the point there along
    // this channel and reading it back, so the text has the same units and decimal point as the
    // boxes.
    const auto number = [&](int position) {
        return QString::fromStdString(ChannelNumberText(m_space, channel,
            ChannelNumber(AtPosition(point, channel, position), channel), m_decimalPoint));
    };
    QStringList stretches;
    int passing = 0;
    for (const Stretch &run : Stretches(track.passes)) {
        if (!run.value)
            continue;
        // Both ends belong to the stretch, hence the 1: a run from 0 to 46 is 47 positions.
        passing += run.last - run.first + 1;
        if (run.first == run.last) {
            //: One position of a slider where the scheme passes: "at 46°".
            stretches
                << say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "at %1")).arg(number(run.first));
            continue;
        }
        //: A stretch of a slider where the scheme passes: "from 0 % to 46 %".
        stretches << say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "from %1 to %2"))
                         .arg(number(run.first), number(run.last));
    }
    // On a track of 101 positions, a sum of 0 gives "Fails", 101 gives "Passes" at every value,
    // and 47 names the stretches. The texts go into one call of arg, which fills the markers in a
    // single pass, so a percent sign inside a stretch cannot be taken for a marker.
    QString passes;
    if (passing == 0) {
        //: %1: the level (AA, AAA), %2: the channel ("lightness").
        passes = say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Fails %1 at every %2."))
                     .arg(levelName, noun);
    } else if (passing == int(track.passes.size())) {
        //: %1: the level (AA, AAA), %2: the channel ("lightness").
        passes = say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Passes %1 at every %2."))
                     .arg(levelName, noun);
    } else {
        //: Between the stretches where the scheme passes.
        const QString join = say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", " and "));
        //: %1: the level (AA, AAA), %2: where ("from 0 % to 46 %"), %3: the
        //: channel ("lightness"): "Passes AA from 0 % to 46 % lightness."
        passes = say(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Passes %1 %2 %3."))
                     .arg(levelName, stretches.join(join), noun);
    }
    // RGB keeps the design's description and adds where the scheme passes.
    const QString description = (rgb ? m_design[std::size_t(channel)].sliderDescription
                                     : say(wordsOf(m_space, channel).sliderDescription)) +
        QLatin1Char(' ') + passes;
    QScrollBar *slider = m_channels[std::size_t(channel)].slider;
    if (slider->accessibleDescription() != description)
        slider->setAccessibleDescription(description);
}

// Steps and pages start from the old point itself, not from the slider's position, so rounding to
// a position does not enter into them; the position argument counts only for the moves that reach
// the end of the method.
SpacePoint SpaceSliders::Moved(
    const SpacePoint &from, int channel, int action, int position, bool byWheel)
{
    const int perUnit = SliderChannelRow(from.space, channel).positionsPerUnit;
    const int page = SliderChannelRow(from.space, channel).pageUnits;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return Stepped(from, channel, 1);
    case QAbstractSlider::SliderSingleStepSub:
        return Stepped(from, channel, -1);
    case QAbstractSlider::SliderPageStepAdd:
        return Stepped(from, channel, page);
    case QAbstractSlider::SliderPageStepSub:
        return Stepped(from, channel, -page);
    case QAbstractSlider::SliderToMinimum:
        return AtPosition(from, channel, 0);
    case QAbstractSlider::SliderToMaximum:
        return AtPosition(from, channel, SliderPositions(from.space, channel));
    // Drags and other direct moves have no step of their own and are worked out from the position
    // below.
    default:
        break;
    }
    // The signed distance from where the old point stood. At 10 positions per unit, a wheel's turn
    // from 200 to 230 is 30, a step of 3 units; a turn to 235 leaves a remainder of 5 and takes
    // the position as it is.
    const int moved = position - SliderPosition(from, channel);
    // A turn that reaches either end may have been cut short by the range, so it is left to the
    // position, which gives the end itself.
    if (byWheel && moved % perUnit == 0 && position > 0 &&
        position < SliderPositions(from.space, channel))
        return Stepped(from, channel, moved / perUnit);
    return AtPosition(from, channel, position);
}

} // namespace huedora
