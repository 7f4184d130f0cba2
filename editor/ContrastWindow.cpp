#include "editor/ContrastWindow.h"

#include "core/science/rowtext.h"
#include "editor/Colr_frm.h"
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
        if (color == shown)
            return;
        shown = color;
        name = property;
        // A screen reader hears what the balloon says.
        setAccessibleName(caption());
        update();
    }
    QString caption() const
    {
        return name + QStringLiteral(" #") + QString::fromStdString(ValueText(shown));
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
        painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(shown));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TColor shown = -1;
    QString name;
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
            const QString text = levels ? qs(RowLevels(check)) : qs(RowSentence(check, level));
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}

} // namespace

ContrastWindow::ContrastWindow(TColor_Scan *editorWindow)
    : QWidget(editorWindow, Qt::Window), editor(editorWindow)
{
    setObjectName(QStringLiteral("ContrastWindow"));
    setWindowTitle(QStringLiteral("Contrast"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    int line = 0;
    for (const ContrastRow row : ContrastRows) {
        const int r = int(row);
        Row &widgets = rows[std::size_t(r)];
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

    // The target the fixes aim at; the link rows keep 3:1 against the text.
    auto *choice = new QHBoxLayout;
    // One letter for the pair: the arrow keys move between them.
    auto *target = new QLabel(QStringLiteral("Fix &to:"), this);
    levelAA = new QRadioButton(levelName(TargetLevel::LevelAA), this);
    levelAA->setObjectName(QStringLiteral("LevelAA"));
    levelAA->setAccessibleName(QStringLiteral("Fix to ") + levelName(TargetLevel::LevelAA));
    levelAA->setChecked(true);
    levelAAA = new QRadioButton(levelName(TargetLevel::LevelAAA), this);
    levelAAA->setObjectName(QStringLiteral("LevelAAA"));
    levelAAA->setAccessibleName(QStringLiteral("Fix to ") + levelName(TargetLevel::LevelAAA));
    fixAllButton = new QPushButton(QStringLiteral("Fix A&ll"), this);
    fixAllButton->setObjectName(QStringLiteral("FixAll"));
    fixAllButton->setToolTip(
        QStringLiteral("Change the scheme to the nearest one in which all five rows pass."));
    offerButton = new QPushButton(QStringLiteral("Move the &Background Too"), this);
    offerButton->setObjectName(QStringLiteral("ApplyOffer"));
    offerButton->setToolTip(
        QStringLiteral("Apply the nearest passing scheme, with the background changed too."));
    QSizePolicy keep = offerButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    offerButton->setSizePolicy(keep);
    offerButton->hide();
    target->setBuddy(levelAA);
    choice->addWidget(target);
    choice->addWidget(levelAA);
    choice->addWidget(levelAAA);
    choice->addStretch();
    choice->addWidget(offerButton);
    choice->addWidget(fixAllButton);
    grid->addLayout(choice, line++, 0, 1, 4);
    for (QRadioButton *button : {levelAA, levelAAA}) {
        ConnectGuarded(button, &QRadioButton::toggled, this, [this] {
            if (level() != shownLevel)
                refresh();
        });
    }
    ConnectGuarded(fixAllButton, &QPushButton::clicked, this, &ContrastWindow::fixAll);
    ConnectGuarded(offerButton, &QPushButton::clicked, this, &ContrastWindow::applyOffer);

    note = new QLabel(this);
    note->setObjectName(QStringLiteral("ContrastNote"));
    note->setWordWrap(true);
    // Room for the longest note, so the window need not grow for it.
    note->setMinimumHeight(4 * note->fontMetrics().lineSpacing());
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(note, line++, 0, 1, 4);
    simulation = new QLabel(this);
    simulation->setObjectName(QStringLiteral("SimulationNote"));
    simulation->setWordWrap(true);
    simulation->setMinimumHeight(4 * simulation->fontMetrics().lineSpacing());
    simulation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(simulation, line++, 0, 1, 4);
    ConnectGuarded(editor, &TColor_Scan::schemeChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // A Fix all's answer stays while the simulation changes.
    ConnectGuarded(editor, &TColor_Scan::visionChanged, this, &ContrastWindow::showSimulation);
    refresh();
    // One size whatever the rows say, and nothing to stretch: a fixed
    // frame like the main window's, which lets it be placed beside that one
    // before the desktop has framed it.
    adjustSize();
    setFixedSize(size());
}

TargetLevel ContrastWindow::level() const
{
    return levelAAA->isChecked() ? TargetLevel::LevelAAA : TargetLevel::LevelAA;
}

void ContrastWindow::refresh()
{
    note->clear();
    offer.reset();
    offerButton->hide();
    const bool newLevel = level() != shownLevel;
    shownLevel = level();
    for (const RowCheck &check : CheckScheme(editor->schemeColors())) {
        Row &widgets = rows[std::size_t(check.row)];
        // A drag changes one colour: rows without it stay as they are.
        if (!newLevel && widgets.shown == std::pair(check.foreground, check.other))
            continue;
        widgets.shown = {check.foreground, check.other};
        widgets.foreground->setColor(check.foreground, propName(RowForeground(check.row)));
        widgets.other->setColor(check.other, propName(RowReference(check.row)));
        widgets.sentence->setText(qs(RowSentence(check, shownLevel)));
        if (widgets.levels)
            widgets.levels->setText(qs(RowLevels(check)));
        widgets.fix->setVisible(check.ratio < RowTarget(check.row, shownLevel));
    }
    showSimulation();
}

// For the chosen simulation, whether links are still told from text.
void ContrastWindow::showSimulation()
{
    const Vision vision = editor->vision();
    if (vision == Vision::Normal) {
        simulation->setText(
            QStringLiteral("Options > Simulate shows how readers with colour blindness tell "
                           "links from text."));
        return;
    }
    const SchemeColors scheme = editor->schemeColors();
    simulation->setText(
        qs(SimulatedRowSentence(ContrastRow::LinkAgainstText, scheme, vision, shownLevel)) +
        QLatin1Char('\n') +
        qs(SimulatedRowSentence(ContrastRow::VLinkAgainstText, scheme, vision, shownLevel)));
}

void ContrastWindow::fix(ContrastRow row)
{
    const SchemeColors scheme = editor->schemeColors();
    const RowFix fixed = FixOneRow(row, scheme, level());
    if (!fixed.color) {
        note->setText(qs(RowFixSentence(fixed, row, level())));
        return;
    }
    SchemeColors changed = scheme;
    changed[std::size_t(RowForeground(row))] = *fixed.color;
    editor->applyScheme(changed, QStringLiteral("Fix ") + qs(RowName(row)), true);
}

void ContrastWindow::fixAll()
{
    const FixAllAnswer answer = FixAll(editor->schemeColors(), level());
    if (answer.outcome == FixAllOutcome::Fixed)
        editor->applyScheme(answer.fix->colors, QStringLiteral("Fix All"));
    else
        refresh();
    note->setText(qs(FixAllSentence(answer, level())));
    if (answer.outcome == FixAllOutcome::BackgroundMoves) {
        offer = answer.fix->colors;
        offerButton->show();
    }
}

void ContrastWindow::applyOffer()
{
    if (!offer)
        return;
    const SchemeColors scheme = *offer;
    editor->applyScheme(scheme, QStringLiteral("Fix All"));
    note->setText(qs(OfferAppliedSentence(shownLevel)));
}

void ContrastWindow::showEvent(QShowEvent *event)
{
    Guarded(this, [this] { refresh(); });
    QWidget::showEvent(event);
}

} // namespace huedora
