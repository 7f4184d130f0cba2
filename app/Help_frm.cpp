#include "app/Help_frm.h"

#include "ui_Help_frm.h"
#include "widgets/FormScale.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/WidgetColors.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabBar>

namespace huedora {

THelpForm::THelpForm(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::THelpForm>())
{
    m_ui->setupUi(this);
    // The introduction names the application's version where its text has %1.
    QPlainTextEdit *intro = m_ui->MemoIntro;
    intro->setPlainText(intro->toPlainText().arg(QCoreApplication::applicationVersion()));
    setFixedSize(405, 238);
    setFont(SansFont(11, true));
    m_ui->TabbedNotebook->tabBar()->setFont(SansFont(11));
    // All five tabs in view at this width, whatever the desktop's font: the
    // tab bar has no second row to wrap into.
    m_ui->TabbedNotebook->setUsesScrollButtons(false);
    const double scale = DesignScale();
    m_tabSheet = QStringLiteral("QTabBar::tab { padding: %1px %2px; }")
                     .arg(Scaled(3, scale))
                     .arg(Scaled(5, scale));
    m_ui->TabbedNotebook->tabBar()->setStyleSheet(m_tabSheet);
    ScaleForm(this, scale);
    CentreOnScreen(this);
    nameForScreenReaders();
}

// The notebook, and each page's text by its tab's title ("Cut && Paste"
// reads "Cut & Paste").
void THelpForm::nameForScreenReaders()
{
    QTabWidget *tabs = m_ui->TabbedNotebook;
    tabs->setAccessibleName(tr("Help pages"));
    for (int i = 0; i < tabs->count(); ++i) {
        QStringList parts = tabs->tabText(i).split(QStringLiteral("&&"));
        for (QString &part : parts)
            part.remove('&');
        const QString title = parts.join('&');
        for (QPlainTextEdit *memo : tabs->widget(i)->findChildren<QPlainTextEdit *>())
            memo->setAccessibleName(title);
    }
}

THelpForm::~THelpForm() = default;

void THelpForm::changeEvent(QEvent *event)
{
    // A styled tab bar keeps the palette it was styled with: style it anew
    // in the desktop's new palette.
    if (event->type() == QEvent::PaletteChange) {
        QTabBar *tabs = m_ui->TabbedNotebook->tabBar();
        tabs->setStyleSheet(QString());
        tabs->setStyleSheet(m_tabSheet);
    }
    QDialog::changeEvent(event);
}

} // namespace huedora
