#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/FormScale.h"
#include "widgets/LegacyFonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <string_view>

namespace huedora {

namespace {

// The width the widest six-digit value of this font needs, its ink and a
// pixel to spare: six of the widest digit, by advance or by ink.
int widestValue(const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const char digit : std::string_view("0123456789ABCDEF")) {
        const QString six(6, QLatin1Char(digit));
        widest = std::max({widest, 6 * metrics.horizontalAdvance(QLatin1Char(digit)),
            metrics.boundingRect(six).right() + 1});
    }
    return widest + 1;
}

} // namespace

// The value strip's labels show six-digit values: each is made as wide as
// the widest such value at its font, within the room before the next title
// (or the strip's end), and the four share one font, shrunk a pixel at a
// time where the room is too small. Sized from the font's metrics, not from
// the value shown, so that every value fits at every font and scale.
void TColor_Scan::fitValueStrip()
{
    const std::pair<QLabel *, const QLabel *> strip[] = {{m_ui->LblBGSum, m_ui->TextLbl},
        {m_ui->LblTextSum, m_ui->LinkLbl}, {m_ui->LblLinkSum, m_ui->VLinkLbl},
        {m_ui->LblVlinkSum, nullptr}};
    const int gap = Scaled(2, DesignScale());
    const int end = m_ui->PanelDigit->contentsRect().right() + 1;
    int room = m_ui->PanelDigit->width();
    for (const auto &[value, next] : strip)
        room = std::min(room, (next ? next->x() : end) - gap - value->x());
    QFont font = m_ui->LblBGSum->font();
    while (font.pixelSize() > 7 && widestValue(font) > room)
        font.setPixelSize(font.pixelSize() - 1);
    const int width = std::min(room, widestValue(font));
    for (const auto &[value, next] : strip) {
        value->setFont(font);
        value->resize(width, std::max(value->height(), QFontMetrics(font).height()));
    }
    // The strip reads as one line: titles and values in one size.
    ShareSmallestSize({m_ui->BGLbl, m_ui->LblBGSum, m_ui->TextLbl, m_ui->LblTextSum, m_ui->LinkLbl,
        m_ui->LblLinkSum, m_ui->VLinkLbl, m_ui->LblVlinkSum});
}

} // namespace huedora
