/*
 * Shows an image that can be zoomed and scrolled, and lets the user pick a colour from it with the
 * pointer or the keyboard. ImageView owns the pixels, the zoom and the pick point, and reports
 * changes through pointMoved, viewChanged and clicked. ImageWindow answers the first two with
 * refresh(), which cuts the pixels around the point, hands them to the magnifier and places it
 * beside the point. A click or the pick key takes the colour from the same cut and emits picked.
 * Viewport positions are all derived from origin(), so the scroll bars must be brought up to date
 * whenever the zoom, the image or the viewport's size changes.
 */
#include "editor/pick/ImageWindow.h"

#include "editor/options/OptionsModel.h"
#include "widgets/Guard.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace huedora {

namespace {

// A zoom found in the table within this share counts as it.
constexpr double Near = 1e-6;

// Lays a pixel over white and gives an opaque one. The channels must not be premultiplied, which
// Format_ARGB32 in around() ensures. Adding 127 rounds to the nearest value: black at alpha 128
// gives (0 + 255 * 127 + 127) / 255 = 127, and alpha 0 gives 255 in each channel.
QRgb overWhite(QRgb pixel)
{
    const int a = qAlpha(pixel);
    if (a == 255)
        return pixel;
    const auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)));
}

} // namespace

ImageView::ImageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ImageView"));
    setAccessibleName(tr("Image"));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    // Without tracking, moves would arrive only while a button is held, and the pick point could
    // not follow the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::CrossCursor);
    // Qt no longer clears the viewport before painting, so paintEvent() has to cover the whole
    // area it is asked for; its first fillRect does that.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The bars take no focus, so that a click on one leaves the keys with the view, where
    // ImageWindow filters them.
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// Starts over with the point in the middle and the zoom at 1. A null image is allowed and empties
// the view; the methods that divide by the image's size or clamp to its edges check for it first.
void ImageView::setImage(QImage image)
{
    m_image = std::move(image);
    m_point = QPoint(m_image.width() / 2, m_image.height() / 2);
    m_zoom = 1;
    updateBars();
    viewport()->update();
}

// The size at which the image shows whole at the current zoom, with the frame on both sides.
QSize ImageView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return (QSizeF(m_image.size()) * m_zoom).toSize() + QSize(frame, frame);
}

// Where the image's top left corner lies in the viewport. An image smaller than the view is
// centred, a larger one is shifted by its scroll bar, each axis by itself: in a view 800 wide, an
// image 300 wide starts at (800 - 300) / 2 = 250, and one 1000 wide scrolled by 120 starts at
// -120. Rounding down keeps the image on whole screen pixels.
QPointF ImageView::origin() const
{
    const QSizeF content = QSizeF(m_image.size()) * m_zoom;
    const QSize view = viewport()->size();
    const double x = content.width() < view.width() ? (view.width() - content.width()) / 2
                                                    : -horizontalScrollBar()->value();
    const double y = content.height() < view.height() ? (view.height() - content.height()) / 2
                                                      : -verticalScrollBar()->value();
    return QPointF(std::floor(x), std::floor(y));
}

std::optional<QPoint> ImageView::pixelAt(QPointF viewPoint) const
{
    const QPointF at = (viewPoint - origin()) / m_zoom;
    // Rounded down, not cut towards zero: a place just left of the image at -0.3 must become -1
    // and fall outside, where a plain cast would make it pixel 0.
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    if (!m_image.rect().contains(pixel))
        return std::nullopt;
    return pixel;
}

QRect ImageView::pointOnScreen() const
{
    const QPointF topLeft = origin() + QPointF(m_point) * m_zoom;
    const QRectF pixel(topLeft, QSizeF(m_zoom, m_zoom));
    // At least one pixel each way, since below a zoom of 1 the whole-number size would be 0.
    return QRect(viewport()->mapToGlobal(pixel.topLeft().toPoint()),
        QSize(std::max(1, int(m_zoom)), std::max(1, int(m_zoom))));
}

