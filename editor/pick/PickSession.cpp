#include "editor/pick/PickSession.h"

#include "core/science/rowtext.h"
#include "editor/options/OptionsModel.h"
#include "editor/pick/ScreenPicker.h"
#include "editor/scheme/SchemeEditor.h"
#include "widgets/Guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace huedora {

namespace {

// The main window's words: the prompts and lines show in its magnifier and
// its notices.
QString windowText(const char *source)
{
    return QCoreApplication::translate("huedora::TColor_Scan", source);
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// What the magnifier asks for in a run that picks the whole scheme.
const char *schemePrompt(SchemeProp prop)
{
    switch (prop) {
    case SchemeProp::BGColor:
        return QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click the page background");
    case SchemeProp::Text:
        return QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click the text");
    case SchemeProp::Link:
        return QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a link");
    case SchemeProp::VLink:
        break;
    }
    return QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a visited link");
}

} // namespace

PickSession::PickSession(Desktop &desktop, SchemeEditor &editor, OptionsModel &options,
    const Words &words, QWidget *owner)
    : QObject(owner), m_desktop(desktop), m_editor(editor), m_options(options), m_words(words),
      m_owner(owner)
{
    setObjectName(QStringLiteral("PickSession"));
}

PickSession::~PickSession()
{
    waitForPortal(false);
    // A pick still running gives the keyboard and the pointer back while the
    // desktop that grabbed them is still there.
    delete m_picker;
}

bool PickSession::active() const
{
    return m_picker && m_picker->active();
}

QString PickSession::prompt(SchemeProp prop) const
{
    if (m_wholeScheme)
        return windowText(schemePrompt(prop));
    return windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a colour for %1"))
        .arg(QString::fromLatin1(PropName(prop)));
}

// The text and the links offer the text's colour beside the pixel.
PickStep PickSession::step(SchemeProp prop) const
{
    return {prompt(prop), prop != SchemeProp::BGColor};
}

void PickSession::start(bool wholeScheme)
{
    if (active())
        return;
    Q_EMIT quiet();
    m_wholeScheme = wholeScheme;
    if (wholeScheme)
        m_steps.assign(SchemeProps.begin(), SchemeProps.end());
    else
        m_steps = {m_editor.model().selected()};
    // A run's picks join into one step, never into the step before it.
    m_editor.endRun();
    if (m_desktop.screenPicking() == Desktop::ScreenPicking::Portal) {
        askPortal();
        return;
    }
    if (!m_picker) {
        m_picker = new ScreenPicker(m_desktop, m_options, m_owner,
            [this](TColor color) { return lines(m_steps.front(), color); });
        connect(m_picker, &ScreenPicker::picked, this,
            [this](TColor color) { Guarded(m_owner, [&] { screenPicked(color); }); });
        // The picks so far stay.
        connect(m_picker, &ScreenPicker::ended, this, [this] { m_steps.clear(); });
    }
    if (!m_picker->start(step(m_steps.front()))) {
        m_steps.clear();
        Q_EMIT message(windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
            "Cannot pick from the screen: another program holds the keyboard or the pointer.")));
    }
}

void PickSession::apply(SchemeProp prop, TColor color)
{
    if (m_wholeScheme)
        m_editor.pickIntoScheme(prop, color);
    else
        m_editor.setSelectedColor(SchemeEditor::ColorSource::Pick, color);
}

void PickSession::screenPicked(TColor color)
{
    if (m_steps.empty())
        return;
    const SchemeProp prop = m_steps.front();
    m_steps.erase(m_steps.begin());
    if (m_steps.empty()) {
        // The last pick: the keyboard and the pointer are given back first.
        m_picker->stop();
        apply(prop, color);
        return;
    }
    // The next step's lines read against this pick.
    apply(prop, color);
    m_picker->setStep(step(m_steps.front()));
}

