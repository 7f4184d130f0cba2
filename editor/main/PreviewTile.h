#pragma once

#include "core/color.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

namespace huedora {

// The preview: a tile in the scheme's background colour with its frame, and
// on it the sample lines in the text and link colours. A key on a slider
// changes these colours many times a second, so they are painted from
// colours held here rather than from palettes (a new palette goes through
// every child and repaints the frame too): a new background repaints the
// tile inside its frame and the sample lines, and nothing else.
class PreviewTile final : public QFrame {
    Q_OBJECT

public:
    explicit PreviewTile(QWidget *parent = nullptr);

    TColor background() const { return m_background; }
    void setBackground(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_background = 0;
};

// One sample line of the preview: its text in its colour on the
// background's, as a label draws it. The text is drawn once in its colour
// onto a picture of its own, which each paint lays over the background: a
// new background draws no glyph again.
class SampleLine final : public QLabel {
    Q_OBJECT

public:
    explicit SampleLine(QWidget *parent = nullptr);

    TColor textColor() const { return m_text; }
    TColor background() const { return m_background; }
    void setColors(TColor text, TColor background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture of the text, drawn anew when the text, its colour, the
    // font or the size changes.
    void drawText();

    TColor m_text = 0xFFFFFF;
    TColor m_background = 0;
    QImage m_ink;
    QString m_inkText;
    QFont m_inkFont;
    TColor m_inkColor = -1;
};

} // namespace huedora
