#pragma once

#include "core/color.h"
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

// Picking a colour from the screen's pixels: while it picks, the keyboard
// and the pointer are grabbed, the pointer is a cross and the magnifier
// follows it, saying what the step asks for. A left click, Enter or Space
// picks the pixel under the pointer; the arrow keys move the pointer by one
// device pixel, with Shift by ten; Esc or a right click ends. The grab is
// given back on stop(), an end, a lost grab and a screen added or removed,
// and when the picker goes. A run of several picks keeps its grab from one
// step to the next (setStep).
class ScreenPicker final : public QObject {
    Q_OBJECT

public:
    // The magnifier's lines on a colour the step would take.
    using Describe = std::function<QStringList(TColor color)>;

    ScreenPicker(Desktop &desktop, QWidget *owner, Describe describe);
    ~ScreenPicker() override;

    // Starts picking with what the magnifier asks for; false, with nothing
    // shown and nothing grabbed, when the keyboard and the pointer cannot be
    // had.
    bool start(const QString &prompt);
    // The next step of a run, the grab kept.
    void setStep(const QString &prompt);
    // Gives the grab back.
    void stop();
    bool active() const { return m_grab != nullptr; }
    Magnifier *magnifier() const;

Q_SIGNALS:
    // A pick; the grab is still held.
    void picked(huedora::TColor color);
    // Ended before a pick (Esc, a right click, a lost grab, a screen that
    // came or went); the grab is given back.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // The colour of the device pixel under the pointer; none outside the
    // screens.
    std::optional<TColor> colorUnderPointer();
    std::optional<TColor> colorAt(QPoint device);
    void pick(std::optional<TColor> color);
    void end();
    bool keyPressed(const QKeyEvent *event);
    bool mouseEvent(QEvent *event);

    Desktop &m_desktop;
    QPointer<QWidget> m_owner;
    Describe m_describe;
    QPointer<Magnifier> m_magnifier; // made on first use
    QPointer<QWindow> m_window; // its window, whose events the picker takes
    std::unique_ptr<ScreenGrab> m_grab;
    QString m_prompt;
    // The button pressed, and the colour under the pointer then: the click
    // acts when the button comes up, so that no other program sees its
    // release.
    Qt::MouseButton m_pressed = Qt::NoButton;
    std::optional<TColor> m_pressedColor;
    std::vector<QMetaObject::Connection> m_screenWatch;
};

} // namespace huedora
