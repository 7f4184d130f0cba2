#include "app/Help_frm.h"

#include "ui_Help_frm.h"
#include "widgets/FormScale.h"
#include "widgets/LegacyFonts.h"
#include "widgets/Placement.h"
#include "widgets/WidgetColors.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>

#include <algorithm>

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
    m_ui->TabbedNotebook->setUsesScrollButtons(false);
    const double scale = DesignScale();
    m_tabSheet = QStringLiteral("QTabBar::tab { padding: %1px %2px; }")
                     .arg(Scaled(3, scale))
                     .arg(Scaled(5, scale));
    m_ui->TabbedNotebook->tabBar()->setStyleSheet(m_tabSheet);
    ScaleForm(this, scale);
    // The tab bar has no second row to wrap into and shows no scroll
    // buttons: the window is as wide as all five tabs need, whole, in the
    // language and at the font it has.
    QTabBar *bar = m_ui->TabbedNotebook->tabBar();
    bar->setElideMode(Qt::ElideNone);
    bar->ensurePolished();
    const int frame = m_ui->TabbedNotebook->style()->pixelMetric(
        QStyle::PM_DefaultFrameWidth, nullptr, m_ui->TabbedNotebook);
    int wide = std::max(width(), bar->sizeHint().width() + 2 * frame);
    // A screen too narrow for them all (a large font on a small screen):
    // the window as wide as the screen, and the tabs scroll to the one
    // chosen.
    if (const QScreen *shown = screen(); shown && wide > shown->availableGeometry().width()) {
        wide = std::max(width(), shown->availableGeometry().width());
        m_ui->TabbedNotebook->setUsesScrollButtons(true);
    }
    setFixedSize(wide, height());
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

void THelpForm::showTopic(Topic topic)
{
    if (topic == Topic::Introduction) {
        m_ui->TabbedNotebook->setCurrentWidget(m_ui->TabIntro);
        return;
    }
    // The contrast window's section of the main form's page: its fifth
    // heading, an unindented line after a blank one in every language.
    m_ui->TabbedNotebook->setCurrentWidget(m_ui->TabMain);
    QPlainTextEdit *memo = m_ui->MemoMain;
    constexpr int contrastSection = 4;
    int heading = -1;
    QTextBlock block = memo->document()->firstBlock();
    for (bool afterBlank = true; block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (afterBlank && !line.isEmpty() && !line.front().isSpace() &&
            ++heading == contrastSection)
            break;
        afterBlank = line.isEmpty();
    }
    if (!block.isValid())
        return;
    // From the end up to the heading, so that it comes to the top.
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    memo->setTextCursor(QTextCursor(block));
    memo->ensureCursorVisible();
}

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
