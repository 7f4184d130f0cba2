#pragma once

#include "core/color.h"
#include "editor/pick/Magnifier.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace huedora {

class OptionsModel;

// An image shown to pick colours from, zoomed and scrolled; the pixel a
// pick takes (the pick point) follows the pointer over it, or the arrow
// keys, and is marked.
class ImageView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The zooms the wheel and the keys step through; fitting the window
    // may give any between the first and the last.
    static constexpr double Zooms[] = {1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1,
        3.0 / 2, 2, 3, 4, 6, 8, 12, 16, 24, 32};

    explicit ImageView(QWidget *parent);

    void setImage(QImage image);
    const QImage &image() const { return m_image; }
    double zoom() const { return m_zoom; }
    QPoint point() const { return m_point; }
    // The pick point's pixel on the screen, in the windows' coordinates.
    QRect pointOnScreen() const;
    // Where an image pixel's middle shows in the viewport.
    QPoint placeOf(QPoint pixel) const;

    // Zooms so many steps in (out where negative), keeping the image pixel
    // at a place of the view where it is.
    void zoomBy(int steps, QPointF at);
    void zoomBy(int steps);
    // The whole image in the view, as large as it fits.
    void fit();
    void setPoint(QPoint point, bool keepInView);
    // The pixels around the pick point as the screen would show them: over
    // white where the image is transparent, transparent outside it.
    QImage around(QSize size) const;

Q_SIGNALS:
    void pointMoved();
    // A click of a button on a pixel; the pick point is there.
    void clicked(Qt::MouseButton button);
    // Zoomed or scrolled: the pick point shows elsewhere.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

public:
    QSize sizeHint() const override;

private:
    // Where the image's top-left lies in the view, scrolled.
    QPointF origin() const;
    std::optional<QPoint> pixelAt(QPointF viewPoint) const;
    QRect markOf(QPoint pixel) const;
    void setZoom(double zoom, QPointF at);
    void updateBars();

    QImage m_image;
    double m_zoom = 1;
    QPoint m_point;
    Qt::MouseButton m_pressed = Qt::NoButton;
    int m_wheel = 0;
};

// A window of its own to pick colours from an image where the screen cannot
// be read (or from a screenshot): picking works as on the screen, with the
// magnifier, its hex value and contrast, the keyboard, Tab for the text's
// colour and + and - for the magnifier's zoom; the wheel, Ctrl++ and Ctrl+-
// zoom the image, Ctrl+0 fits it to the window, Ctrl+Shift+H picks the
// whole scheme in four steps. Esc ends a run, or else closes the window,
// which lets the image go.
class ImageWindow final : public QWidget {
    Q_OBJECT

public:
    using Describe = std::function<QStringList(TColor color)>;

    ImageWindow(OptionsModel &options, Describe describe, QWidget *owner);
    ~ImageWindow() override;

    // The image to pick from, fitted to the window (never larger than 16x).
    void setImage(QImage image, const QString &name);
    // What a pick is for; within a run of the whole scheme, or not.
    void setStep(const PickStep &step, bool inRun);
    ImageView *view() const { return m_view; }
    Magnifier *magnifier() const { return m_magnifier; }

Q_SIGNALS:
    // A pick at the pick point.
    void picked(huedora::TColor color);
    // Ctrl+Shift+H or the button: the whole scheme, four picks.
    void schemeAsked();
    // Esc or a right click while a run picks: the picks so far stay.
    void runEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();
    void pick();
    bool keyPressed(const QKeyEvent *event);
    bool takesText() const;
    void showZoom();

    OptionsModel &m_options;
    Describe m_describe;
    ImageView *m_view;
    QLabel *m_prompt;
    QLabel *m_zoom;
    QPointer<Magnifier> m_magnifier;
    PickStep m_step;
    bool m_inRun = false;
};

} // namespace huedora
