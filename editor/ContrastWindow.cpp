#include "editor/ContrastWindow.h"

#include "core/science/rowtext.h"
#include "editor/SchemeModel.h"
#include "widgets/Guard.h"
#include "widgets/WidgetColors.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace huedora {

// A colour as a small framed square; repainted only when it changes.
class ContrastWindow::Swatch final : public QWidget {
public:
    explicit Swatch(QWidget *parent) : QWidget(parent) { setFixedSize(22, 22); }
    void setColor(TColor color, const QString &property)
    {
        if (color == m_shown)
            return;
        m_shown = color;
        m_name = property;
        // A screen reader hears what the balloon says.
        setAccessibleName(caption());
        update();
    }
    QString caption() const
    {
        return m_name + QStringLiteral(" #") + QString::fromStdString(ValueText(m_shown));
    }

protected:
    // The balloon names the colour; made when asked for, not on every change.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), caption(), this);
            return true;
        }
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(m_shown));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TColor m_shown = -1;
    QString m_name;
};

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString propName(SchemeProp prop)
{
    return latin1(PropName(prop));
}

QString levelName(TargetLevel level)
{
    return latin1(LevelName(level));
}

bool againstBackground(ContrastRow row)
{
    return RowReference(row) == SchemeProp::BGColor;
}

