#pragma once

#include "core/paste.h"
#include "editor/scheme/SchemeModel.h"

#include <QObject>
#include <QScopeGuard>
#include <QString>

#include <optional>
#include <utility>

class QUndoStack;

namespace huedora {

// Every change of the scheme, and its undo: a slider's move, a typed value, a
// paste, a pick, Enter Color, the colour dialog, a fix and Fix All each come
// here and become one step of the undo stack, also when an error stops them
// part way; the model reports each once. Runs of one kind join into one
// step: the key presses or wheel turns on one slider, the picks of one Pick
// Scheme. A mouse gesture on a slider is one step, from the press to the
// release. No widget: the window's controls call these and show the model.
class SchemeEditor final : public QObject {
    Q_OBJECT

public:
    // The three sliders, first to last: in RGB the channels they set, in
    // the other spaces the first (hue, or OKLCH lightness), the second and
    // the third.
    enum class Channel { Red, Green, Blue };
    // What steps join: a run of keys on one slider, or the picks of a run.
    enum class Run { None, Picks, Red, Green, Blue };

    explicit SchemeEditor(QObject *parent = nullptr);

    const SchemeModel &model() const { return *m_model; }
    QUndoStack *undoStack() const { return m_undo; }

    // The start, which is no step: the value texts as the settings hold
    // them, then the values they give, each converted to its colour; one
    // that does not stops it with the conversion error and stays as found.
    void start(const std::array<QString, 4> &stored, const FoundValues &values);

    // Selecting a property rebuilds its value text: a step only when that
    // changes it.
    void select(SchemeProp prop);

    // A slider of the selected property moved to make the working value
    // color; byKey when a key or the wheel on that slider moved it, so that
    // such moves run together.
    void slide(Channel channel, TColor color, bool byKey);
    // A slider moved the working value to a point of the sliders' space:
    // its other channels are kept exactly as they are.
    void slideTo(Channel channel, const SpacePoint &point, bool byKey);
    // The sliders' space, which names the steps of their moves (no step).
    void setSpace(SliderSpace space) { m_model->setSpace(space); }
    // A mouse gesture on a slider: its moves are one step, taken at its end.
    void beginGesture();
    bool inGesture() const { return m_gestureStart.has_value(); }
    void endGesture(Channel channel);
    // The next step starts a run of its own (the focus left the slider, a
    // run of picks starts).
    void endRun() { m_run = Run::None; }

    // A scheme text's values, as Paste Scheme reads them.
    void paste(const FoundValues &values);
    // One colour into the selected property: a pasted colour, one typed in
    // Enter Color, the colour dialog's.
    enum class ColorSource { Paste, EnterColor, CustomColor, Pick };
    void setSelectedColor(ColorSource source, TColor color);
    // A pick of a Pick Scheme run into its property; the picks of one run
    // are one step.
    void pickIntoScheme(SchemeProp prop, TColor color);
    // A whole scheme, named by what (a fix, Fix All): the value texts are
    // rebuilt from the colours, or only those of the colours that change.
    void setScheme(const SchemeColors &scheme, const QString &what, bool changedTextsOnly);

    // Runs a change of the model as one undo step named by what, also when
    // the change stops with an error part way. A step of a run joins the
    // step before it when that is of the same run. A step that changes no
    // value text or colour is kept only when the selection alone is not all
    // it changed (schemeOnly false).
    template<class Change>
    void record(const QString &what, Change &&change, Run run = Run::None, bool schemeOnly = false);

private:
    QString channelStep(Channel channel) const;
    template<class Move>
    void move(Channel channel, bool byKey, Move &&apply);
    void pushStep(const QString &what, const SchemeModel::State &before, Run run, bool schemeOnly);
    void applyWorking(TColor color);

    SchemeModel *m_model;
    QUndoStack *m_undo;
    // While a mouse button is down on a slider: the state before it.
    std::optional<SchemeModel::State> m_gestureStart;
    // The run the last step holds.
    Run m_run = Run::None;
};

template<class Change>
void SchemeEditor::record(const QString &what, Change &&change, Run run, bool schemeOnly)
{
    const SchemeModel::State before = m_model->state();
    // What an error left applied is a step too.
    const auto step = qScopeGuard([&] { pushStep(what, before, run, schemeOnly); });
    const SchemeModel::Change reported(*m_model);
    std::forward<Change>(change)();
}

} // namespace huedora
