#pragma once

#include "core/color.h"
#include "core/scheme.h"
#include "widgets/platform/ScreenGrab.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace huedora {

class Desktop;
class Magnifier;

// Picking colours from the screen's pixels, one or several in a row: while
// it picks, the keyboard and the pointer are grabbed, the pointer is a cross
// and the magnifier follows it. A left click, Enter or Space picks the pixel
// under the pointer; the arrow keys move the pointer by one device pixel,
// with Shift by ten; Esc or a right click ends. The grab is given back on a
// pick, an end, a lost grab and a screen added or removed, and when the
// picker goes.
class ScreenPicker final : public QObject {
    Q_OBJECT

public:
    // A pick the run asks for: the property it is for and what the
    // magnifier says it wants.
    struct Step {
        SchemeProp prop;
        QString prompt;
    };
    // The magnifier's lines on a colour a step would take.
    using Describe = std::function<QStringList(SchemeProp prop, TColor color)>;

    ScreenPicker(Desktop &desktop, QWidget *owner, Describe describe);
    ~ScreenPicker() override;

    // Starts a run of picks; false, with nothing shown and nothing grabbed,
    // when the keyboard and the pointer cannot be had.
    bool start(std::vector<Step> steps);
    bool active() const { return m_grab != nullptr; }
    Magnifier *magnifier() const;

Q_SIGNALS:
    // A step's pick; the last one comes after the grab is given back.
    void picked(huedora::SchemeProp prop, huedora::TColor color);
    // The run is over and the grab given back: every step picked
    // (completed), or ended early, the picks so far kept.
    void finished(bool completed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // The colour of the device pixel under the pointer; none outside the
    // screens.
    std::optional<TColor> colorUnderPointer();
    std::optional<TColor> colorAt(QPoint device);
    void pick(std::optional<TColor> color);
    void end(bool completed);
    void release();
    bool keyPressed(const QKeyEvent *event);
    bool mouseEvent(QEvent *event);

    Desktop &m_desktop;
    QPointer<QWidget> m_owner;
    Describe m_describe;
    QPointer<Magnifier> m_magnifier; // made on first use
    QPointer<QWindow> m_window; // its window, whose events the picker takes
    std::unique_ptr<ScreenGrab> m_grab;
    std::vector<Step> m_steps;
    std::size_t m_step = 0;
    // The button pressed, and the colour under the pointer then: the click
    // acts when the button comes up, so that no other program sees its
    // release.
    Qt::MouseButton m_pressed = Qt::NoButton;
    std::optional<TColor> m_pressedColor;
    std::vector<QMetaObject::Connection> m_screenWatch;
};

} // namespace huedora