QString rowTitle(ContrastRow row)
{
    return propName(RowForeground(row)) +
        (againstBackground(row) ? QStringLiteral(" on ") : QStringLiteral(" against ")) +
        propName(RowReference(row));
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// The widest a row's sentence and levels can be, over ratios that pass and
// fail at either level, so that the window keeps one width.
int widestText(ContrastRow row, const QFontMetrics &metrics, bool levels)
{
    int widest = 0;
    RowCheck check {};
    check.row = row;
    for (const double ratio : {1.0, 3.5, 5.0, 8.88, 18.88, 21.0}) {
        // The texts read the row and its ratio alone.
        check.ratio = ratio;
        for (const TargetLevel level : {TargetLevel::LevelAA, TargetLevel::LevelAAA}) {
            if (!levels && !RowCounts(row, level, LinkMarking::ColorAlone))
                continue;
            const QString text = levels ? qs(RowLevels(check)) : qs(RowSentence(check, level));
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}

} // namespace

ContrastWindow::ContrastWindow(const SchemeModel &model, Vision vision, QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(model), m_vision(vision)
{
    setObjectName(QStringLiteral("ContrastWindow"));
    setWindowTitle(QStringLiteral("Contrast"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    int line = 0;
    addRows(grid, line);
    addLevelChoice(grid, line);
    m_note = addNote(grid, line, QStringLiteral("ContrastNote"));
    m_simulation = addNote(grid, line, QStringLiteral("SimulationNote"));
    connect(&m_model, &SchemeModel::changed, this, [this](SchemeModel::Parts parts) {
        if ((parts & SchemeModel::Colors) && isVisible())
            Guarded(this, [this] { refresh(); });
    });
    refresh();
    // One size whatever the rows say, and nothing to stretch: a fixed
    // frame like the main window's, which lets it be placed beside that one
    // before the desktop has framed it.
    adjustSize();
    setFixedSize(size());
}

// A row a line: the two swatches, the sentence and its Fix button, and
// under a row on the background its WCAG levels.
void ContrastWindow::addRows(QGridLayout *grid, int &line)
{
    for (const ContrastRow row : ContrastRows) {
        const int r = int(row);
        Row &widgets = m_rows[std::size_t(r)];
        widgets.foreground = new Swatch(this);
        widgets.other = new Swatch(this);
        widgets.sentence = new QLabel(this);
        widgets.sentence->setObjectName(QStringLiteral("Sentence%1").arg(r));
        // Room for the row's widest sentence, so that the window keeps one
        // width and the Fix buttons stay where they are.
        widgets.sentence->setMinimumWidth(widestText(row, widgets.sentence->fontMetrics(), false));
        widgets.fix = new QPushButton(QStringLiteral("Fix"), this);
        widgets.fix->setObjectName(QStringLiteral("Fix%1").arg(r));
        widgets.fix->setAccessibleName(QStringLiteral("Fix ") + rowTitle(row));
        widgets.fix->setToolTip(QStringLiteral("Change %1 to the nearest colour that passes.")
                                    .arg(propName(RowForeground(row))));
        // A passing row keeps the button's place, so nothing jumps.
        QSizePolicy keep = widgets.fix->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        widgets.fix->setSizePolicy(keep);
        ConnectGuarded(widgets.fix, &QPushButton::clicked, this, [this, row] { fix(row); });
        grid->addWidget(widgets.foreground, line, 0);
        grid->addWidget(widgets.other, line, 1);
        grid->addWidget(widgets.sentence, line, 2);
        grid->addWidget(widgets.fix, line, 3);
        ++line;
        if (againstBackground(row)) {
            widgets.levels = new QLabel(this);
            widgets.levels->setObjectName(QStringLiteral("Levels%1").arg(r));
            widgets.levels->setMinimumWidth(widestText(row, widgets.levels->fontMetrics(), true));
            grid->addWidget(widgets.levels, line, 2);
            ++line;
        }
    }
}

// The target the fixes aim at, and Fix all with its offer to move the
// background too; the link rows keep 3:1 against the text.
void ContrastWindow::addLevelChoice(QGridLayout *grid, int &line)
{
    auto *choice = new QHBoxLayout;
    // One letter for the pair: the arrow keys move between them.
    auto *target = new QLabel(QStringLiteral("Fix &to:"), this);
    m_levelAA = new QRadioButton(levelName(TargetLevel::LevelAA), this);
    m_levelAA->setObjectName(QStringLiteral("LevelAA"));
    m_levelAA->setAccessibleName(QStringLiteral("Fix to ") + levelName(TargetLevel::LevelAA));
    m_levelAA->setChecked(true);
    m_levelAAA = new QRadioButton(levelName(TargetLevel::LevelAAA), this);
    m_levelAAA->setObjectName(QStringLiteral("LevelAAA"));
    m_levelAAA->setAccessibleName(QStringLiteral("Fix to ") + levelName(TargetLevel::LevelAAA));
    m_fixAllButton = new QPushButton(QStringLiteral("Fix A&ll"), this);
    m_fixAllButton->setObjectName(QStringLiteral("FixAll"));
    m_fixAllButton->setToolTip(
        QStringLiteral("Change the scheme to the nearest one in which all five rows pass."));
    m_offerButton = new QPushButton(QStringLiteral("Move the &Background Too"), this);
    m_offerButton->setObjectName(QStringLiteral("ApplyOffer"));
    m_offerButton->setToolTip(
        QStringLiteral("Apply the nearest passing scheme, with the background changed too."));
    QSizePolicy keep = m_offerButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_offerButton->setSizePolicy(keep);
    m_offerButton->hide();
    target->setBuddy(m_levelAA);
    choice->addWidget(target);
    choice->addWidget(m_levelAA);
    choice->addWidget(m_levelAAA);
    choice->addStretch();
    choice->addWidget(m_offerButton);
    choice->addWidget(m_fixAllButton);
    grid->addLayout(choice, line++, 0, 1, 4);
    for (QRadioButton *button : {m_levelAA, m_levelAAA}) {
        ConnectGuarded(button, &QRadioButton::toggled, this, [this] {
            if (level() != m_shownLevel)
                refresh();
        });
    }
    ConnectGuarded(m_fixAllButton, &QPushButton::clicked, this, &ContrastWindow::fixAll);
    ConnectGuarded(m_offerButton, &QPushButton::clicked, this, &ContrastWindow::applyOffer);
}

// A line of notes under the rows, with room for the longest, so the window
// need not grow for it.
QLabel *ContrastWindow::addNote(QGridLayout *grid, int &line, const QString &name)
{
    auto *note = new QLabel(this);
    note->setObjectName(name);
    note->setWordWrap(true);
    note->setMinimumHeight(4 * note->fontMetrics().lineSpacing());
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(note, line++, 0, 1, 4);
    return note;
}

TargetLevel ContrastWindow::level() const
{
    return m_levelAAA->isChecked() ? TargetLevel::LevelAAA : TargetLevel::LevelAA;
}

void ContrastWindow::refresh()
{
    m_note->clear();
    m_offer.reset();
    m_offerButton->hide();
    const bool newLevel = level() != m_shownLevel;
    m_shownLevel = level();
    for (const RowCheck &check : CheckScheme(m_model.colors())) {
        Row &widgets = m_rows[std::size_t(check.row)];
        // A drag changes one colour: rows without it stay as they are.
        if (!newLevel && widgets.shown == std::pair(check.foreground, check.other))
            continue;
        widgets.shown = {check.foreground, check.other};
        widgets.foreground->setColor(check.foreground, propName(RowForeground(check.row)));
        widgets.other->setColor(check.other, propName(RowReference(check.row)));
        widgets.sentence->setText(qs(RowSentence(check, m_shownLevel)));
        if (widgets.levels)
            widgets.levels->setText(qs(RowLevels(check)));
        widgets.fix->setVisible(RowCounts(check.row, m_shownLevel, LinkMarking::ColorAlone) &&
            check.ratio < RowTarget(check.row, m_shownLevel));
    }
    showSimulation();
}

// For the chosen simulation, whether links are still told from text.
void ContrastWindow::showSimulation()
{
    if (m_vision == Vision::Normal) {
        m_simulation->setText(
            QStringLiteral("Options > Simulate shows how readers with colour blindness tell "
                           "links from text."));
        return;
    }
    const SchemeColors scheme = m_model.colors();
    m_simulation->setText(
        qs(SimulatedRowSentence(ContrastRow::LinkAgainstText, scheme, m_vision, m_shownLevel)) +
        QLatin1Char('\n') +
        qs(SimulatedRowSentence(ContrastRow::VLinkAgainstText, scheme, m_vision, m_shownLevel)));
}

void ContrastWindow::fix(ContrastRow row)
{
    const SchemeColors scheme = m_model.colors();
    const RowFix fixed = FixOneRow(row, scheme, level());
    if (!fixed.color) {
        m_note->setText(qs(RowFixSentence(fixed, row, level())));
        return;
    }
    SchemeColors changed = scheme;
    changed[std::size_t(RowForeground(row))] = *fixed.color;
    Q_EMIT schemeChosen(changed, QStringLiteral("Fix ") + qs(RowName(row)), true);
}

void ContrastWindow::fixAll()
{
    const FixAllAnswer answer = FixAll(m_model.colors(), level());
    if (answer.outcome == FixAllOutcome::Fixed)
        Q_EMIT schemeChosen(answer.fix->colors, QStringLiteral("Fix All"), false);
    else
        refresh();
    m_note->setText(qs(FixAllSentence(answer, level())));
    if (answer.outcome == FixAllOutcome::BackgroundMoves) {
        m_offer = answer.fix->colors;
        m_offerButton->show();
    }
}

void ContrastWindow::applyOffer()
{
    if (!m_offer)
        return;
    const SchemeColors scheme = *m_offer;
    Q_EMIT schemeChosen(scheme, QStringLiteral("Fix All"), false);
    m_note->setText(qs(OfferAppliedSentence(m_shownLevel)));
}

void ContrastWindow::setVision(Vision vision)
{
    m_vision = vision;
    showSimulation();
}

void ContrastWindow::showEvent(QShowEvent *event)
{
    Guarded(this, [this] { refresh(); });
    QWidget::showEvent(event);
}

} // namespace huedora
