/*
 * Works out what a pick would take and draws the panel beside the pointer that shows it. TakeFrom
 * turns pixels centred on a point into a Take; a View carries both to setView, which cuts out the
 * part to enlarge, and paintEvent draws from that. The rows are laid out three times: textLines
 * and neededSize for the size, setView for the area to repaint, paintEvent for the drawing, so a
 * change to one must be made in the others. setView neither resizes nor moves the window;
 * wantedSize and MagnifierPlace give the caller the numbers for that.
 */
#include "editor/pick/Magnifier.h"

#include "core/science/ink.h"
#include "widgets/WidgetColors.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace huedora {

namespace {

// Between the pointer and the magnifier, and around its contents.
constexpr int Gap = 24;
constexpr int Margin = 6;
// About how wide the enlarged pixels are at any zoom.
constexpr int GridWidth = 150;
// The choice's items, apart.
constexpr int ChoiceGap = 12;

// Only full opacity counts as on a screen; an alpha of 254 is already outside.
bool onScreen(QRgb pixel)
{
    return qAlpha(pixel) == 255;
}

} // namespace

Take TakeFrom(const QImage &pixels, bool textColor)
{
    // An odd width has a true middle: of 19 columns it is column 9, with nine on either side.
    const QPoint middle(pixels.width() / 2, pixels.height() / 2);
    Take take;
    if (!pixels.valid(middle) || !onScreen(pixels.pixel(middle)))
        return take;
    // Set before any text is looked for, so that the pixel's own colour stands when none is found.
    take.color = ToTColor(pixels.pixel(middle));
    if (!textColor)
        return take;
    // The ink's reach around the point, as far as the pixels go.
    const QRect reach =
        QRect(middle - QPoint(InkReachX, InkReachY), QSize(2 * InkReachX + 1, 2 * InkReachY + 1))
            .intersected(pixels.rect());
    // One entry per pixel, row by row, as FindInk gets only a width and a height to find its way.
    // A pixel off the screens is kept as -1, since leaving it out would shift those after it. The
    // scan lines are read as QRgb, so the image must have 32 bits a pixel.
    std::vector<TColor> colors;
    colors.reserve(std::size_t(reach.width()) * std::size_t(reach.height()));
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = reach.left(); x <= reach.right(); ++x)
            colors.push_back(onScreen(line[x]) ? ToTColor(line[x]) : -1);
    }
    // The point within the cut-out area: (InkReachX, InkReachY) where the whole reach fits, less
    // where the image is smaller.
    const QPoint at = middle - reach.topLeft();
    const std::optional<InkFound> ink =
        FindInk(colors, reach.width(), reach.height(), at.x(), at.y());
    if (!ink) {
        take.source = Take::Source::NoText;
        return take;
    }
    take.source = Take::Source::Text;
    take.color = ink->color;
    take.from = QPoint(ink->dx, ink->dy);
    return take;
}

// Keeps the grid near GridWidth while the span stays odd: zoom 8 gives 150 / 8 = 18, made 19 by
// the lowest bit, so 152 wide; zoom 16 gives 9, so 144. A zoom below 1 is taken as 1, which avoids
// dividing by zero.
int Magnifier::SpanAt(int zoom)
{
    const int span = GridWidth / std::max(1, zoom);
    return std::max(9, span | 1);
}

// Each direction takes the larger of the two needs. Both are odd, so the point keeps its place in
// the middle.
QSize Magnifier::ReadSize(int zoom)
{
    const int span = SpanAt(zoom);
    return QSize(std::max(span, 2 * InkReachX + 1), std::max(span, 2 * InkReachY + 1));
}

PickKey PickKeyOf(const QKeyEvent *event)
{
    using Does = PickKey::Does;
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    // Moving and zooming repeat while a key is held; picking and switching do not, or a held Enter
    // would run through several steps of a scheme.
    const bool once = !event->isAutoRepeat();
    switch (event->key()) {
    case Qt::Key_Left:
        return {Does::Move, QPoint(-step, 0), 0};
    case Qt::Key_Right:
        return {Does::Move, QPoint(step, 0), 0};
    case Qt::Key_Up:
        return {Does::Move, QPoint(0, -step), 0};
    case Qt::Key_Down:
        return {Does::Move, QPoint(0, step), 0};
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return {once ? Does::Pick : Does::Held, QPoint(), 0};
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; with two choices, both directions do the same.
    case Qt::Key_Backtab:
        return {once ? Does::SwitchTake : Does::Held, QPoint(), 0};
    case Qt::Key_Plus:
    // On many keyboards = and _ share their keys with + and -, so zooming works with Shift or
    // without.
    case Qt::Key_Equal:
        return {Does::Zoom, QPoint(), 1};
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return {Does::Zoom, QPoint(), -1};
    case Qt::Key_Escape:
        return {Does::Cancel, QPoint(), 0};
    default:
        return {};
    }
}