// The mark of a pick point and the pixels around it that it covers.
QRect ImageView::markOf(QPoint pixel) const
{
    const QRectF square(origin() + QPointF(pixel) * m_zoom, QSizeF(m_zoom, m_zoom));
    // This must cover what paintEvent() draws, or traces of the old mark stay behind when the
    // point moves. The cross reaches 4 + 10 = 14 from the centre plus half its 3 wide pen, hence
    // 16; the ring goes 2 beyond the pixel, hence 3. The switch at a zoom of 4 is the same in both
    // places.
    const int reach = m_zoom >= 4 ? 3 : 16;
    return square.toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

QPoint ImageView::placeOf(QPoint pixel) const
{
    // Half a pixel is added before scaling, so this is the middle of the enlarged square, not its
    // corner.
    const QPointF middle = origin() + (QPointF(pixel) + QPointF(0.5, 0.5)) * m_zoom;
    return QPoint(int(std::floor(middle.x())), int(std::floor(middle.y())));
}

// The range is what does not fit: content 1000 wide in a view 800 wide scrolls from 0 to 200, and
// content that fits has the range 0 to 0, for which origin() centres it.
void ImageView::updateBars()
{
    const QSize content = (QSizeF(m_image.size()) * m_zoom).toSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

// Zooms must be in rising order, as its first and last entries are the limits here. A zoom that is
// practically the current one returns early, without a repaint or viewChanged.
void ImageView::setZoom(double zoom, QPointF at)
{
    zoom = std::clamp(zoom, Zooms[0], Zooms[std::size(Zooms) - 1]);
    if (m_image.isNull() || std::abs(zoom - m_zoom) < Near * zoom)
        return;
    // The image's point under `at` stays under it.
    const QPointF fixed = (at - origin()) / m_zoom;
    // The order matters: the fixed point is worked out with the old zoom and origin, and the bars
    // need their new ranges before they get new values, or the values would be clamped to the old
    // ranges.
    m_zoom = zoom;
    updateBars();
    const QPointF place = fixed * m_zoom;
    // Solves origin() for the bar's value. Going from zoom 1 to 2 with `at` at 100 and the bar at
    // 50, the fixed point is 150, its new place 300, and the bar goes to 300 - 100 = 200. Where
    // the image fits, the bar stays at 0 and the image is centred instead.
    horizontalScrollBar()->setValue(int(std::lround(place.x() - at.x())));
    verticalScrollBar()->setValue(int(std::lround(place.y() - at.y())));
    viewport()->update();
    Q_EMIT viewChanged();
}

// Each step goes to the next table entry beyond the current zoom, so from a zoom that fit() left
// between two entries the first step lands on a neighbour. At either end of the table further
// steps change nothing.
void ImageView::zoomBy(int steps, QPointF at)
{
    double zoom = m_zoom;
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0) {
            // The margin keeps an entry that differs from the current zoom only by rounding from
            // being found as the next one, which would waste a step.
            const auto next = std::find_if(std::begin(Zooms), std::end(Zooms),
                [zoom](double z) { return z > zoom * (1 + Near); });
            zoom = next == std::end(Zooms) ? Zooms[std::size(Zooms) - 1] : *next;
        } else {
            // Searched from the end, so that the first smaller entry found is the nearest one.
            const auto next = std::find_if(std::rbegin(Zooms), std::rend(Zooms),
                [zoom](double z) { return z < zoom * (1 - Near); });
            zoom = next == std::rend(Zooms) ? Zooms[0] : *next;
        }
    }
    setZoom(zoom, at);
}

// The keys zoom around the pick point where it shows, else the middle.
void ImageView::zoomBy(int steps)
{
    const QPointF point = origin() + (QPointF(m_point) + QPointF(0.5, 0.5)) * m_zoom;
    const QPointF at =
        QRectF(viewport()->rect()).contains(point) ? point : QRectF(viewport()->rect()).center();
    zoomBy(steps, at);
    // When the zoom went around the middle, the pick point may still be out of view; this scrolls
    // to it. The point itself does not change, so pointMoved is not emitted.
    setPoint(m_point, true);
}

