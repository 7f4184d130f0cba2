/*
 * Turns edits of the scheme into undo steps by comparing the model's state before and after each
 * one. The setters wrap their change in record(), which keeps the earlier state, runs the change
 * and lets pushStep() compare the two. During a mouse gesture the slider moves go straight to the
 * model, and endGesture() pushes one step for them together. m_run remembers the kind of the last
 * step and decides whether the next one joins it. start() changes the model without a step.
 */
#include "editor/scheme/SchemeEditor.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <iterator>

namespace huedora {

namespace {

// The steps are named in the Edit menu's Undo and Redo items, so in the
// main window's words.
QString stepName(const char *source)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the source text is shown.
    return QCoreApplication::translate("huedora::TColor_Scan", source);
}

} // namespace

SchemeEditor::SchemeEditor(QObject *parent)
    : QObject(parent), m_model(new SchemeModel(this)), m_undo(new QUndoStack(this))
{
    setObjectName(QStringLiteral("SchemeEditor"));
    m_undo->setObjectName(QStringLiteral("UndoStack"));
    // Qt takes a limit only while the stack is empty, so it is set before the first push.
    m_undo->setUndoLimit(1000);
    // A run ends where an undo or redo steps in; a push starts its own.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { m_run = Run::None; });
}

void SchemeEditor::start(const std::array<QString, 4> &stored, const FoundValues &values)
{
    const SchemeModel::Change change(*m_model);
    for (const SchemeProp prop : SchemeProps)
        m_model->setValueText(prop, stored[std::size_t(prop)]);
    m_model->applyValueTexts(values, SchemeModel::Stopped::KeepsFoundText);
}

void SchemeEditor::select(SchemeProp prop)
{
    record(
        stepName(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Select Property")),
        [&] { m_model->select(prop); }, Run::None, true);
}

// Each slider's step, by space: RGB's levels, the others' channels as their
// captions name them.
constexpr const char *channelSteps[][3] = {
    {QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Red Level"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Green Level"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Blue Level")},
    {QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Hue"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Saturation"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Lightness")},
    {QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Lightness"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Chroma"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Hue")},
};
static_assert(std::size(channelSteps) == SliderSpaceCount, "a row of steps a slider space");

QString SchemeEditor::channelStep(Channel channel) const
{
    // Both enums serve as indexes, so rows and columns must keep the enums' order: row 2 with
    // Channel::Green, which is 1, gives Chroma. The assertion above checks only the number of
    // rows.
    return stepName(channelSteps[std::size_t(m_model->space())][std::size_t(channel)]);
}

void SchemeEditor::applyWorking(TColor color)
{
    m_model->setPropertyColor(m_model->selected(), color);
}

template<class Move>
void SchemeEditor::move(Channel channel, bool byKey, Move &&apply)
{
    // A gesture of the mouse is one step, taken when the button comes up.
    if (m_gestureStart) {
        const SchemeModel::Change change(*m_model);
        apply();
        return;
    }
    const Run run = !byKey          ? Run::None
        : channel == Channel::Red   ? Run::Red
        : channel == Channel::Green ? Run::Green
                                    : Run::Blue;
    record(channelStep(channel), std::forward<Move>(apply), run);
}

void SchemeEditor::slide(Channel channel, TColor color, bool byKey)
{
    move(channel, byKey, [&] { applyWorking(color); });
}

void SchemeEditor::slideTo(Channel channel, const SpacePoint &point, bool byKey)
{
    move(channel, byKey, [&] { m_model->setPropertyPoint(m_model->selected(), point); });
}

void SchemeEditor::beginGesture()
{
    // A second call before the release keeps the first state, so the step still reaches back to
    // the start.
    if (!m_gestureStart)
        m_gestureStart = m_model->state();
}

void SchemeEditor::endGesture(Channel channel)
{
    if (!m_gestureStart)
        return;
    // Copied out first, since the reset destroys the held state that pushStep() compares with.
    const SchemeModel::State before = *m_gestureStart;
    m_gestureStart.reset();
    pushStep(channelStep(channel), before, Run::None, false);
}

void SchemeEditor::paste(const FoundValues &values)
{
    record(stepName(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Paste")),
        [&] { m_model->applyValueTexts(values); });
}

void SchemeEditor::setSelectedColor(ColorSource source, TColor color)
{
    const char *what = nullptr;
    switch (source) {
    case ColorSource::Paste:
        what = QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Paste");
        break;
    case ColorSource::EnterColor:
        what = QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Enter Color");
        break;
    case ColorSource::CustomColor:
        what = QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Custom Color");
        break;
    case ColorSource::Pick:
        what = QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Pick");
        break;
    }
    record(stepName(what), [&] { applyWorking(color); });
}

void SchemeEditor::pickIntoScheme(SchemeProp prop, TColor color)
{
    // Picks into different properties can join too, because a step holds whole states and not one
    // property's colour.
    record(
        stepName(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Pick Scheme")),
        [&] { m_model->setPropertyColor(prop, color); }, Run::Picks);
}

void SchemeEditor::setScheme(const SchemeColors &scheme, const QString &what, bool changedTextsOnly)
{
    record(what, [&] { m_model->setColors(scheme, changedTextsOnly); });
}

void SchemeEditor::pushStep(
    const QString &what, const SchemeModel::State &before, Run run, bool schemeOnly)
{
    const SchemeModel::State &after = m_model->state();
    // Selection, working value and points are left out, so selecting a property whose text already
    // matches its colour makes no step.
    const bool schemeChanged = after.texts != before.texts || after.colors != before.colors;
    if (after == before || (schemeOnly && !schemeChanged))
        return;
    // Read before the push, whose indexChanged sets m_run to None. After a key step on Red,
    // another on Red joins it, while one on Green starts a step of its own.
    const bool joins = run != Run::None && run == m_run;
    // QUndoStack never merges commands of id -1, so a step without a run stands alone.
    m_undo->push(
        new SchemeStep(*m_model, what, before, after, run == Run::None ? -1 : int(run), joins));
    // Has to follow the push, which has just cleared it; set earlier, no later step would join.
    m_run = run;
}

} // namespace huedora
