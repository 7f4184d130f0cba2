/*
 * Holds the scheme's editing state and keeps colours, texts, working value and slider points
 * matched as edits come in. Setters write only what differs and call touch(), which gathers flags
 * while a Change lives and otherwise emits changed() at once; the outermost Change emits what was
 * gathered. After construction, colours are written through setColor(), which calls keepPoint() so
 * that the property's point gives its new colour. SchemeStep puts whole states back through
 * setState().
 */
#include "editor/scheme/SchemeModel.h"

namespace huedora {

SchemeModel::Change::Change(SchemeModel &model) : m_model(model)
{
    ++m_model.m_changes;
}

SchemeModel::Change::~Change()
{
    // Inner Change objects only count down; the outermost one reports, and stays silent when
    // nothing was touched.
    if (--m_model.m_changes > 0 || !m_model.m_pending)
        return;
    // Cleared before the signal, so that a slot which changes the model starts a fresh set and
    // does not report these parts again.
    const Parts parts = m_model.m_pending;
    m_model.m_pending = {};
    Q_EMIT m_model.changed(parts);
}

SchemeModel::SchemeModel(QObject *parent) : QObject(parent)
{
    for (const SchemeProp prop : SchemeProps) {
        const std::string_view value = PropDefault(prop);
        m_state.texts[index(prop)] = QString::fromLatin1(value.data(), qsizetype(value.size()));
        m_state.colors[index(prop)] = ValueTextColor(value);
        keepPoint(prop);
    }
}

std::array<std::string, 4> SchemeModel::valueTexts() const
{
    std::array<std::string, 4> texts;
    for (const SchemeProp prop : SchemeProps)
        texts[index(prop)] = valueText(prop).toStdString();
    return texts;
}

void SchemeModel::touch(Parts parts)
{
    if (m_changes > 0)
        m_pending |= parts;
    else
        Q_EMIT changed(parts);
}

void SchemeModel::setValueText(SchemeProp prop, const QString &text)
{
    QString &held = m_state.texts[index(prop)];
    if (held == text)
        return;
    held = text;
    touch(Texts);
}

void SchemeModel::keepPoint(SchemeProp prop)
{
    SpacePoint &held = m_state.points[index(prop)];
    const TColor color = m_state.colors[index(prop)];
    // Several points can give one colour: in a hue space a grey is the same at hue 40 and hue 200.
    // Keeping the held point saves a hue that the colour alone cannot tell.
    if (held.space == m_space && ColorOf(held) == color)
        return;
    held = PointOf(color, m_space);
    if (prop == selected())
        touch(Working);
}

void SchemeModel::setColor(SchemeProp prop, TColor color)
{
    TColor &held = m_state.colors[index(prop)];
    // The held colour has no bits 24-31, so the new one is masked before comparing: 0x01FFFFFF
    // counts as equal to a held 0xFFFFFF.
    if (held == (color & 0xFFFFFF))
        return;
    held = color & 0xFFFFFF;
    touch(Colors);
    keepPoint(prop);
}

void SchemeModel::setSpace(SliderSpace space)
{
    if (m_space == space)
        return;
    const Change change(*this);
    m_space = space;
    for (const SchemeProp prop : SchemeProps)
        keepPoint(prop);
    touch(Working);
}

void SchemeModel::setState(const State &state)
{
    // The sliders' space is not part of a State, so an undo or redo leaves it as it is.
    const Change change(*this);
    for (const SchemeProp prop : SchemeProps) {
        setValueText(prop, state.texts[index(prop)]);
        setColor(prop, state.colors[index(prop)]);
    }
    // Set directly, since select() would rebuild the value text and lose one that failed to
    // convert.
    if (m_state.selected != state.selected) {
        m_state.selected = state.selected;
        touch(Selection);
    }
    setWorking(state.working);
    // The points as the state held them, where they are of this space and
    // give their colours (an undo puts a slider's point back exactly).
    for (const SchemeProp prop : SchemeProps) {
        SpacePoint &held = m_state.points[index(prop)];
        const SpacePoint &restored = state.points[index(prop)];
        if (restored != held && restored.space == m_space &&
            ColorOf(restored) == m_state.colors[index(prop)]) {
            held = restored;
            if (prop == selected())
                touch(Working);
        }
        keepPoint(prop);
    }
}

void SchemeModel::select(SchemeProp prop)
{
    const Change change(*this);
    if (m_state.selected != prop) {
        // Two colours alike may stand at points apart (greys of two hues).
        if (point(prop) != workingPoint())
            touch(Working);
        // Changed after the comparison above, because workingPoint() follows the selected
        // property.
        m_state.selected = prop;
        touch(Selection);
    }
    // Runs also when the property was selected already, so selecting it again replaces a text that
    // did not convert.
    setValueText(prop, QString::fromStdString(ValueText(color(prop))));
    setWorking(color(prop));
}

void SchemeModel::setWorking(TColor color)
{
    if (m_state.working == (color & 0xFFFFFF))
        return;
    m_state.working = color & 0xFFFFFF;
    touch(Working);
}

void SchemeModel::setPropertyColor(SchemeProp prop, TColor color)
{
    const Change change(*this);
    if (prop == selected())
        setWorking(color);
    setValueText(prop, QString::fromStdString(ValueText(color & 0xFFFFFF)));
    setColor(prop, color);
}

void SchemeModel::setPropertyPoint(SchemeProp prop, const SpacePoint &point)
{
    const Change change(*this);
    // Goes first, as it may give the property a point computed from the colour, which the exact
    // point then replaces.
    setPropertyColor(prop, ColorOf(point));
    SpacePoint &held = m_state.points[index(prop)];
    // A new hue on a grey can leave the colour unchanged, so the sliders' change is reported here
    // and not left to the colour.
    if (point.space == m_space && held != point) {
        held = point;
        if (prop == selected())
            touch(Working);
    }
}

void SchemeModel::applyValueTexts(const FoundValues &values, Stopped stopped)
{
    const Change change(*this);
    for (const SchemeProp prop : SchemeProps) {
        const std::optional<FoundValue> &value = values[index(prop)];
        if (!value)
            continue;
        // The text as it is held is what converts, or names itself in the
        // error; a colour read as one needs no conversion.
        const QString text = QString::fromStdString(value->text);
        if (stopped == Stopped::KeepsFoundText)
            setValueText(prop, text);
        // Throws when the text does not convert. Under KeepsProperty nothing of this property is
        // written yet; if the third of four fails, the first two keep their new values and the
        // fourth is not read.
        const TColor color = value->color ? *value->color : ValueTextColor(text.toStdString());
        setValueText(prop, text);
        setColor(prop, color);
        if (selected() == prop)
            select(prop);
    }
}

void SchemeModel::setColors(const SchemeColors &colors, bool changedTextsOnly)
{
    const Change change(*this);
    const auto rewritten = [&](SchemeProp prop) {
        return !changedTextsOnly || (colors[index(prop)] & 0xFFFFFF) != color(prop);
    };
    const SchemeProp chosen = selected();
    // Worked out before the loop: once setColor() has run, the colours are equal and rewritten()
    // would say false under changedTextsOnly.
    const bool reselect = rewritten(chosen);
    for (const SchemeProp prop : SchemeProps) {
        if (rewritten(prop))
            setValueText(prop, QString::fromStdString(ValueText(colors[index(prop)])));
        setColor(prop, colors[index(prop)]);
    }
    if (reselect)
        select(chosen);
}

SchemeStep::SchemeStep(SchemeModel &model, const QString &what, SchemeModel::State before,
    SchemeModel::State after, int run, bool joinsRun)
    : QUndoCommand(what), m_model(model), m_before(std::move(before)), m_after(std::move(after)),
      m_run(run), m_joinsRun(joinsRun)
{
}

bool SchemeStep::mergeWith(const QUndoCommand *other)
{
    // The stack offers only a command of the same id, so the cast holds as long as commands with
    // these ids are SchemeSteps.
    const auto *next = static_cast<const SchemeStep *>(other);
    if (!next->m_joinsRun)
        return false;
    m_after = next->m_after;
    // Red moved by keys from 10 to 11 and back to 10 can end in the state it began with; Qt then
    // drops the obsolete step from the stack.
    setObsolete(m_after == m_before);
    return true;
}

void SchemeStep::redo()
{
    // The stack calls redo() during the push, when the model holds m_after already; later calls
    // follow an undo.
    if (m_pushed)
        m_model.setState(m_after);
    m_pushed = true;
}

void SchemeStep::undo()
{
    m_model.setState(m_before);
}

} // namespace huedora
