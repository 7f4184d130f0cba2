#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/Guard.h"

#include <QAction>
#include <QKeyEvent>
#include <QUndoStack>

namespace huedora {

// One change of the scheme as the states before and after it. The change is
// made before the step is pushed, so its first redo has nothing to do.
class TColor_Scan::StateStep final : public QUndoCommand {
public:
    StateStep(TColor_Scan *window, const QString &what, EditState from, EditState to, int runId,
        bool joins)
        : QUndoCommand(what), editor(window), before(std::move(from)), after(std::move(to)),
          run(runId), joinsRun(joins)
    {
    }

    int id() const override { return run; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const StateStep *>(other);
        if (!next->joinsRun)
            return false;
        after = next->after;
        // A run that came back to where it started undoes nothing.
        setObsolete(after == before);
        return true;
    }
    void redo() override
    {
        if (pushed)
            editor->putEditState(after);
        pushed = true;
    }
    void undo() override { editor->putEditState(before); }

private:
    TColor_Scan *editor;
    EditState before;
    EditState after;
    int run; // -1, or the slider of a key run
    bool joinsRun;
    bool pushed = false;
};

void TColor_Scan::setUpUndo()
{
    SlidersShown = slidersColor();
    Undo = new QUndoStack(this);
    Undo->setObjectName(QStringLiteral("UndoStack"));
    Undo->setUndoLimit(1000);
    // "u" already opens the custom colour dialog from this menu.
    QAction *undo = Undo->createUndoAction(this, QStringLiteral("U&ndo"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = Undo->createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QAction *fix = new QAction(QStringLiteral("&Fix All"), this);
    fix->setObjectName(QStringLiteral("fixAllAction"));
    ConnectGuarded(fix, &QAction::triggered, this, &TColor_Scan::fixAll);
    QAction *first = ui->Edit1->actions().value(0);
    ui->Edit1->insertActions(first, {undo, redo});
    ui->Edit1->insertSeparator(first)->setObjectName(QStringLiteral("N1"));
    ui->Edit1->addAction(fix);
}

EditState TColor_Scan::editState() const
{
    EditState state;
    for (const SchemeProp prop : SchemeProps)
        state.texts[std::size_t(prop)] = controls(prop).valueLabel->text();
    state.colors = Colors;
    state.prop = ActiveProp;
    state.shownHex = ui->LblColor->text();
    state.sliders = SlidersShown;
    return state;
}

void TColor_Scan::putEditState(const EditState &state)
{
    for (const SchemeProp prop : SchemeProps) {
        const PropertyControls control = controls(prop);
        control.valueLabel->setText(state.texts[std::size_t(prop)]);
        if (PropLetter(prop) == state.prop)
            control.radio->setChecked(true);
    }
    ActiveProp = state.prop;
    ui->LblColor->setText(state.shownHex);
    loadSliders(state.sliders);
    // A run of keys ends where an undo or redo steps in.
    KeyRun = nullptr;
    Colors = state.colors;
    showPreview();
    Q_EMIT schemeChanged();
}

void TColor_Scan::pushStep(
    const QString &what, const EditState &before, const QObject *run, bool schemeOnly)
{
    EditState after = editState();
    const bool schemeChanged = after.texts != before.texts || after.colors != before.colors;
    if (after == before || (schemeOnly && !schemeChanged))
        return;
    const QList<const QObject *> sliders = {ui->ScrollRed, ui->ScrollGreen, ui->ScrollBlue};
    const int runId = run ? int(sliders.indexOf(run)) + 1 : -1;
    const bool joins = run && run == KeyRun;
    Undo->push(new StateStep(this, what, before, std::move(after), runId, joins));
    KeyRun = run;
}

void TColor_Scan::sliderMoved(const QScrollBar *slider, QLineEdit *hexBox, QLineEdit *decBox)
{
    // A gesture of the mouse is one step, taken when the button comes up.
    if (GestureStart) {
        scrolled(slider, hexBox, decBox);
        return;
    }
    const QString what = slider == ui->ScrollRed ? QStringLiteral("Red Level")
        : slider == ui->ScrollGreen              ? QStringLiteral("Green Level")
                                                 : QStringLiteral("Blue Level");
    record(
        what, [&] { scrolled(slider, hexBox, decBox); }, KeySlider == slider ? slider : nullptr);
}

// A press of the mouse on a slider starts a gesture that its release ends;
// key presses and wheel turns on one slider run together. True when the
// event has been handled here.
bool TColor_Scan::sliderEvent(QScrollBar *slider, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The right button opens the slider's menu, whose moves are steps
        // of their own.
        if (!GestureStart && static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
            GestureStart = editState();
        return false;
    case QEvent::MouseButtonRelease: {
        // The slider takes the release first: it may still move.
        static_cast<QObject *>(slider)->event(event);
        if (GestureStart &&
            !(static_cast<QMouseEvent *>(event)->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
            const EditState before = *GestureStart;
            GestureStart.reset();
            const QString what = slider == ui->ScrollRed ? QStringLiteral("Red Level")
                : slider == ui->ScrollGreen              ? QStringLiteral("Green Level")
                                                         : QStringLiteral("Blue Level");
            pushStep(what, before, nullptr, false);
        }
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        const QObject *was = KeySlider;
        KeySlider = slider;
        const auto restore = qScopeGuard([this, was] { KeySlider = was; });
        static_cast<QObject *>(slider)->event(event);
        // A key the slider leaves goes on to its parents, as it would have.
        return event->isAccepted();
    }
    case QEvent::FocusOut:
        if (KeyRun == slider)
            KeyRun = nullptr;
        return false;
    default:
        return false;
    }
}

void TColor_Scan::applyScheme(
    const SchemeColors &scheme, const QString &what, bool changedTextsOnly)
{
    record(what, [&] {
        const SchemeColors was = Colors;
        const auto rewritten = [&](SchemeProp prop) {
            const std::size_t i = std::size_t(prop);
            return !changedTextsOnly || (scheme[i] & 0xFFFFFF) != was[i];
        };
        for (const SchemeProp prop : SchemeProps) {
            if (rewritten(prop))
                controls(prop).valueLabel->setText(
                    QString::fromStdString(ValueText(scheme[std::size_t(prop)])));
        }
        for (const SchemeProp prop : SchemeProps)
            setPropertyColor(prop, scheme[std::size_t(prop)]);
        for (const SchemeProp prop : SchemeProps) {
            const PropertyControls control = controls(prop);
            if (control.radio->isChecked() && rewritten(prop))
                (this->*control.select)();
        }
    });
}

} // namespace huedora
