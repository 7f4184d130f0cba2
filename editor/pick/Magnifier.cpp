#include "editor/pick/Magnifier.h"

#include "core/color.h"
#include "widgets/WidgetColors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace huedora {

namespace {

// Between the pointer and the magnifier, and around its contents.
constexpr int Gap = 24;
constexpr int Margin = 6;
constexpr int Grid = Magnifier::Span * Magnifier::Zoom;

} // namespace

Magnifier::Magnifier(QWidget *owner)
    : QWidget(owner,
          Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
              Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Magnifier"));
    setWindowTitle(tr("Magnifier"));
    setAccessibleName(tr("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // The picker follows the pointer with no button down.
    setMouseTracking(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    resize(neededSize());
}

void Magnifier::setView(const QImage &pixels, const QString &prompt, const QStringList &lines)
{
    const bool newText = prompt != m_prompt || lines != m_lines;
    m_pixels = pixels;
    m_prompt = prompt;
    m_lines = lines;
    if (newText) {
        // It only grows while it is up: a shorter line must not make it jump.
        const QSize needed = neededSize();
        const QSize size = isVisible() ? needed.expandedTo(this->size()) : needed;
        if (size != this->size())
            resize(size);
        setAccessibleDescription(prompt);
    }
    update();
}

QString Magnifier::valueText() const
{
    const QPoint middle(Span / 2, Span / 2);
    if (!m_pixels.valid(middle) || qAlpha(m_pixels.pixel(middle)) < 255)
        return tr("Outside the screen");
    return QStringLiteral("#") +
        QString::fromStdString(ValueText(ToTColor(m_pixels.pixel(middle))));
}

int Magnifier::lineHeight() const
{
    return fontMetrics().height();
}

QSize Magnifier::neededSize() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = Grid;
    QStringList texts = m_lines;
    texts << m_prompt << tr("Outside the screen") << tr("Click or Enter picks, Esc cancels");
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    // The prompt, the grid, the value, the lines and the keys.
    const int rows = (m_prompt.isEmpty() ? 0 : 1) + 1 + int(m_lines.size()) + 1;
    return QSize(width + 2 * Margin, Grid + rows * lineHeight() + 3 * Margin);
}

void Magnifier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    painter.fillRect(rect(), p.color(QPalette::ToolTipBase));
    painter.setPen(p.color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    int y = Margin;
    const int textWidth = width() - 2 * Margin;
    const auto line = [&](const QString &text, bool bold) {
        QFont font = this->font();
        font.setBold(bold);
        painter.setFont(font);
        painter.drawText(QRect(Margin, y, textWidth, lineHeight()), Qt::AlignLeft, text);
        y += lineHeight();
    };
    if (!m_prompt.isEmpty())
        line(m_prompt, true);

    const int left = (width() - Grid) / 2;
    const QRect grid(left, y, Grid, Grid);
    // A pixel outside every screen shows as a grey hatch.
    painter.fillRect(grid, QBrush(p.color(QPalette::Mid), Qt::BDiagPattern));
    for (int row = 0; row < Span; ++row) {
        for (int column = 0; column < Span; ++column) {
            const QPoint at(column, row);
            if (!m_pixels.valid(at) || qAlpha(m_pixels.pixel(at)) < 255)
                continue;
            painter.fillRect(QRect(left + column * Zoom, y + row * Zoom, Zoom, Zoom),
                QColor::fromRgb(m_pixels.pixel(at)));
        }
    }
    // The pixel under the pointer: a black and a white ring, seen on any
    // colour.
    const QRect middle(left + Span / 2 * Zoom, y + Span / 2 * Zoom, Zoom, Zoom);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(p.color(QPalette::ToolTipText));
    painter.drawRect(grid.adjusted(-1, -1, 0, 0));
    y += Grid + Margin;

    line(valueText(), true);
    for (const QString &text : m_lines)
        line(text, false);
    line(tr("Click or Enter picks, Esc cancels"), false);
    painter.end();
    Q_EMIT painted();
}

QPoint MagnifierPlace(QPointF pointer, QSize size, const QRect &screen)
{
    const QPoint at(int(std::floor(pointer.x())), int(std::floor(pointer.y())));
    int x = at.x() + Gap;
    if (x + size.width() - 1 > screen.right())
        x = at.x() - Gap - size.width();
    int y = at.y() + Gap;
    if (y + size.height() - 1 > screen.bottom())
        y = at.y() - Gap - size.height();
    // Keep it on the screen; a magnifier that does not fit keeps its
    // top-left corner there.
    x = std::max(screen.left(), std::min(x, screen.right() - size.width() + 1));
    y = std::max(screen.top(), std::min(y, screen.bottom() - size.height() + 1));
    return QPoint(x, y);
}

} // namespace huedora
