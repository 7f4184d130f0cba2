/*
 * Paints the preview's background tile and its sample lines from stored colours. The setters
 * return early when nothing changes and otherwise only schedule a repaint; in paintEvent a sample
 * line first brings its cached text picture up to date, then lays it over a freshly filled
 * background.
 */
#include "editor/main/PreviewTile.h"

#include "widgets/WidgetColors.h"

#include <QPaintEvent>
#include <QPainter>

namespace huedora {

PreviewTile::PreviewTile(QWidget *parent) : QFrame(parent)
{
    // It paints all of itself: nothing under it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewTile::setBackground(TColor color)
{
    if (color == m_background)
        return;
    m_background = color;
    // The frame stays as it is.
    update(contentsRect());
}

void PreviewTile::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect() & event->rect(), ToQColor(m_background));
    // A repaint asked for by setBackground stays inside the contents, so the frame is drawn only
    // when the area to paint reaches past them.
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
}

SampleLine::SampleLine(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SampleLine::setColors(TColor text, TColor background)
{
    if (text == m_text && background == m_background)
        return;
    m_text = text;
    m_background = background;
    update();
}

void SampleLine::drawText()
{
    const qreal scale = devicePixelRatioF();
    // Device pixels, rounded: a line of 101 by 20 at a scale of 1.5 gets a picture of 152 by 30.
    const QSize pixels = (QSizeF(size()) * scale).toSize();
    // The background is left out of the comparison, as the picture is transparent around the text.
    if (m_ink.size() == pixels && m_inkText == text() && m_inkFont == font() &&
        m_inkColor == m_text && m_ink.devicePixelRatio() == scale)
        return;
    m_inkText = text();
    m_inkFont = font();
    m_inkColor = m_text;
    m_ink = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_ink.setDevicePixelRatio(scale);
    m_ink.fill(Qt::transparent);
    QPainter painter(&m_ink);
    painter.setFont(font());
    painter.setPen(ToQColor(m_text));
    // Where a label puts one line: at the left, in the middle of its height.
    painter.drawText(contentsRect(), int(alignment()), text());
}

void SampleLine::paintEvent(QPaintEvent *)
{
    drawText();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_background));
    painter.drawImage(QPoint(0, 0), m_ink);
}

} // namespace huedora
