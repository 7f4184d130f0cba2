#pragma once

#include "core/color.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace huedora {

// A colour typed in: one line that takes what a one-colour paste takes,
// and shows as you type the colour it gives (a swatch and its six hex
// digits) or that it cannot read it. OK (Enter) is there only for a colour.
class EnterColorBox final : public QDialog {
    Q_OBJECT

public:
    explicit EnterColorBox(QWidget *parent);

    // Starts on a text, all of it selected; a colour with alpha shows over
    // under.
    void start(const QString &text, TColor under);
    // What the text gives; nothing for a text that is not a colour.
    std::optional<TColor> color() const { return m_color; }

private:
    void read();

    QLineEdit *m_edit;
    QLabel *m_swatch;
    QLabel *m_value;
    QDialogButtonBox *m_buttons;
    TColor m_under = 0xFFFFFF;
    std::optional<TColor> m_color;
};

} // namespace huedora
