/*
 * Brings single colours into the scheme from the screen, from pasted text and from the colour box.
 * A screen run goes either through the ScreenPicker, which gets all its steps at once, or through
 * the desktop portal, which is asked for one colour at a time while m_portalSteps holds what is
 * left. Either way the colour ends in applyPick, wrapped in record under the name of the action.
 * m_pickingScheme tells the answers, which come later, whether the run covers the whole scheme or
 * just the selected property.
 */
#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "core/pastecolor.h"
#include "core/science/rowtext.h"
#include "editor/contrast/ContrastWindow.h"
#include "editor/boxes/EnterColorBox.h"
#include "editor/boxes/Notice.h"
#include "editor/pick/ScreenPicker.h"
#include "widgets/Guard.h"

#include <QAction>
#include <QKeySequence>
#include <QToolButton>

namespace huedora {

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// What the magnifier asks for in a run that picks the whole scheme.
QString schemePrompt(SchemeProp prop)
{
    switch (prop) {
    case SchemeProp::BGColor:
        return TColor_Scan::tr("Click the page background");
    case SchemeProp::Text:
        return TColor_Scan::tr("Click the text");
    case SchemeProp::Link:
        return TColor_Scan::tr("Click a link");
    case SchemeProp::VLink:
        // Leaves the switch for the return below, which also gives the function a value on every
        // path.
        break;
    }
    return TColor_Scan::tr("Click a visited link");
}

// What a colour for the background itself is laid over, as nothing of the scheme lies beneath it.
const TColor white = 0xFFFFFF;

} // namespace