int Magnifier::ZoomStep(int zoom, int steps)
{
    // Needs Zooms in ascending order. From 8 one step in gives 12, and from 16 it stays 16. A zoom
    // not in the list starts from the next larger one: 10 counts as 12, so one step out gives 8.
    const auto at = std::lower_bound(Zooms.begin(), Zooms.end(), zoom);
    const int index = int(at - Zooms.begin());
    const int to = std::clamp(index + steps, 0, int(Zooms.size()) - 1);
    return Zooms[std::size_t(to)];
}

int Magnifier::ZoomOf(int stored)
{
    // An unknown zoom becomes the default, not the nearest one offered.
    return std::find(Zooms.begin(), Zooms.end(), stored) != Zooms.end() ? stored : DefaultZoom;
}

Magnifier::Magnifier(QWidget *owner)
    : QWidget(owner,
          Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
              Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Magnifier"));
    setWindowTitle(tr("Magnifier"));
    setAccessibleName(tr("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt does not clear the background first, so paintEvent has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // The picker follows the pointer with no button down.
    setMouseTracking(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    resize(neededSize());
}

void Magnifier::setView(View view)
{
    // Both comparisons need the old view, so they come before the move below.
    const bool newText = view.prompt != m_view.prompt;
    // Where the pointer moves, the pixels, their value and their lines
    // change; the prompt above and the zoom and the keys below do not, and
    // their texts are not drawn again.
    const bool sameRows = !newText && view.offersText == m_view.offersText &&
        view.zoom == m_view.zoom && view.lines.size() == m_view.lines.size();
    m_view = std::move(view);
    if (newText)
        setAccessibleDescription(m_view.prompt);
    // The pixels that show, opaque where every one is on a screen: drawn
    // faster so, and the hatch beneath only where one is not.
    const int span = SpanAt(m_view.zoom);
    const QPoint middle(m_view.pixels.width() / 2, m_view.pixels.height() / 2);
    // Where the pixels are smaller than the span, copy fills the rest with zeros, which are
    // transparent in an image with alpha and so count as outside.
    m_shown = m_view.pixels.copy(QRect(middle - QPoint(span / 2, span / 2), QSize(span, span)));
    m_outside = false;
    for (int row = 0; row < m_shown.height() && !m_outside; ++row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(m_shown.constScanLine(row));
        for (int column = 0; column < m_shown.width(); ++column)
            m_outside = m_outside || !onScreen(pixels[column]);
    }
    m_shown = m_shown.convertToFormat(
        m_outside ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!sameRows || !isVisible()) {
        update();
        return;
    }
    // Follows paintEvent's layout from the grid down to the last contrast line. With the choice
    // and two lines that is 1 + 2 + 2 = 5 rows; the half margin above takes in the grid's frame.
    const int top = Margin + (m_view.prompt.isEmpty() ? 0 : lineHeight());
    const int grid = SpanAt(m_view.zoom) * m_view.zoom;
    const int rows = 1 + (m_view.offersText ? 2 : 0) + int(m_view.lines.size());
    const int bottom = top + grid + Margin + rows * lineHeight();
    update(QRect(0, top - Margin / 2, width(), bottom - top + Margin / 2));
}

QString Magnifier::valueText() const
{
    if (!m_view.take.color)
        return tr("Outside the screen");
    return QStringLiteral("#") + QString::fromStdString(ValueText(*m_view.take.color));
}

QString Magnifier::takesText() const
{
    if (!m_view.offersText)
        return QString();
    switch (m_view.take.source) {
    case Take::Source::Pixel:
        return tr("Takes the pixel under the pointer");
    case Take::Source::Text:
        return tr("Takes the text colour from the marked pixel");
    case Take::Source::NoText:
        break;
    }
    return tr("No text here: takes the pixel under the pointer");
}

QString Magnifier::zoomText() const
{
    //: The magnifier's zoom: "8x: wheel, + or -".
    return tr("%1x: wheel, + or -").arg(m_view.zoom);
}

QStringList Magnifier::texts() const
{
    QStringList texts;
    if (!m_view.prompt.isEmpty())
        texts << m_view.prompt;
    // The empty row that stands for the choice is skipped; its three texts are added after the
    // loop.
    for (const QString &text : textLines()) {
        if (!text.isEmpty())
            texts << text;
    }
    if (m_view.offersText)
        texts << tr("Pixel") << tr("Text colour") << tr("Tab switches");
    return texts;
}

int Magnifier::lineHeight() const
{
    return fontMetrics().height();
}

// The texts under the enlarged pixels, first to last; the choice of what a
// click takes is drawn in the line after the value.
QStringList Magnifier::textLines() const
{
    QStringList texts = {valueText()};
    // The empty text holds the choice's row, so that neededSize, which counts these texts, leaves
    // room for it.
    if (m_view.offersText)
        texts << QString() << takesText();
    texts << m_view.lines << zoomText() << tr("Click or Enter picks, Esc cancels");
    return texts;
}

QSize Magnifier::neededSize() const
{
    const QFontMetrics metrics = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int grid = SpanAt(m_view.zoom) * m_view.zoom;
    int width = grid;
    for (const QString &text : textLines())
        width = std::max(width, boldMetrics.horizontalAdvance(text));
    // Measured in bold even where drawn plain, and with the text for no colour included, so that
    // neither a changed choice nor leaving the screen needs more width.
    width = std::max({width, boldMetrics.horizontalAdvance(m_view.prompt),
        boldMetrics.horizontalAdvance(tr("Outside the screen"))});
    if (m_view.offersText) {
        width = std::max(width,
            boldMetrics.horizontalAdvance(tr("Pixel")) +
                boldMetrics.horizontalAdvance(tr("Text colour")) +
                metrics.horizontalAdvance(tr("Tab switches")) + 4 * ChoiceGap);
    }
    const int rows = (m_view.prompt.isEmpty() ? 0 : 1) + int(textLines().size());
    // Three margins: above the contents, under the grid and at the bottom.
    return QSize(width + 2 * Margin, grid + rows * lineHeight() + 3 * Margin);
}

QSize Magnifier::wantedSize() const
{
    const QSize needed = neededSize();
    return isVisible() ? needed.expandedTo(size()) : needed;
}

void Magnifier::changeEvent(QEvent *event)
{
    // While shown, the size is left to whoever placed the window; wantedSize measures with the new
    // font when next asked.
    if (event->type() == QEvent::FontChange && !isVisible())
        resize(neededSize());
    QWidget::changeEvent(event);
}

void Magnifier::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &p = palette();
    const QColor ink = p.color(QPalette::ToolTipText);
    painter.fillRect(rect(), p.color(QPalette::ToolTipBase));
    painter.setPen(ink);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    int y = Margin;
    const int textWidth = width() - 2 * Margin;
    QFont bold = font();
    bold.setBold(true);
    const auto line = [&](const QString &text, bool strong) {
        const QRect place(Margin, y, textWidth, lineHeight());
        // Moves down even when the row is not drawn, or a partial repaint would put the later rows
        // too high.
        y += lineHeight();
        if (!event->rect().intersects(place))
            return;
        painter.setFont(strong ? bold : font());
        painter.drawText(place, Qt::AlignLeft, text);
    };
    if (!m_view.prompt.isEmpty())
        line(m_view.prompt, true);

    const int zoom = m_view.zoom;
    const int span = SpanAt(zoom);
    const int grid = span * zoom;
    const int left = (width() - grid) / 2;
    const QRect gridRect(left, y, grid, grid);
    // A pixel outside every screen shows as a grey hatch.
    if (m_outside || m_shown.isNull())
        painter.fillRect(gridRect, QBrush(p.color(QPalette::Mid), Qt::BDiagPattern));
    // Each pixel a square: scaled without smoothing.
    if (!m_shown.isNull())
        painter.drawImage(gridRect, m_shown);
    // Turns an offset from the pointer's pixel into its enlarged square. At zoom 8 the span is 19,
    // so offset 0 starts (0 + 9) * 8 = 72 from the grid's left.
    const auto square = [&](QPoint at) {
        return QRect(left + (at.x() + span / 2) * zoom, y + (at.y() + span / 2) * zoom, zoom, zoom);
    };
    // The pixel under the pointer: a black and a white square ring, seen on
    // any colour.
    const QRect pointer = square(QPoint(0, 0));
    painter.setPen(QPen(Qt::black, 1));
    // drawRect with a thin pen reaches one pixel beyond the rectangle's right and bottom, hence
    // the uneven adjustments: both rings lie just outside the square and leave its colour
    // uncovered.
    painter.drawRect(pointer.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(pointer.adjusted(-1, -1, 0, 0));
    // The text's ink, where it is taken from another pixel: a round ring,
    // white inside black, at the grid's edge when it lies beyond.
    if (m_view.take.source == Take::Source::Text && m_view.take.from != QPoint(0, 0)) {
        const int half = span / 2;
        const QPoint from = m_view.take.from;
        // With a span of 19, ink 14 pixels to the right is marked at 9, the last column.
        const QRect at =
            square(QPoint(std::clamp(from.x(), -half, half), std::clamp(from.y(), -half, half)));
        const int reach = std::max(zoom / 2 + 5, 7);
        const QRect circle(at.center() - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(gridRect.adjusted(-8, -8, 8, 8));
        // The narrower white line runs along the middle of the black one, leaving a black edge on
        // both sides.
        painter.setPen(QPen(Qt::black, 4));
        painter.drawEllipse(circle);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(circle);
        painter.restore();
    }
    painter.setPen(ink);
    painter.drawRect(gridRect.adjusted(-1, -1, 0, 0));
    y += grid + Margin;

    line(valueText(), true);
    if (m_view.offersText) {
        // "Pixel  Text colour  Tab switches", the one taken bold and framed.
        const bool text = m_view.take.source != Take::Source::Pixel;
        int x = Margin;
        // Text colour stays the framed choice when no text was found, as it is still what was
        // asked for; the row below then says that the pixel is taken.
        for (const auto &[name, chosen] :
            {std::pair(tr("Pixel"), !text), std::pair(tr("Text colour"), text)}) {
            painter.setFont(chosen ? bold : font());
            const int wide = QFontMetrics(painter.font()).horizontalAdvance(name);
            const QRect place(x, y, wide, lineHeight());
            painter.drawText(place, Qt::AlignLeft, name);
            if (chosen)
                painter.drawRect(place.adjusted(-3, 0, 2, -1));
            x += wide + ChoiceGap;
        }
        painter.setFont(font());
        painter.drawText(
            QRect(x, y, width() - Margin - x, lineHeight()), Qt::AlignLeft, tr("Tab switches"));
        // This row is drawn without the helper, so it has to move down by itself.
        y += lineHeight();
        line(takesText(), false);
    }
    for (const QString &text : m_view.lines)
        line(text, false);
    line(zoomText(), false);
    line(tr("Click or Enter picks, Esc cancels"), false);
    // Ended before the signal, so that its receivers run with no painter open on the window.
    painter.end();
    Q_EMIT painted();
}

QPoint MagnifierPlace(QPointF pointer, QSize size, const QRect &screen)
{
    // Rounds down, not towards zero: on a screen left of the origin, -0.5 belongs to pixel -1.
    const QPoint at(int(std::floor(pointer.x())), int(std::floor(pointer.y())));
    int x = at.x() + Gap;
    // QRect's right is its last column, hence the - 1. On columns 0 to 1919, a pointer at 1800 and
    // a width of 200 would end at 2023, so it goes left, to 1800 - 24 - 200 = 1576.
    if (x + size.width() - 1 > screen.right())
        x = at.x() - Gap - size.width();
    int y = at.y() + Gap;
    if (y + size.height() - 1 > screen.bottom())
        y = at.y() - Gap - size.height();
    // Keep it on the screen; a magnifier that does not fit keeps its
    // top-left corner there.
    x = std::max(screen.left(), std::min(x, screen.right() - size.width() + 1));
    // The screen's top is applied last and so wins: a height of 1200 on rows 0 to 1079 gives -120
    // first, then 0.
    y = std::max(screen.top(), std::min(y, screen.bottom() - size.height() + 1));
    return QPoint(x, y);
}

} // namespace huedora
