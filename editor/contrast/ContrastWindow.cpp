#include "editor/contrast/ContrastWindow.h"

#include "core/science/rowtext.h"
#include "editor/options/OptionsModel.h"
#include "editor/scheme/SchemeModel.h"
#include "widgets/AccessibleParts.h"
#include "widgets/Guard.h"
#include "widgets/WidgetColors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

namespace huedora {

// A colour as a small framed square, as high as a line of text; repainted
// only when it changes.
class ContrastWindow::Swatch final : public QWidget {
public:
    explicit Swatch(QWidget *parent) : QWidget(parent)
    {
        const int side = fontMetrics().height() + 6;
        setFixedSize(side, side);
    }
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

// A row's wrapped text, which changes on every key that moves a colour. Its
// sizes and its paint come from a text layout made once for each text at its
// width, so that a new ratio shapes only its own text, once; the rows are
// laid out again without shaping any other. What a new text changes is
// repainted, the rest of its lines are not (a ratio is a few glyphs of a
// long sentence). It paints its own background: what lies under it need not
// be painted again.
class ContrastWindow::RowText final : public QLabel {
public:
    RowText(QWidget *parent, const QString &name) : QLabel(parent)
    {
        setObjectName(name);
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAutoFillBackground(true);
    }

    void showText(const QString &text)
    {
        if (text == this->text())
            return;
        const int width = textArea().width();
        const bool shown = isVisible() && m_shown->text == this->text() && m_shown->width == width;
        // A label repaints all of itself for a new text: where what it shows
        // is laid out already, only what changed is.
        setAttribute(Qt::WA_UpdatesDisabled, shown);
        setText(text);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        if (!shown)
            return;
        std::swap(m_previous, m_shown);
        layOut(*m_shown, width);
        update(changes(*m_previous, *m_shown).translated(textArea().topLeft()));
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        if (text().isEmpty())
            return 0;
        const QMargins around = frame();
        const int inside = width - around.left() - around.right();
        Laid &laid = inside == m_shown->width || m_shown->width < 0 ? *m_shown : *m_sizing;
        return layOut(laid, inside).height + around.top() + around.bottom();
    }
    // As narrow as a long word, one line high: the layout gives it the
    // height its width needs.
    QSize minimumSizeHint() const override
    {
        return {fontMetrics().averageCharWidth() * 12, fontMetrics().height()};
    }
    // Once laid out, as large as it is: the rows' layout then asks for the
    // height of the width it has, which is laid out already.
    QSize sizeHint() const override
    {
        const int width = this->width() > 0 ? this->width() : fontMetrics().averageCharWidth() * 36;
        return {width, heightForWidth(width)};
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = textArea();
        // Only the lines the paint reaches.
        layOut(*m_shown, area.width())
            .layout.draw(
                &painter, area.topLeft(), {}, QRectF(event->rect().translated(-area.topLeft())));
    }

private:
    // The text laid out at a width: for this text, when it is the text.
    struct Laid {
        QTextLayout layout;
        QString text;
        int width = -1;
        int height = 0;
    };

    // What lies between the edges and the text.
    QMargins frame() const
    {
        return contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    }
    QRect textArea() const { return rect().marginsRemoved(frame()); }

    const Laid &layOut(Laid &laid, int width) const
    {
        if (laid.text == text() && laid.width == width)
            return laid;
        laid.text = text();
        QString shown = laid.text;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        laid.layout.setText(shown);
        laid.layout.setFont(font());
        // Without it every paint would shape the whole text again.
        laid.layout.setCacheEnabled(true);
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laid.layout.setTextOption(option);
        laid.layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = laid.layout.createLine(); line.isValid();
             line = laid.layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += fontMetrics().lineSpacing();
        }
        laid.layout.endLayout();
        laid.width = width;
        laid.height = int(std::ceil(y));
        return laid;
    }

    // Where two layouts of one width differ: the lines whose texts differ,
    // as far as the longer of the two reaches.
    QRegion changes(const Laid &before, const Laid &after) const
    {
        const QTextLayout &a = before.layout;
        const QTextLayout &b = after.layout;
        if (a.lineCount() != b.lineCount())
            return QRegion(QRect(0, 0, after.width, std::max(before.height, after.height)));
        // Glyphs reach a little past their advances.
        const int spill = fontMetrics().averageCharWidth();
        const QString textA = a.text();
        const QString textB = b.text();
        QRegion changed;
        for (int i = 0; i < a.lineCount(); ++i) {
            const QTextLine la = a.lineAt(i);
            const QTextLine lb = b.lineAt(i);
            if (QStringView(textA).mid(la.textStart(), la.textLength()) ==
                QStringView(textB).mid(lb.textStart(), lb.textLength()))
                continue;
            const qreal to = std::max(la.naturalTextWidth(), lb.naturalTextWidth());
            changed +=
                QRect(0, int(la.y()), int(std::ceil(to)) + spill, int(std::ceil(la.height())));
        }
        return changed;
    }

