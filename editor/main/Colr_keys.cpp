#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "editor/boxes/KeyEntry.h"

namespace huedora {

// The keyboard's way in: the sliders take the focus and their keys (the form
// gives them focus, page step and tab order), the boxes take typed values,
// and the focused slider is framed.
void TColor_Scan::setUpKeyboard()
{
    const struct {
        QScrollBar *slider;
        QLineEdit *hexBox;
        QLineEdit *decBox;
    } rows[] = {{m_ui->ScrollRed, m_ui->EditRedHex, m_ui->EditRedDec},
        {m_ui->ScrollGreen, m_ui->EditGreenHex, m_ui->EditGreenDec},
        {m_ui->ScrollBlue, m_ui->EditBlueHex, m_ui->EditBlueDec}};
    // A box's Ctrl+C without a selection and its Ctrl+V of a text it does
    // not take are the scheme's, as from the Edit menu.
    for (const auto &row : rows) {
        new ValueBox(row.hexBox, row.slider, ChannelBase::Hex, *m_desktop, m_ui->CopyScheme1,
            m_ui->PasteScheme1);
        new ValueBox(row.decBox, row.slider, ChannelBase::Dec, *m_desktop, m_ui->CopyScheme1,
            m_ui->PasteScheme1);
    }
    // The Property group is one tab stop, at the checked button, as Qt makes
    // it once a button of the group has had the focus.
    for (QRadioButton *radio : {m_ui->RBBGColor, m_ui->RBText, m_ui->RBLink, m_ui->RBVlink}) {
        if (!radio->isChecked())
            radio->setFocusPolicy(Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
    }
    new FocusMark({m_ui->ScrollRed, m_ui->ScrollGreen, m_ui->ScrollBlue}, m_ui->ClientArea);
}

} // namespace huedora
