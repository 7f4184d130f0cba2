#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace huedora {

// What the screen picker shows beside the pointer: the screen's pixels
// around it enlarged, the one under the pointer marked, its hex value, how
// it reads against the scheme, and what the picker wants. It takes no focus
// and no window manager frames it; the picker grabs the keyboard and the
// pointer for it, so its cursor (a cross) is the one shown everywhere.
class Magnifier final : public QWidget {
    Q_OBJECT

public:
    // Device pixels across and down, and how many times each is enlarged.
    static constexpr int Span = 15;
    static constexpr int Zoom = 8;

    explicit Magnifier(QWidget *owner);

    // Span x Span device pixels with the one under the pointer in the
    // middle (transparent: outside every screen), the prompt and the lines
    // on the middle pixel's colour.
    void setView(const QImage &pixels, const QString &prompt, const QStringList &lines);
    // The middle pixel's text: "#1A2B3C", or what stands for a pixel
    // outside the screens.
    QString valueText() const;
    const QStringList &lines() const { return m_lines; }
    const QString &prompt() const { return m_prompt; }

Q_SIGNALS:
    // A repaint is done (the benchmark times the way there).
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize neededSize() const;
    int lineHeight() const;

    QImage m_pixels;
    QString m_prompt;
    QStringList m_lines;
};

// Where the magnifier's top-left goes for a pointer at a point: below and
// right of it, or on the other side where the screen has no room, and always
// inside the screen (a magnifier larger than the screen keeps its top-left
// corner in it). Never over the pointer where the screen leaves room.
QPoint MagnifierPlace(QPointF pointer, QSize size, const QRect &screen);

} // namespace huedora
