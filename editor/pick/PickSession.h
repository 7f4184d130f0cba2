#pragma once

#include "core/color.h"
#include "core/scheme.h"
#include "core/words.h"
#include "editor/pick/Magnifier.h"
#include "widgets/platform/Desktop.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace huedora {

class OptionsModel;
class SchemeEditor;
class ScreenPicker;

// A pick from the screen into the selected property, or a run of four into
// the whole scheme, from the screen's pixels where this program may read
// them (X11) and through the desktop portal where it may not (Wayland): one
// queue of steps either way. Each pick goes into the scheme through the
// editor, the picks of a run as one step. What the session has to say (a
// prompt, a failure) it says with message.
class PickSession final : public QObject {
    Q_OBJECT

public:
    PickSession(Desktop &desktop, SchemeEditor &editor, OptionsModel &options, const Words &words,
        QWidget *owner);
    ~PickSession() override;

    // Starts picking one colour, or the whole scheme; asked again while
    // picking from the screen, nothing happens; while a portal request
    // waits, that one is given up.
    void start(bool wholeScheme);
    bool active() const;

    // The magnifier's lines: how a colour for the property reads against
    // the scheme (during a run, against the picks before it), at the level
    // the options hold.
    QStringList lines(SchemeProp prop, TColor color) const;

Q_SIGNALS:
    // A message that asks for nothing.
    void message(const QString &text);
    // What holds until quiet(): the desktop's picker is awaited.
    void waiting(const QString &text);
    // What was said no longer holds (a new pick starts, a run is done).
    void quiet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString prompt(SchemeProp prop) const;
    PickStep step(SchemeProp prop) const;
    void screenPicked(TColor color);
    void askPortal();
    void portalAnswered(const Desktop::PortalAnswer &answer);
    // Esc while the desktop's picker is awaited: the request is closed, the
    // picks so far stay.
    void cancelPortal();
    void waitForPortal(bool on);
    // The pick into the step's property: the selected one as it is when the
    // colour comes, or the run's.
    void apply(SchemeProp prop, TColor color);

    Desktop &m_desktop;
    SchemeEditor &m_editor;
    OptionsModel &m_options;
    Words m_words;
    QPointer<QWidget> m_owner;
    QPointer<ScreenPicker> m_picker; // made on first use
    // What is still to be picked, the first being picked now.
    std::vector<SchemeProp> m_steps;
    bool m_wholeScheme = false;
    bool m_waiting = false;
};

} // namespace huedora
