#pragma once

#include "core/channeltext.h"
#include "core/science/sliderspace.h"

#include <QObject>
#include <QPointer>
#include <QValidator>

#include <functional>
#include <optional>

class QAction;
class QFocusFrame;
class QKeyEvent;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace huedora {

class Desktop;

// Lets a slider's box take a typed value. Its validator lets in only what
// can still become a value, so nothing typed into it can raise an error;
// Enter, or leaving the box, moves the slider to the value as a user's move
// would, so the slider's own notification brings the boxes, the value strip
// and the preview along; Esc, or closing the window, puts back what the
// slider shows.
//
// The clipboard keys work as in a text field and then some, through the
// desktop's clipboard: Ctrl+C copies the selected text, or the whole scheme
// (copyScheme) when nothing is selected; Ctrl+X cuts the selected text;
// Ctrl+V types a text the box accepts where the selection is, and hands any
// other text to pasteText, as Edit > Paste Scheme does: the clipboard is
// read once.
//
// In a slider space other than RGB the box shows its channel in its unit
// ("39.5 %") and takes a number typed in it (setUnits): the same rules, the
// number entered going to the channel exactly as typed.
class ValueBox final : public QObject {
    Q_OBJECT

public:
    // Takes any other text the clipboard holds to pasteText.
    using PasteText = std::function<void(const QString &text)>;
    ValueBox(QLineEdit *box, QScrollBar *slider, ChannelBase base, Desktop &desktop,
        QAction *copyScheme, PasteText pasteText);

    // A channel's number in its unit: what the box shows, and what takes a
    // number entered (in the channel's units, TypedUnits).
    struct Units {
        SliderSpace space;
        int channel;
        char decimalPoint;
        std::function<QString()> shown;
        std::function<void(double units)> enter;
    };
    // The box in that channel's unit; nothing puts back the slider's hex or
    // decimal value.
    void setUnits(std::optional<Units> units);

    // The box's text for the slider's position: "0F" or "15".
    QString shownText() const;
    void apply();
    void revert();

    // Whether the box takes this text as typed in place of its selection.
    bool accepts(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool clipboardKey(const QKeyEvent *key);

    QPointer<QLineEdit> m_box;
    // The slider may go first when the window is destroyed.
    QPointer<QScrollBar> m_slider;
    ChannelBase m_base;
    Desktop &m_desktop;
    QPointer<QAction> m_copyScheme;
    PasteText m_pasteText;
    std::optional<Units> m_units;
    QValidator *m_channelValidator;
    int m_channelLength;
};

// What a box of a slider space's channel lets in: a text that reads as a
// number in the channel's range (TypedUnits), or can still become one.
class UnitValidator final : public QValidator {
    Q_OBJECT

public:
    UnitValidator(SliderSpace space, int channel, char decimalPoint, QObject *parent);
    State validate(QString &input, int &position) const override;

private:
    SliderSpace m_space;
    int m_channel;
    char m_decimalPoint;
};

// A frame around whichever of the given controls has the focus, for those
// the style draws no focus on (scroll bars, in the common styles).
class FocusMark final : public QObject {
    Q_OBJECT

public:
    FocusMark(const QList<QWidget *> &controls, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFocusFrame *m_frame;
};

// The validator's pattern for a box: whole values, as ChannelValue reads them.
QString ChannelBoxPattern(ChannelBase base);

} // namespace huedora
