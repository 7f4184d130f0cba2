#pragma once

#include "core/color.h"

#include <QImage>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

namespace huedora {

// What a pick takes from the pixels around a point: the pixel itself, or
// the colour of the text there (the ink of its glyphs, not their blur).
struct Take {
    enum class Source {
        Pixel,
        // The ink of the text near the point, at `from`.
        Text,
        // Text colour was asked for, but no text is near: the pixel itself.
        NoText,
    };
    Source source = Source::Pixel;
    // None outside every screen.
    std::optional<TColor> color;
    // The pixel taken, relative to the point.
    QPoint from;
};

// A step of a pick: what the magnifier asks for, and whether it offers the
// text's colour beside the pixel (for the text and the links).
struct PickStep {
    QString prompt;
    bool offersText = false;
};

// What a key does while picking, on the screen and in an image alike.
struct PickKey {
    // Held: Pick or SwitchTake held down, which act once: taken, no more.
    enum class Does { Nothing, Move, Pick, SwitchTake, Held, Zoom, Cancel };
    Does does = Does::Nothing;
    // Move: by so many pixels (Shift: ten); Zoom: so many steps.
    QPoint by;
    int zoomSteps = 0;
};
PickKey PickKeyOf(const QKeyEvent *event);

// The take from pixels with the point in the middle (transparent: outside
// every screen), wide enough for the ink's reach where the text's colour
// is asked for.
Take TakeFrom(const QImage &pixels, bool textColor);

// What a picker shows beside the pointer: the pixels around it enlarged,
// the one under the pointer marked and the one a click takes, its hex
// value, how it reads against the scheme, the choice of the pixel or the
// text's colour where the step offers it, and what the picker wants.
// Pixels the size of the ink's reach around the point, or of the view
// where that is larger, serve both. It
// takes no focus and no window manager frames it. Whoever shows it places
// it (setGeometry), so that it can read what lies beneath first.
class Magnifier final : public QWidget {
    Q_OBJECT

public:
    // The zooms offered, each device pixel so many times enlarged.
    static constexpr std::array<int, 5> Zooms {4, 6, 8, 12, 16};
    static constexpr int DefaultZoom = 8;
    // Device pixels across and down at a zoom: odd, the pointer's in the
    // middle; at most zooms every pixel the text's colour is looked for
    // in.
    static int SpanAt(int zoom);
    // The zoom so many steps of the wheel or of + and - away, in range.
    static int ZoomStep(int zoom, int steps);
    // A zoom as the settings may hold it, made one of those offered.
    static int ZoomOf(int stored);
    // The pixels around a point that a view at a zoom and its take need.
    static QSize ReadSize(int zoom);

    struct View {
        // At least SpanAt(zoom) square, the pointer's pixel in the middle;
        // the middle SpanAt(zoom) pixels show.
        QImage pixels;
        int zoom = DefaultZoom;
        QString prompt;
        // How the colour taken reads against the scheme.
        QStringList lines;
        // The step offers the text's colour beside the pixel.
        bool offersText = false;
        Take take;
    };

    explicit Magnifier(QWidget *owner);

    void setView(View view);
    const View &view() const { return m_view; }
    // What it needs for its view; while shown it only grows, so that a
    // shorter line never makes it jump.
    QSize wantedSize() const;
    // The taken pixel's text: "#1A2B3C", or what stands for a pixel outside
    // the screens.
    QString valueText() const;
    const QStringList &lines() const { return m_view.lines; }
    const QString &prompt() const { return m_view.prompt; }
    // The line that says which pixel a click takes; empty where the step
    // offers no choice.
    QString takesText() const;
    // Every text it shows, first to last.
    QStringList texts() const;

Q_SIGNALS:
    // A repaint is done (the benchmark times the way there).
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize neededSize() const;
    int lineHeight() const;
    QStringList textLines() const;
    QString zoomText() const;

    View m_view;
    // The view's pixels that show, ready to draw; whether one is off every
    // screen.
    QImage m_shown;
    bool m_outside = true;
};

// Where the magnifier's top-left goes for a pointer at a point: below and
// right of it, or on the other side where the screen has no room, and always
// inside the screen (a magnifier larger than the screen keeps its top-left
// corner in it). Never over the pointer where the screen leaves room.
QPoint MagnifierPlace(QPointF pointer, QSize size, const QRect &screen);

} // namespace huedora