void PickSession::askPortal()
{
    // Said until the answer comes, a run's step above it.
    const QString waitingText = windowText(QT_TRANSLATE_NOOP(
        "huedora::TColor_Scan", "Waiting for the desktop's colour picker. Esc cancels."));
    Q_EMIT waiting(
        m_wholeScheme ? prompt(m_steps.front()) + QLatin1Char('\n') + waitingText : waitingText);
    waitForPortal(true);
    m_desktop.pickPortalColor(m_owner, [this](const Desktop::PortalAnswer &answer) {
        Guarded(m_owner, [&] { portalAnswered(answer); });
    });
}

// Esc in any window of the program while the desktop's picker is awaited.
void PickSession::waitForPortal(bool on)
{
    if (on == m_waiting)
        return;
    m_waiting = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool PickSession::eventFilter(QObject *watched, QEvent *event)
{
    if (m_waiting && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        Guarded(m_owner, [this] { cancelPortal(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PickSession::cancelPortal()
{
    waitForPortal(false);
    m_desktop.cancelPortalColor();
    m_steps.clear();
    Q_EMIT quiet();
}

void PickSession::portalAnswered(const Desktop::PortalAnswer &answer)
{
    using Outcome = Desktop::PortalAnswer::Outcome;
    waitForPortal(false);
    if (m_steps.empty())
        return;
    const SchemeProp prop = m_steps.front();
    m_steps.erase(m_steps.begin());
    switch (answer.outcome) {
    case Outcome::Picked:
        apply(prop, answer.color);
        if (!m_steps.empty())
            askPortal();
        else
            Q_EMIT quiet();
        return;
    case Outcome::Cancelled:
        // The picks so far stay.
        Q_EMIT quiet();
        break;
    case Outcome::Failed:
        Q_EMIT message(windowText(
            QT_TRANSLATE_NOOP("huedora::TColor_Scan", "The desktop portal gave no colour.")));
        break;
    case Outcome::Unavailable:
        Q_EMIT message(windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
            "Picking from the screen needs the desktop portal, which this desktop does not "
            "offer.")));
        break;
    case Outcome::TooOld:
        Q_EMIT message(
            windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                           "The desktop portal is too old to pick colours: its screenshot "
                           "portal is version %1, picking needs version %2."))
                .arg(answer.version)
                .arg(Desktop::PortalPickVersion));
        break;
    }
    m_steps.clear();
}

QStringList PickSession::lines(SchemeProp prop, TColor color) const
{
    SchemeColors scheme = m_editor.model().colors();
    scheme[std::size_t(prop)] = color;
    const TargetLevel level = m_options.level();
    std::vector<ContrastRow> rows;
    switch (prop) {
    case SchemeProp::BGColor:
        // The first pick of a run has nothing before it.
        if (!m_wholeScheme)
            rows = {ContrastRow::TextOnBackground};
        break;
    case SchemeProp::Text:
        rows = {ContrastRow::TextOnBackground};
        break;
    case SchemeProp::Link:
        rows = {ContrastRow::LinkOnBackground};
        if (m_wholeScheme)
            rows.push_back(ContrastRow::LinkAgainstText);
        break;
    case SchemeProp::VLink:
        rows = {ContrastRow::VLinkOnBackground};
        if (m_wholeScheme)
            rows.push_back(ContrastRow::VLinkAgainstText);
        break;
    }
    QStringList lines;
    for (const ContrastRow row : rows) {
        const RowCheck check = CheckRow(row, scheme);
        const double target = RowTarget(row, level);
        const std::string need = RowReference(row) == SchemeProp::BGColor
            ? std::string(LevelName(level))
            : TargetText(m_words, target);
        // "Text on background: 4.39:1, fails AA".
        lines << windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "%1: %2, %3 %4"))
                     .arg(qs(RowName(m_words, row)), qs(ShownRatio(m_words, check.ratio)),
                         qs(PassWord(m_words, check.ratio >= target)), qs(need));
    }
    return lines;
}

} // namespace huedora
