#include "Help_frm.h"

#include "LegacyFonts.h"
#include "WidgetColors.h"

#include <QTabBar>

THelpForm::THelpForm(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint)
{
    setupUi(this);
    setFixedSize(405, 238);
    setFont(SansFont(11, true));
    TabbedNotebook->tabBar()->setFont(SansFont(11));
    // All five tabs in view at this width, whatever the desktop's font: the
    // tab bar has no second row to wrap into.
    TabbedNotebook->setUsesScrollButtons(false);
    TabbedNotebook->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    CentreOnScreen(this);
}