void ImageView::fit()
{
    if (m_image.isNull())
        return;
    // The viewport's size as if no scroll bars were shown, since a fitted image needs none. The
    // smaller ratio wins: 4000 x 3000 pixels in a room of 800 x 700 give min(0.2, 0.233) = 0.2,
    // thus 800 x 600. setZoom() still holds the result within the table's limits.
    const QSize room = maximumViewportSize();
    const double zoom =
        std::min(double(room.width()) / m_image.width(), double(room.height()) / m_image.height());
    setZoom(zoom, QRectF(viewport()->rect()).center());
    // Where the bars went with the old zoom, none now.
    updateBars();
    // setZoom() may have returned early without a repaint of its own.
    viewport()->update();
}

// Points beyond the edges are clamped, so the arrow keys stop at the border. The mouse handlers
// pass false for keepInView, since a pixel under the pointer is visible already and scrolling
// would pull the image away from it.
void ImageView::setPoint(QPoint point, bool keepInView)
{
    if (m_image.isNull())
        return;
    point.setX(std::clamp(point.x(), 0, m_image.width() - 1));
    point.setY(std::clamp(point.y(), 0, m_image.height() - 1));
    const bool moved = point != m_point;
    // Where the mark was and goes drawn again, not the whole image: a
    // large one made smaller takes milliseconds.
    const QRect was = markOf(m_point);
    m_point = point;
    if (keepInView) {
        // Its pixel and some room around it in view.
        const int margin = std::max(24, int(m_zoom) * 2);
        // Measured before any scrolling. With a margin of 24, a pixel at x = 10 changes the bar by
        // 10 - 24 = -14 and so ends up at 24. On the other side, a right edge at 790 in a view 800
        // wide changes it by 790 - 800 + 24 = 14 and ends up at 776. Near the image's border the
        // bar's range stops the scroll earlier.
        const QPointF at = origin() + QPointF(point) * m_zoom;
        const QRect view = viewport()->rect();
        QScrollBar *h = horizontalScrollBar();
        QScrollBar *v = verticalScrollBar();
        if (at.x() < margin)
            h->setValue(h->value() + int(std::floor(at.x())) - margin);
        else if (at.x() + m_zoom > view.width() - margin)
            h->setValue(h->value() + int(std::ceil(at.x() + m_zoom)) - view.width() + margin);
        if (at.y() < margin)
            v->setValue(v->value() + int(std::floor(at.y())) - margin);
        else if (at.y() + m_zoom > view.height() - margin)
            v->setValue(v->value() + int(std::ceil(at.y() + m_zoom)) - view.height() + margin);
    }
    // Both places are needed: the first erases the old mark, the second draws the new one. If the
    // bars moved, scrollContentsBy() has already asked for the whole viewport.
    viewport()->update(was);
    viewport()->update(markOf(m_point));
    if (moved)
        Q_EMIT pointMoved();
}

// Cuts out a piece of the given size with the pick point at column width / 2 and row height / 2.
// Parts beyond the image stay transparent, while pixels inside it come out opaque, so the two can
// be told apart.
QImage ImageView::around(QSize size) const
{
    QImage pixels(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled even when the image covers most
    // of it.
    pixels.fill(Qt::transparent);
    const QPoint topLeft = m_point - QPoint(size.width() / 2, size.height() / 2);
    const QRect wanted(topLeft, size);
    const QRect part = wanted.intersected(m_image.rect());
    if (part.isEmpty())
        return pixels;
    // Copied first and converted after, so that only the small part changes format and not the
    // whole photograph. The 32-bit format is also what lets the scan lines be read as QRgb.
    const QImage source = m_image.copy(part).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // Shifts the part to its place in the piece. For 9 x 9 around (2, 2), the wanted area
        // starts at (-2, -2) and the part at (0, 0), 7 x 7 in size, so its first pixel goes to
        // column 2, row 2, and the pick point to (4, 4).
        auto *to = reinterpret_cast<QRgb *>(pixels.scanLine(part.y() - topLeft.y() + y)) +
            (part.x() - topLeft.x());
        for (int x = 0; x < part.width(); ++x)
            to[x] = overWhite(from[x]);
    }
    return pixels;
}

void ImageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (m_image.isNull())
        return;
    // Taken once, so that the image and the mark are placed from the same origin.
    const QPointF at = origin();
    // The image's pixels that show, whole, drawn where they go.
    const QRectF shown =
        QRectF(event->rect()).intersected(QRectF(at, QSizeF(m_image.size()) * m_zoom));
    if (!shown.isEmpty()) {
        // Rounded outwards to whole image pixels, so that a partial repaint scales them just as a
        // full one does. At zoom 8 with the image at 0, a strip from 20 to 40 gives floor(2.5) = 2
        // and ceil(5) = 5: pixels 2 to 4, drawn from 16 to 40.
        const int left = std::max(0, int(std::floor((shown.left() - at.x()) / m_zoom)));
        const int top = std::max(0, int(std::floor((shown.top() - at.y()) / m_zoom)));
        const int right =
            std::min(m_image.width(), int(std::ceil((shown.right() - at.x()) / m_zoom)));
        const int bottom =
            std::min(m_image.height(), int(std::ceil((shown.bottom() - at.y()) / m_zoom)));
        const QRect source(left, top, right - left, bottom - top);
        const QRectF target(at + QPointF(left, top) * m_zoom, QSizeF(source.size()) * m_zoom);
        // Transparent parts as on a white page; pixels as squares once
        // enlarged, smoothed only when made smaller.
        if (m_image.hasAlphaChannel())
            painter.fillRect(target, Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1);
        painter.drawImage(target, m_image, source);
    }
    // The pick point: a ring around its pixel once that is large, else a
    // cross around it; black and white, seen on any colour.
    const QRectF pixel(at + QPointF(m_point) * m_zoom, QSizeF(m_zoom, m_zoom));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_zoom >= 4) {
        painter.setPen(QPen(Qt::black, 1));
        // Both rings stay outside the pixel. One that covers 100 to 107 gets the white ring at 99
        // and 108 and the black one at 98 and 109.
        painter.drawRect(pixel.adjusted(-2, -2, 1, 1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(pixel.adjusted(-1, -1, 0, 0));
    } else {
        const QPointF c = pixel.center();
        const double gap = 4;
        const double arm = 10;
        // Black three wide first, then white one wide on top, which leaves a black edge on both
        // sides of the white line. The gap keeps the pixel itself uncovered.
        for (const auto &[pen, width] : {std::pair(Qt::black, 3), std::pair(Qt::white, 1)}) {
            painter.setPen(QPen(pen, width));
            painter.drawLine(QPointF(c.x() - gap - arm, c.y()), QPointF(c.x() - gap, c.y()));
            painter.drawLine(QPointF(c.x() + gap, c.y()), QPointF(c.x() + gap + arm, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - gap - arm), QPointF(c.x(), c.y() - gap));
            painter.drawLine(QPointF(c.x(), c.y() + gap), QPointF(c.x(), c.y() + gap + arm));
        }
    }
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The viewport's size decides the bars' ranges, and through them where origin() puts the
    // image.
    updateBars();
}

// The viewport is repainted, not shifted, because paintEvent() places everything from the bars'
// values. viewChanged lets the magnifier follow, as the pick point has moved on the screen without
// moving in the image.
void ImageView::scrollContentsBy(int, int)
{
    viewport()->update();
    Q_EMIT viewChanged();
}

void ImageView::mouseMoveEvent(QMouseEvent *event)
{
    // Beside the image the pick point stays where it last was.
    if (const std::optional<QPoint> pixel = pixelAt(event->position()))
        setPoint(*pixel, false);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    const std::optional<QPoint> pixel = pixelAt(event->position());
    // One button at a time: a second one pressed while the first is held is ignored, and so is a
    // press beside the image.
    if (m_pressed != Qt::NoButton || !pixel)
        return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    m_pressed = event->button();
    setPoint(*pixel, false);
}

// The click counts on release, so the point can still be moved with the button held. Only the
// button that began the press ends it, and by then m_pressed is clear for whatever the receiver
// does.
void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != m_pressed)
        return;
    m_pressed = Qt::NoButton;
    Q_EMIT clicked(event->button());
}

