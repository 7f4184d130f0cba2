#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/Guard.h"

#include <QActionGroup>

namespace huedora {

namespace {

// The settings value of each choice.
QString settingText(PreferredScheme scheme)
{
    return scheme == PreferredScheme::Dark ? QStringLiteral("Dark") : QStringLiteral("Light");
}

QString itemName(PreferredScheme scheme)
{
    return QStringLiteral("ReadAs") + settingText(scheme);
}

} // namespace

// Options > Read Pages As: the colour scheme a pasted page is read in, as a
// browser whose reader prefers it shows the page.
void TColor_Scan::setUpRead()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(tr("Read Pages &As"));
    menu->setObjectName(QStringLiteral("ReadAsMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("ReadAsMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::pair<PreferredScheme, QString> items[] = {
        {PreferredScheme::Light, tr("&Light")}, {PreferredScheme::Dark, tr("&Dark")}};
    for (const auto &[scheme, text] : items) {
        QAction *item = menu->addAction(text);
        item->setObjectName(itemName(scheme));
        item->setCheckable(true);
        item->setChecked(scheme == m_readAs);
        group->addAction(item);
        ConnectGuarded(
            item, &QAction::triggered, this, [this, scheme = scheme] { setReadAs(scheme); });
    }
}

void TColor_Scan::setReadAs(PreferredScheme scheme)
{
    m_readAs = scheme;
    for (QAction *item : findChild<QMenu *>(QStringLiteral("ReadAsMnu"))->actions())
        item->setChecked(item->objectName() == itemName(scheme));
}

void TColor_Scan::loadReadAs(const QString &setting)
{
    // Only a file that holds the key keeps it (a line end is what no value
    // can hold: the key is missing); anything but "Dark" is Light.
    m_readAsSaved = setting != ReadAsMissing;
    setReadAs(setting.compare(settingText(PreferredScheme::Dark), Qt::CaseInsensitive) == 0
            ? PreferredScheme::Dark
            : PreferredScheme::Light);
}

std::optional<QString> TColor_Scan::readAsToSave() const
{
    // Written once Dark is chosen, so that the files of everyone who never
    // chooses it stay as they were.
    if (!m_readAsSaved && m_readAs == PreferredScheme::Light)
        return std::nullopt;
    return settingText(m_readAs);
}

} // namespace huedora
