#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "widgets/Guard.h"

#include <QAction>
#include <QKeyEvent>
#include <QUndoStack>

namespace huedora {

void TColor_Scan::setUpUndo()
{
    m_undo = new QUndoStack(this);
    m_undo->setObjectName(QStringLiteral("UndoStack"));
    m_undo->setUndoLimit(1000);
    // A run of keys ends where an undo or redo steps in; a push starts its
    // own (pushStep).
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { m_keyRun = nullptr; });
    // "u" already opens the custom colour dialog from this menu.
    QAction *undo = m_undo->createUndoAction(this, tr("U&ndo"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = m_undo->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QAction *fix = new QAction(tr("&Fix All"), this);
    fix->setObjectName(QStringLiteral("fixAllAction"));
    ConnectGuarded(fix, &QAction::triggered, this, &TColor_Scan::fixAll);
    QAction *first = m_ui->Edit1->actions().value(0);
    m_ui->Edit1->insertActions(first, {undo, redo});
    m_ui->Edit1->insertSeparator(first)->setObjectName(QStringLiteral("N1"));
    m_ui->Edit1->addAction(fix);
}

void TColor_Scan::pushStep(
    const QString &what, const SchemeModel::State &before, const QObject *run, bool schemeOnly)
{
    const SchemeModel::State &after = m_model->state();
    const bool schemeChanged = after.texts != before.texts || after.colors != before.colors;
    if (after == before || (schemeOnly && !schemeChanged))
        return;
    const QList<const QObject *> sliders = {m_ui->ScrollRed, m_ui->ScrollGreen, m_ui->ScrollBlue};
    const int runId = run ? int(sliders.indexOf(run)) + 1 : -1;
    const bool joins = run && run == m_keyRun;
    m_undo->push(new SchemeStep(*m_model, what, before, after, runId, joins));
    m_keyRun = run;
}

namespace {

QString levelStep(const QObject *slider, const QObject *red, const QObject *green)
{
    return slider == red  ? TColor_Scan::tr("Red Level")
        : slider == green ? TColor_Scan::tr("Green Level")
                          : TColor_Scan::tr("Blue Level");
}

} // namespace

void TColor_Scan::sliderMoved(const QScrollBar *slider)
{
    // A gesture of the mouse is one step, taken when the button comes up.
    if (m_gestureStart) {
        scrolled();
        return;
    }
    record(
        levelStep(slider, m_ui->ScrollRed, m_ui->ScrollGreen), [&] { scrolled(); },
        m_keySlider == slider ? slider : nullptr);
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
        if (!m_gestureStart && static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
            m_gestureStart = m_model->state();
        return false;
    case QEvent::MouseButtonRelease: {
        // The slider takes the release first: it may still move.
        static_cast<QObject *>(slider)->event(event);
        if (m_gestureStart &&
            !(static_cast<QMouseEvent *>(event)->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
            const SchemeModel::State before = *m_gestureStart;
            m_gestureStart.reset();
            pushStep(levelStep(slider, m_ui->ScrollRed, m_ui->ScrollGreen), before, nullptr, false);
        }
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        const QObject *was = m_keySlider;
        m_keySlider = slider;
        const auto restore = qScopeGuard([this, was] { m_keySlider = was; });
        static_cast<QObject *>(slider)->event(event);
        // A key the slider leaves goes on to its parents, as it would have.
        return event->isAccepted();
    }
    case QEvent::FocusOut:
        if (m_keyRun == slider)
            m_keyRun = nullptr;
        return false;
    default:
        return false;
    }
}

} // namespace huedora