void ImageView::wheelEvent(QWheelEvent *event)
{
    // A notch is 120 eighths of a degree; a touchpad sends less.
    m_wheel += event->angleDelta().y();
    // Whole notches are used and the rest is kept for the next event: three moves of 50 add up to
    // 150, which is one step with 30 left over. Division cuts towards zero, so -150 likewise gives
    // -1 and leaves -30.
    const int steps = m_wheel / 120;
    m_wheel -= steps * 120;
    if (steps != 0)
        zoomBy(steps, event->position());
    event->accept();
}

ImageWindow::ImageWindow(OptionsModel &options, Describe describe, QWidget *owner)
    : QWidget(owner, Qt::Window), m_options(options), m_describe(std::move(describe)),
      m_view(new ImageView(this)), m_prompt(new QLabel(this)), m_zoom(new QLabel(this))
{
    setObjectName(QStringLiteral("ImageWindow"));
    // Closing only hides the window, so it can be given another image and shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ImageTools"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each tool by its name, the zooms by their signs (the room a narrow
    // screen leaves at a large font); a screen reader hears the name.
    const auto add = [&](const char *name, const QString &text, const QString &shown,
                         QList<QKeySequence> keys) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!shown.isEmpty())
            action->setIconText(shown);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const QString plain = QString(text).remove(QLatin1Char('&'));
        // Every tool needs at least one shortcut, since the first in its list is shown here.
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(plain, keys.front().toString(QKeySequence::NativeText)));
        bar->addAction(action);
        // The button exists only once the action is in the bar, so this has to follow addAction().
        bar->widgetForAction(action)->setAccessibleName(plain);
        addAction(action);
        return action;
    };
    QAction *scheme = add("imageSchemeAction", tr("Pick Sc&heme"), QString(),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)});
    QAction *zoomOut = add("imageZoomOutAction", tr("Zoom &Out"), QStringLiteral("\u2212"),
        {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // Ctrl+Equal as well, because on many keyboards plus is Shift and the equals key.
    QAction *zoomIn = add("imageZoomInAction", tr("Zoom &In"), QStringLiteral("+"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *fit = add(
        "imageFitAction", tr("&Fit to Window"), QString(), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(scheme, &QAction::triggered, this, &ImageWindow::schemeAsked);
    connect(zoomIn, &QAction::triggered, m_view, [this] { m_view->zoomBy(1); });
    connect(zoomOut, &QAction::triggered, m_view, [this] { m_view->zoomBy(-1); });
    connect(fit, &QAction::triggered, m_view, &ImageView::fit);

    m_prompt->setObjectName(QStringLiteral("ImagePrompt"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_zoom->setObjectName(QStringLiteral("ImageZoom"));
    m_zoom->setTextFormat(Qt::PlainText);
    auto *status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 4);
    status->addWidget(m_prompt, 1);
    status->addWidget(m_zoom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    layout->addLayout(status);
    // Focus given to the window goes to the view, whose key presses eventFilter() receives.
    setFocusProxy(m_view);

    m_magnifier = new Magnifier(this);
    // The pointer goes through it to the image: it may lie where the
    // pointer goes next.
    m_magnifier->setWindowFlag(Qt::WindowTransparentForInput);
    m_view->installEventFilter(this);
    connect(m_view, &ImageView::pointMoved, this, [this] { Guarded(this, [this] { refresh(); }); });
    connect(m_view, &ImageView::viewChanged, this, [this] {
        Guarded(this, [this] {
            showZoom();
            refresh();
        });
    });
    // Left picks; right ends a run and does nothing outside one. The view has already set its
    // point at the press or the last move, so pick() needs no position.
    connect(m_view, &ImageView::clicked, this, [this](Qt::MouseButton button) {
        Guarded(this, [&] {
            if (button == Qt::LeftButton)
                pick();
            else if (m_inRun)
                Q_EMIT runEnded();
        });
    });
    // The magnifier's options can also change from outside this window, so their signals redraw it
    // too; keyPressed() relies on this and does not refresh by itself.
    const auto again = [this] { Guarded(this, [this] { refresh(); }); };
    connect(&m_options, &OptionsModel::magnifierZoomChanged, this, again);
    connect(&m_options, &OptionsModel::pickTextColorChanged, this, again);
}

ImageWindow::~ImageWindow()
{
    // Deleted while this window is still whole. Being a child, it leaves its parent's list on
    // deletion and is not deleted a second time.
    delete m_magnifier;
}

void ImageWindow::setImage(QImage image, const QString &name)
{
    //: The image window's title: the image's name.
    setWindowTitle(tr("Pick from Image - %1").arg(name));
    m_view->setImage(std::move(image));
    // As large as it shows, within most of the screen; at least a size that
    // holds the tools.
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize chrome = sizeHint() - m_view->sizeHint();
    const QSize room = (area.size() * 3 / 4 - chrome).expandedTo(QSize(1, 1));
    const QSizeF pixels = QSizeF(m_view->image().size());
    // The tighter side decides, and small images grow no further than 16 times: with a room of
    // 1200 x 700, an image of 400 x 300 gets min(3, 2.33, 16) = 2.33, one of 10 x 10 gets 16.
    double zoom = std::min({room.width() / pixels.width(), room.height() / pixels.height(), 16.0});
    zoom = std::max(zoom, ImageView::Zooms[0]);
    const QSize shown = (pixels * zoom).toSize() + QSize(2, 2) * m_view->frameWidth();
    // Wide enough for every tool, in every language and at any font.
    const QSize tools(findChild<QToolBar *>()->sizeHint().width(), 360);
    // The screen's bound comes last and so wins over the minimum sizes.
    resize((shown + chrome).expandedTo(QSize(480, 360)).expandedTo(tools).boundedTo(area.size()));
    // Lays the children out at once; otherwise fit() could still measure the view at its old size.
    layout()->activate();
    m_view->fit();
    // fit() may leave the zoom at the 1 that the view's setImage() set and then report no change,
    // so the label is written here in any case.
    showZoom();
}

void ImageWindow::setStep(const PickStep &step, bool inRun)
{
    m_step = step;
    m_inRun = inRun;
    m_prompt->setText(step.prompt);
    refresh();
}

// The user's choice is kept in the options but has an effect only in a step that offers text.
bool ImageWindow::takesText() const
{
    return m_step.offersText && m_options.pickTextColor();
}

void ImageWindow::showZoom()
{
    //: The image's zoom: "100%".
    m_zoom->setText(tr("%1%").arg(qRound(m_view->zoom() * 100)));
}

// Runs on each move of the point, so it returns at once while the window is hidden or holds no
// image.
void ImageWindow::refresh()
{
    if (!isVisible() || m_view->image().isNull())
        return;
    const int zoom = Magnifier::ZoomOf(m_options.magnifierZoom());
    Magnifier::View view;
    view.pixels = m_view->around(Magnifier::ReadSize(zoom));
    view.zoom = zoom;
    view.prompt = m_step.prompt;
    view.offersText = m_step.offersText;
    view.take = TakeFrom(view.pixels, takesText());
    if (view.take.color)
        view.lines = m_describe(*view.take.color);
    // Handed over before the spoken text is built, because that text is read back from the
    // magnifier. The filter on "." drops its empty lines.
    m_magnifier->setView(std::move(view));
    // A screen reader hears what the magnifier shows as the pick point moves.
    const QString heard =
        (QStringList {m_magnifier->valueText(), m_magnifier->takesText()} + m_magnifier->lines())
            .filter(QRegularExpression(QStringLiteral(".")))
            .join(QLatin1Char('\n'));
    // Set only when it differs, so that a change of view with the same values does not touch the
    // description.
    if (m_view->accessibleDescription() != heard)
        m_view->setAccessibleDescription(heard);
    // Beside the pick point while this window is the one in use.
    if (!isActiveWindow()) {
        // The description above is kept up to date even then; only the floating magnifier goes.
        m_magnifier->hide();
        return;
    }
    const QRect point = m_view->pointOnScreen();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), point.size());
    // Asked for after setView(), so that the size belongs to the content just set.
    const QSize size = m_magnifier->wantedSize();
    m_magnifier->setGeometry(QRect(MagnifierPlace(point.center(), size, area), size));
    m_magnifier->show();
}

// Uses the same cut and the same choice as refresh(), so the colour picked is the one the
// magnifier shows. Where TakeFrom() finds no colour, nothing is emitted.
void ImageWindow::pick()
{
    const int zoom = Magnifier::ZoomOf(m_options.magnifierZoom());
    const Take take = TakeFrom(m_view->around(Magnifier::ReadSize(zoom)), takesText());
    if (take.color)
        Q_EMIT picked(*take.color);
}

// Returns whether the key was used up; one that was not goes on to the view. Keys with Ctrl, Alt
// or Meta are left alone so that the shortcuts still work, while Shift passes through to
// PickKeyOf().
bool ImageWindow::keyPressed(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const PickKey key = PickKeyOf(event);
    switch (key.does) {
    case PickKey::Does::Nothing:
        return false;
    case PickKey::Does::Move:
        // Unlike the pointer, a key can move the point out of sight, so the view scrolls after it.
        m_view->setPoint(m_view->point() + key.by, true);
        break;
    case PickKey::Does::Pick:
        pick();
        break;
    case PickKey::Does::SwitchTake:
        // The key is used up even when the step offers no text; it just changes nothing then.
        if (m_step.offersText)
            m_options.setPickTextColor(!m_options.pickTextColor());
        break;
    case PickKey::Does::Held:
        break;
    case PickKey::Does::Zoom:
        // This is the magnifier's zoom, not the image's; it is stored in the options.
        m_options.setMagnifierZoom(Magnifier::ZoomStep(m_options.magnifierZoom(), key.zoomSteps));
        break;
    case PickKey::Does::Cancel:
        // The first press ends a run and leaves the window open; without a run it closes the
        // window.
        if (m_inRun)
            Q_EMIT runEnded();
        else
            close();
        break;
    }
    return true;
}

bool ImageWindow::eventFilter(QObject *watched, QEvent *event)
{
    bool handled = false;
    // Caught before the view handles the key itself, as a scroll area would scroll with the arrows
    // instead of moving the point.
    if (watched == m_view && event->type() == QEvent::KeyPress)
        Guarded(this, [&] { handled = keyPressed(static_cast<QKeyEvent *>(event)); });
    return handled || QWidget::eventFilter(watched, event);
}

void ImageWindow::changeEvent(QEvent *event)
{
    // refresh() hides the magnifier when the window loses activation and brings it back when it
    // regains it.
    if (event->type() == QEvent::ActivationChange)
        Guarded(this, [this] { refresh(); });
    QWidget::changeEvent(event);
}

void ImageWindow::hideEvent(QHideEvent *event)
{
    // The magnifier floats as a window of its own, so it is hidden here explicitly.
    m_magnifier->hide();
    QWidget::hideEvent(event);
}

// Closed, it lets the image go: a photograph's pixels are hundreds of
// megabytes.
void ImageWindow::closeEvent(QCloseEvent *event)
{
    // With a null image in the view, refresh() returns early until setImage() brings the next one.
    m_view->setImage(QImage());
    QWidget::closeEvent(event);
}

} // namespace huedora