    // At the label's width; the text before, while the changes are found; at
    // another width the rows' layout asks about.
    std::unique_ptr<Laid> m_shown = std::make_unique<Laid>();
    std::unique_ptr<Laid> m_previous = std::make_unique<Laid>();
    std::unique_ptr<Laid> m_sizing = std::make_unique<Laid>();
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
    return (againstBackground(row) ? ContrastWindow::tr("%1 on %2")
                                   : ContrastWindow::tr("%1 against %2"))
        .arg(propName(RowForeground(row)), propName(RowReference(row)));
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Lines of text at the window's font: the widths it opens at and shrinks to.
constexpr int preferredChars = 56;
constexpr int narrowestChars = 26;

} // namespace

ContrastWindow::ContrastWindow(
    const SchemeModel &model, OptionsModel &options, const Words &words, QWidget *parent)
    : QDialog(parent), m_model(model), m_options(options), m_words(words)
{
    setObjectName(QStringLiteral("ContrastWindow"));
    setWindowTitle(tr("Contrast"));
    setModal(false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ContrastRows"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // A scroll bar that came and went with the verdicts' lengths would move
    // the Fix buttons: it is always there.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Keys reach the rows' controls; the area scrolls to show the focused one.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(buildRows());
    outer->addWidget(m_scroll, 1);
    m_choices = buildChoices();
    outer->addWidget(m_choices);
    connect(&m_model, &SchemeModel::changed, this, [this](SchemeModel::Parts parts) {
        if ((parts & SchemeModel::Colors) && isVisible())
            Guarded(this, [this] { refresh(); });
    });
    const auto followOptions = [this] {
        Guarded(this, [this] {
            showOptions();
            refresh();
        });
    };
    connect(&m_options, &OptionsModel::levelChanged, this, followOptions);
    connect(&m_options, &OptionsModel::linksUnderlinedChanged, this, followOptions);
    connect(&m_options, &OptionsModel::visionChanged, this,
        [this] { Guarded(this, [this] { showSimulation(); }); });
    showOptions();
    refresh();
    const int narrowest = fontMetrics().averageCharWidth() * narrowestChars;
    setMinimumSize(std::max(narrowest, m_choices->minimumSizeHint().width()),
        m_choices->sizeHint().height() + 4 * fontMetrics().lineSpacing());
    resize(sizeWithin(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The rows, each its two swatches and its sentence, with a line of detail
// and its Fix button under it; then the note on the simulation.
QWidget *ContrastWindow::buildRows()
{
    auto *rows = new QWidget(m_scroll);
    rows->setObjectName(QStringLiteral("ContrastRowsContent"));
    auto *grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(8);
    // A row's sentence and its detail close together, the rows apart: the
    // window stays low enough for a laptop's screen in the longer languages.
    const int rowGap = grid->verticalSpacing();
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(2, 1);
    int line = 0;
    for (const ContrastRow row : ContrastRows) {
        addRow(grid, line, row);
        line += 2;
        grid->addItem(new QSpacerItem(0, std::max(0, rowGap - 4)), line++, 0);
    }
    m_simulation = addNote(grid, line, QStringLiteral("SimulationNote"));
    grid->setRowStretch(line, 1);
    // The wrapped sentences' height follows the width: the scroll area asks
    // for it, and the narrowest they can be, stacked, would otherwise be
    // its least height and bring a scroll bar where none is needed.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    rows->setMinimumWidth(grid->minimumSize().width());
    return rows;
}

void ContrastWindow::addRow(QGridLayout *grid, int line, ContrastRow row)
{
    QWidget *parent = grid->parentWidget();
    const int r = int(row);
    Row &widgets = m_rows[std::size_t(r)];
    widgets.foreground = new Swatch(parent);
    widgets.foreground->setObjectName(QStringLiteral("ForegroundSwatch%1").arg(r));
    widgets.other = new Swatch(parent);
    widgets.other->setObjectName(QStringLiteral("OtherSwatch%1").arg(r));
    // The row's whole sentence is its text, wrapped, and so what a screen
    // reader hears of it.
    widgets.sentence = new RowText(parent, QStringLiteral("Sentence%1").arg(r));
    widgets.detail = new RowText(parent, QStringLiteral("Detail%1").arg(r));
    if (againstBackground(row))
        widgets.detail->setObjectName(QStringLiteral("Levels%1").arg(r));
    widgets.fix = new QPushButton(tr("Fix"), parent);
    widgets.fix->setObjectName(QStringLiteral("Fix%1").arg(r));
    widgets.fix->setAutoDefault(false);
    // As narrow as its word allows (the style would make it far wider),
    // so that the row's detail has the room.
    widgets.fix->setFixedWidth(widgets.fix->fontMetrics().horizontalAdvance(widgets.fix->text()) +
        2 * widgets.fix->fontMetrics().averageCharWidth());
    widgets.fix->setAccessibleName(tr("Fix %1").arg(rowTitle(row)));
    widgets.fix->setToolTip(
        tr("Change %1 to the nearest colour that passes.").arg(propName(RowForeground(row))));
    widgets.fix->setAccessibleDescription(
        tr("Changes the %1 colour to the nearest one with which this row passes and "
           "the rows that pass still do.")
            .arg(qs(ColorName(m_words, RowForeground(row)))));
    // A passing row keeps the button's place, so nothing jumps.
    QSizePolicy keep = widgets.fix->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    widgets.fix->setSizePolicy(keep);
    ConnectGuarded(widgets.fix, &QPushButton::clicked, this, [this, row] { fix(row); });
    grid->addWidget(widgets.foreground, line, 0, Qt::AlignTop);
    grid->addWidget(widgets.other, line, 1, Qt::AlignTop);
    grid->addWidget(widgets.sentence, line, 2, 1, 2);
    grid->addWidget(widgets.detail, line + 1, 2);
    grid->addWidget(widgets.fix, line + 1, 3, Qt::AlignTop);
}

// Below the rows, always in view: how links are marked, the target the
// fixes aim at, Fix all with its offer to move the background too, and what
// it did.
QWidget *ContrastWindow::buildChoices()
{
    auto *parent = new QWidget(this);
    parent->setObjectName(QStringLiteral("ContrastChoices"));
    auto *grid = new QGridLayout(parent);
    int line = 0;
    m_underlined = new QCheckBox(tr("Links are &underlined"), parent);
    m_underlined->setObjectName(QStringLiteral("LinksUnderlined"));
    m_underlined->setToolTip(tr("Underlined links need no contrast against the text."));
    m_underlined->setAccessibleDescription(
        tr("When on, the rows of links against the text are for information only "
           "and count for nothing in the verdict and the fixes."));
    grid->addWidget(m_underlined, line++, 0, 1, 4);
    // On toggled, so that a screen reader's action does what a click does.
    ConnectGuarded(m_underlined, &QCheckBox::toggled, this,
        [this] { m_options.setLinksUnderlined(m_underlined->isChecked()); });

    auto *choice = new QHBoxLayout;
    // One letter for the pair: the arrow keys move between them.
    auto *target = new QLabel(tr("Fix &to:"), parent);
    m_levelAA = new QRadioButton(levelName(TargetLevel::LevelAA), parent);
    m_levelAA->setObjectName(QStringLiteral("LevelAA"));
    m_levelAA->setAccessibleName(tr("Fix to %1").arg(levelName(TargetLevel::LevelAA)));
    m_levelAA->setChecked(true);
    m_levelAAA = new QRadioButton(levelName(TargetLevel::LevelAAA), parent);
    m_levelAAA->setObjectName(QStringLiteral("LevelAAA"));
    m_levelAAA->setAccessibleName(tr("Fix to %1").arg(levelName(TargetLevel::LevelAAA)));
    for (QRadioButton *button : {m_levelAA, m_levelAAA}) {
        button->setAccessibleDescription(
            tr("The level the rows on the background are held to and fixed to."));
    }
    target->setBuddy(m_levelAA);
    choice->addWidget(target);
    choice->addWidget(m_levelAA);
    choice->addWidget(m_levelAAA);
    choice->addStretch();
    grid->addLayout(choice, line++, 0, 1, 4);
    // At AAA, why the rows against the text are information.
    m_levelNote = addNote(grid, line, QStringLiteral("LevelNote"));
    m_levelNote->setText(qs(AaaLinksSentence(m_words)));

    auto *actions = new QHBoxLayout;
    m_offerButton = new QPushButton(tr("Move the &Background Too"), parent);
    m_offerButton->setObjectName(QStringLiteral("ApplyOffer"));
    m_offerButton->setToolTip(
        tr("Apply the nearest passing scheme, with the background changed too."));
    m_offerButton->setAccessibleDescription(
        tr("Applies the nearest scheme that passes, which changes the background."));
    QSizePolicy keep = m_offerButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_offerButton->setSizePolicy(keep);
    m_offerButton->hide();
    m_fixAllButton = new QPushButton(tr("Fix A&ll"), parent);
    m_fixAllButton->setObjectName(QStringLiteral("FixAll"));
    m_fixAllButton->setToolTip(
        tr("Change the scheme to the nearest one in which every row that counts passes."));
    m_fixAllButton->setAccessibleDescription(
        tr("Changes the scheme to the nearest one in which every row that counts "
           "passes, keeping the background where it can."));
    for (QPushButton *button : {m_offerButton, m_fixAllButton})
        button->setAutoDefault(false);
    actions->addStretch();
    actions->addWidget(m_offerButton);
    actions->addWidget(m_fixAllButton);
    grid->addLayout(actions, line++, 0, 1, 4);
    for (QRadioButton *button : {m_levelAA, m_levelAAA}) {
        ConnectGuarded(button, &QRadioButton::toggled, this, [this] {
            m_options.setLevel(
                m_levelAAA->isChecked() ? TargetLevel::LevelAAA : TargetLevel::LevelAA);
        });
    }
    ConnectGuarded(m_fixAllButton, &QPushButton::clicked, this, &ContrastWindow::fixAll);
    ConnectGuarded(m_offerButton, &QPushButton::clicked, this, &ContrastWindow::applyOffer);
    m_note = addNote(grid, line, QStringLiteral("ContrastNote"));
    // What Fix all and the row fixes did is said to a screen reader too.
    MarkAsAnnouncement(m_note);
    return parent;
}

// A note under the rows, shown while it says something.
ContrastWindow::RowText *ContrastWindow::addNote(QGridLayout *grid, int &line, const QString &name)
{
    auto *note = new RowText(grid->parentWidget(), name);
    note->hide();
    grid->addWidget(note, line++, 0, 1, 4);
    return note;
}

TargetLevel ContrastWindow::level() const
{
    return m_options.level();
}

LinkMarking ContrastWindow::links() const
{
    return m_options.linkMarking();
}

void ContrastWindow::showOptions()
{
    const QSignalBlocker quietBox(m_underlined);
    m_underlined->setChecked(m_options.linksUnderlined());
    QRadioButton *chosen = level() == TargetLevel::LevelAAA ? m_levelAAA : m_levelAA;
    if (!chosen->isChecked()) {
        const QSignalBlocker quietAA(m_levelAA);
        const QSignalBlocker quietAAA(m_levelAAA);
        chosen->setChecked(true);
    }
}

QSize ContrastWindow::sizeWithin(int maxWidth, int maxHeight) const
{
    const int preferred = fontMetrics().averageCharWidth() * preferredChars;
    const int width = std::clamp(preferred, minimumWidth(), std::max(minimumWidth(), maxWidth));
    const auto heightAt = [](const QWidget *part, int w) {
        const int h = part->heightForWidth(w);
        return h >= 0 ? h : part->sizeHint().height();
    };
    // The rows beside their scroll bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const int height = heightAt(m_scroll->widget(), width - bar) + layout()->spacing() +
        heightAt(m_choices, width);
    return {width, std::clamp(height, minimumHeight(), std::max(minimumHeight(), maxHeight))};
}

void ContrastWindow::refresh()
{
    showNote(QString());
    m_offer.reset();
    m_offerButton->hide();
    const bool newTargets = level() != m_shownLevel || links() != m_shownLinks;
    m_shownLevel = level();
    m_shownLinks = links();
    m_levelNote->setVisible(m_shownLevel == TargetLevel::LevelAAA);
    const std::array<RowCheck, 5> checks = CheckScheme(m_model.colors());
    std::array<bool, 5> fixShown {};
    for (const RowCheck &check : checks) {
        fixShown[std::size_t(check.row)] = RowCounts(check.row, m_shownLevel, m_shownLinks) &&
            check.ratio < RowTarget(check.row, m_shownLevel);
    }
    keepFocus(fixShown);
    for (const RowCheck &check : checks) {
        Row &widgets = m_rows[std::size_t(check.row)];
        // A drag changes one colour: rows without it stay as they are.
        if (!newTargets && widgets.shown == std::pair(check.foreground, check.other))
            continue;
        widgets.shown = {check.foreground, check.other};
        widgets.foreground->setColor(check.foreground, propName(RowForeground(check.row)));
        widgets.other->setColor(check.other, propName(RowReference(check.row)));
        widgets.sentence->showText(qs(RowSentence(m_words, check, m_shownLevel, m_shownLinks)));
        QString detail;
        if (againstBackground(check.row))
            detail = qs(RowLevels(m_words, check));
        else if (RowCounts(check.row, m_shownLevel, m_shownLinks))
            detail = qs(LinkCueSentence(m_words));
        widgets.detail->showText(detail);
        widgets.detail->setVisible(!detail.isEmpty());
        // A row that counts keeps its button's place; one that does not
        // never shows it.
        QSizePolicy keep = widgets.fix->sizePolicy();
        keep.setRetainSizeWhenHidden(RowCounts(check.row, m_shownLevel, m_shownLinks));
        widgets.fix->setSizePolicy(keep);
        widgets.fix->setVisible(fixShown[std::size_t(check.row)]);
    }
    showSimulation();
}

void ContrastWindow::keepFocus(const std::array<bool, 5> &fixShown)
{
    QWidget *focused = focusWidget();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (focused != m_rows[i].fix || fixShown[i])
            continue;
        // The next row that still offers a fix, else Fix all.
        QWidget *next = m_fixAllButton;
        for (std::size_t j = i + 1; j < m_rows.size(); ++j) {
            if (fixShown[j]) {
                next = m_rows[j].fix;
                break;
            }
        }
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// For the chosen simulation, whether links are still told from text.
void ContrastWindow::showSimulation()
{
    const Vision vision = m_options.vision();
    if (vision == Vision::Normal) {
        m_simulation->showText(
            tr("Options > Simulate shows how readers with colour blindness tell links from text."));
    } else {
        const SchemeColors scheme = m_model.colors();
        m_simulation->showText(qs(SimulatedRowSentence(m_words, ContrastRow::LinkAgainstText,
                                   scheme, vision, m_shownLevel, m_shownLinks)) +
            QLatin1Char('\n') +
            qs(SimulatedRowSentence(m_words, ContrastRow::VLinkAgainstText, scheme, vision,
                m_shownLevel, m_shownLinks)));
    }
    m_simulation->show();
}

void ContrastWindow::showNote(const QString &text)
{
    Announce(m_note, text);
}

void ContrastWindow::fix(ContrastRow row)
{
    const SchemeColors scheme = m_model.colors();
    const RowFix fixed = FixOneRow(row, scheme, level(), links());
    if (!fixed.color) {
        showNote(qs(RowFixSentence(m_words, fixed, row, level())));
        return;
    }
    SchemeColors changed = scheme;
    changed[std::size_t(RowForeground(row))] = *fixed.color;
    Q_EMIT schemeChosen(changed, tr("Fix %1").arg(qs(RowName(m_words, row))), true);
}

void ContrastWindow::fixAll()
{
    const FixAllAnswer answer = FixAll(m_model.colors(), level(), links());
    if (answer.outcome == FixAllOutcome::Fixed)
        Q_EMIT schemeChosen(answer.fix->colors, tr("Fix All"), false);
    else
        refresh();
    showNote(qs(FixAllSentence(m_words, answer, level(), links())));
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
    // The button goes with the offer: Fix all keeps the focus.
    if (m_offerButton->hasFocus())
        m_fixAllButton->setFocus(Qt::OtherFocusReason);
    Q_EMIT schemeChosen(scheme, tr("Fix All"), false);
    showNote(qs(OfferAppliedSentence(m_words, m_shownLevel, m_shownLinks)));
}

void ContrastWindow::showEvent(QShowEvent *event)
{
    Guarded(this, [this] { refresh(); });
    QDialog::showEvent(event);
}

// Esc closes, as in any dialog; Enter presses the button that has the focus
// and nothing else, so that it never applies a fix the user did not choose.
void ContrastWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
            button->animateClick();
            return;
        }
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace huedora
