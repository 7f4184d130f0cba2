/*
 * Builds the menu that chooses how the preview simulates colour vision, and applies the choice. A
 * triggered item leads to setVision, which keeps the choice in m_vision and brings the marks, the
 * title, the preview and an existing contrast window into line with it. The scheme itself is left
 * alone, so no undo step is recorded.
 */
#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "editor/ContrastWindow.h"
#include "widgets/Guard.h"

#include <QActionGroup>

namespace huedora {

void TColor_Scan::setUpSimulate()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(QStringLiteral("Si&mulate"));
    menu->setObjectName(QStringLiteral("SimulateMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("SimulateMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::pair<Vision, const char *> items[] = {{Vision::Normal, "&Normal Vision"},
        {Vision::Protanopia, "&Protanopia"}, {Vision::Deuteranopia, "&Deuteranopia"},
        {Vision::Tritanopia, "T&ritanopia"}, {Vision::Achromatopsia, "&Achromatopsia"}};
    for (const auto &[vision, text] : items) {
        QAction *item = menu->addAction(QString::fromLatin1(text));
        item->setObjectName(QStringLiteral("Simulate") +
            QString::fromLatin1(VisionName(vision).data(), qsizetype(VisionName(vision).size()))
                .remove(QLatin1Char(' ')));
        item->setCheckable(true);
        item->setChecked(vision == m_vision);
        group->addAction(item);
        // The capture copies the value, because the binding refers to the local array, which is
        // gone by the time an item is triggered.
        ConnectGuarded(
            item, &QAction::triggered, this, [this, vision = vision] { setVision(vision); });
    }
}

void TColor_Scan::setVision(Vision vision)
{
    m_vision = vision;
    // The menu is found by its object name, so setUpSimulate must have run. Item names are rebuilt
    // here the same way, spaces removed; if the two forms differed, no item would be marked.
    for (QAction *item : findChild<QMenu *>(QStringLiteral("SimulateMnu"))->actions())
        item->setChecked(item->objectName() ==
            QStringLiteral("Simulate") +
                QString::fromLatin1(VisionName(vision).data(), qsizetype(VisionName(vision).size()))
                    .remove(QLatin1Char(' ')));
    setWindowTitle(vision == Vision::Normal ? QStringLiteral("Huedora")
                                            : QStringLiteral("Huedora - ") +
                QString::fromLatin1(
                    VisionName(vision).data(), qsizetype(VisionName(vision).size())));
    showPreview();
    if (m_contrastWindow)
        m_contrastWindow->setVision(vision);
}

} // namespace huedora
