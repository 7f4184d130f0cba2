/*
 * Adds a submenu of simulations to the Options menu and switches the window to the one picked. The
 * items are built from one table of texts; a triggered item calls setVision, which stores the
 * choice, moves the check mark, retitles the window, redraws the preview and passes the choice on
 * to the contrast window if there is one. setUpSimulate must run before setVision, which finds the
 * menu by the object name given there.
 */
#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "editor/contrast/ContrastWindow.h"
#include "widgets/Guard.h"

#include <QActionGroup>

namespace huedora {

namespace {

// Each simulation as its menu item and the window's title name it.
struct VisionText {
    Vision vision;
    const char *item;
    const char *title;
};
// setVision indexes this table by the enum's value, so the rows must stand in the order of Vision
// with none left out. A null title leaves the window its plain name.
constexpr VisionText visionTexts[] = {
    {Vision::Normal, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Normal Vision"), nullptr},
    {Vision::Protanopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Protanopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Protanopia")},
    {Vision::Deuteranopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Deuteranopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Deuteranopia")},
    {Vision::Tritanopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "T&ritanopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Tritanopia")},
    {Vision::Achromatopsia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Achromatopsia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Achromatopsia")},
};

// The item's object name, from the simulation's English name.
QString itemName(Vision vision)
{
    return QStringLiteral("Simulate") +
        QString::fromLatin1(VisionName(vision).data(), qsizetype(VisionName(vision).size()))
            .remove(QLatin1Char(' '));
}

} // namespace

void TColor_Scan::setUpSimulate()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(tr("Si&mulate"));
    menu->setObjectName(QStringLiteral("SimulateMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("SimulateMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (const VisionText &text : visionTexts) {
        const Vision vision = text.vision;
        QAction *item = menu->addAction(tr(text.item));
        item->setObjectName(itemName(vision));
        item->setCheckable(true);
        item->setChecked(vision == m_vision);
        group->addAction(item);
        ConnectGuarded(item, &QAction::triggered, this, [this, vision] { setVision(vision); });
    }
}

void TColor_Scan::setVision(Vision vision)
{
    m_vision = vision;
    // Keeps the check mark right for a call that did not come from the menu. setChecked emits
    // toggled, not triggered, so it does not lead back here.
    for (QAction *item : findChild<QMenu *>(QStringLiteral("SimulateMnu"))->actions())
        item->setChecked(item->objectName() == itemName(vision));
    const char *title = visionTexts[std::size_t(vision)].title;
    //: The window's title while a simulation is on: the program, the simulation.
    setWindowTitle(title ? tr("Huedora - %1").arg(tr(title)) : QStringLiteral("Huedora"));
    showPreview();
    if (m_contrastWindow)
        m_contrastWindow->setVision(vision);
}

} // namespace huedora