void TColor_Scan::setUpPicking()
{
    const struct {
        const char *name;
        QString text;
        QKeySequence keys;
        void (TColor_Scan::*handler)();
    } items[] = {
        {"pickAction", tr("P&ick from Screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
            &TColor_Scan::pickFromScreen},
        {"pickSchemeAction", tr("Pick Sc&heme from Screen"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), &TColor_Scan::pickSchemeFromScreen},
        {"enterColorAction", tr("&Enter Color..."), QKeySequence(Qt::CTRL | Qt::Key_E),
            &TColor_Scan::enterColor},
    };
    for (const auto &item : items) {
        auto *action = new QAction(item.text, this);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        ConnectGuarded(action, &QAction::triggered, this, item.handler);
        // Each action goes in front of the same item, so the menu shows them in the table's order.
        m_ui->Edit1->insertAction(m_ui->CustomColor1, action);
    }
    ConnectGuarded(m_ui->SBPick, &QToolButton::clicked, this, &TColor_Scan::pickFromScreen);
}

void TColor_Scan::pickFromScreen()
{
    startPicking(false);
}

void TColor_Scan::pickSchemeFromScreen()
{
    startPicking(true);
}

void TColor_Scan::startPicking(bool wholeScheme)
{
    // A run in progress keeps its steps and its mode; a second request is dropped before it
    // touches either.
    if (m_picker && m_picker->active())
        return;
    if (m_notice)
        m_notice->hide();
    std::vector<SchemeProp> props(SchemeProps.begin(), SchemeProps.end());
    if (!wholeScheme)
        props = {m_model->selected()};
    // Set before either way of picking begins, since the prompts, the contrast lines and the
    // handling of each answer read it.
    m_pickingScheme = wholeScheme;
    // A run's picks join into one step, never into the step before it.
    m_keyRun = nullptr;
    if (m_desktop->screenPicking() == Desktop::ScreenPicking::Portal) {
        // Asked again while a request waits: that one is given up.
        m_portalSteps = props;
        askPortal();
        return;
    }
    // The picker is made once and used again by later runs, so its signal is connected a single
    // time and one pick is not applied twice.
    if (!m_picker) {
        m_picker = new ScreenPicker(*m_desktop, this,
            [this](SchemeProp prop, TColor color) { return pickLines(prop, color); });
        connect(m_picker, &ScreenPicker::picked, this, [this](SchemeProp prop, TColor color) {
            Guarded(this, [&] { screenPicked(prop, color); });
        });
    }
    std::vector<ScreenPicker::Step> steps;
    for (const SchemeProp prop : props) {
        steps.push_back({prop,
            wholeScheme ? schemePrompt(prop)
                        : tr("Click a colour for %1").arg(QString::fromLatin1(PropName(prop)))});
    }
    if (!m_picker->start(std::move(steps)))
        say(tr("Cannot pick from the screen: another program holds the keyboard or the "
               "pointer."));
}

// The picks of a scheme run pass the same key, the picker, to record, which lets them join; a
// single pick passes none. The single pick goes to the property selected when it arrives.
void TColor_Scan::screenPicked(SchemeProp prop, TColor color)
{
    if (m_pickingScheme)
        record(
            tr("Pick Scheme"), [&] { applyPick(prop, color); }, m_picker);
    else
        record(tr("Pick"), [&] { applyPick(m_model->selected(), color); });
}

void TColor_Scan::askPortal()
{
    // The portal request itself carries no prompt, so in a scheme run the notice says which colour
    // is wanted next.
    if (m_pickingScheme)
        say(schemePrompt(m_portalSteps.front()));
    m_desktop->pickPortalColor(this, [this](const Desktop::PortalAnswer &answer) {
        Guarded(this, [&] { portalAnswered(answer); });
    });
}

void TColor_Scan::portalAnswered(const Desktop::PortalAnswer &answer)
{
    using Outcome = Desktop::PortalAnswer::Outcome;
    // No step is waiting once a run has ended, so an answer that comes then changes nothing.
    if (m_portalSteps.empty())
        return;
    const SchemeProp prop = m_portalSteps.front();
    // Taken off before the answer is handled, so that the front is already the next property when
    // askPortal runs again.
    m_portalSteps.erase(m_portalSteps.begin());
    switch (answer.outcome) {
    case Outcome::Picked:
        // The selected property as it is when the answer comes.
        if (m_pickingScheme)
            record(
                tr("Pick Scheme"), [&] { applyPick(prop, answer.color); }, this);
        else
            record(tr("Pick"), [&] { applyPick(m_model->selected(), answer.color); });
        if (!m_portalSteps.empty())
            askPortal();
        else if (m_notice)
            m_notice->hide();
        return;
    case Outcome::Cancelled:
        // The picks so far stay.
        break;
    case Outcome::Failed:
        say(tr("The desktop portal gave no colour."));
        break;
    case Outcome::Unavailable:
        say(tr("Picking from the screen needs the desktop portal, which this desktop does not "
               "offer."));
        break;
    }
    // Cancelling or failing ends the whole run: if the second of four picks is cancelled, the
    // first stays applied and the last two are not asked for.
    m_portalSteps.clear();
}

void TColor_Scan::applyPick(SchemeProp prop, TColor color)
{
    // Held until the function returns, so the borrowed working value and its restoring below lie
    // within one change.
    const SchemeModel::Change change(*m_model);
    if (prop == m_model->selected()) {
        m_model->setWorking(color);
        applySlidersToActiveProp();
        return;
    }
    // The setters below take no colour: the pick is lent to them as the working value, and the
    // selected property's own working colour is put back afterwards.
    const TColor working = m_model->working();
    m_model->setWorking(color);
    switch (prop) {
    case SchemeProp::BGColor:
        SetBGColor();
        break;
    case SchemeProp::Text:
        SetTextColor();
        break;
    case SchemeProp::Link:
        SetLinkColor();
        break;
    case SchemeProp::VLink:
        SetVLinkColor();
        break;
    }
    m_model->setWorking(working);
}

QStringList TColor_Scan::pickLines(SchemeProp prop, TColor color) const
{
    // A copy, so the colour under test is judged against the rest of the scheme without changing
    // the model.
    SchemeColors scheme = m_model->colors();
    scheme[std::size_t(prop)] = color;
    // The level chosen in the contrast window counts once that window exists; until then it is AA.
    const TargetLevel level = m_contrastWindow ? m_contrastWindow->level() : TargetLevel::LevelAA;
    std::vector<ContrastRow> rows;
    switch (prop) {
    case SchemeProp::BGColor:
        // The first pick of a run has nothing before it.
        if (!m_pickingScheme)
            rows = {ContrastRow::TextOnBackground};
        break;
    case SchemeProp::Text:
        rows = {ContrastRow::TextOnBackground};
        break;
    case SchemeProp::Link:
        rows = {ContrastRow::LinkOnBackground};
        // In a scheme run the text comes before the links, so a link can also be compared with the
        // text colour just picked.
        if (m_pickingScheme)
            rows.push_back(ContrastRow::LinkAgainstText);
        break;
    case SchemeProp::VLink:
        rows = {ContrastRow::VLinkOnBackground};
        if (m_pickingScheme)
            rows.push_back(ContrastRow::VLinkAgainstText);
        break;
    }
    QStringList lines;
    for (const ContrastRow row : rows) {
        const RowCheck check = CheckRow(row, scheme);
        const double target = RowTarget(row, level);
        // A row measured against the background names the level, as in "fails AA"; a row measured
        // against another colour gives the target's number instead. The verdict compares the ratio
        // itself, not its shown text.
        const std::string need = RowReference(row) == SchemeProp::BGColor
            ? std::string(LevelName(level))
            : TargetText(target);
        // "Text on background: 4.39:1, fails AA".
        lines << tr("%1: %2, %3 %4")
                     .arg(qs(RowName(row)), qs(ShownRatio(check.ratio)),
                         qs(PassWord(check.ratio >= target)), qs(need));
    }
    return lines;
}

void TColor_Scan::pasteOneColor(std::string_view text)
{
    const std::optional<css::SpaceColor> color = PastedColor(text);
    if (!color) {
        say(tr("No colours found in the clipboard."));
        return;
    }
    const SchemeProp prop = m_model->selected();
    // A colour that lets something through is laid over the scheme's background, or over white
    // when it is to become the background.
    const TColor under = prop == SchemeProp::BGColor ? white : m_model->color(SchemeProp::BGColor);
    record(tr("Paste"), [&] { applyPick(prop, OverColor(*color, under)); });
}

void TColor_Scan::enterColor()
{
    // Made on first use and kept, with its accepted signal connected just here, so one acceptance
    // sets the colour once.
    if (!m_enterBox) {
        m_enterBox = new EnterColorBox(this);
        ConnectGuarded(m_enterBox.data(), &QDialog::accepted, this, &TColor_Scan::enteredColor);
    }
    const SchemeProp prop = m_model->selected();
    const TColor under = prop == SchemeProp::BGColor ? white : m_model->color(SchemeProp::BGColor);
    m_enterBox->start(QStringLiteral("#") + m_model->valueText(prop), under);
    // Returns without waiting for the user; the result arrives through enteredColor.
    m_enterBox->open();
}

void TColor_Scan::enteredColor()
{
    // A box that yields no colour records nothing, so no empty step is left to undo.
    if (const std::optional<TColor> color = m_enterBox->color())
        record(tr("Enter Color"), [&] { applyPick(m_model->selected(), *color); });
}

void TColor_Scan::say(const QString &text)
{
    if (!m_notice)
        m_notice = new Notice(m_ui->ClientArea, m_ui->PanelSB);
    m_notice->say(text);
}

} // namespace huedora
