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

class ImageWindow;
class OptionsModel;
class SchemeEditor;
class ScreenPicker;

// A pick from the screen into the selected property, or a run of four into
// the whole scheme, from the screen's pixels where this program may read
// them (X11) and through the desktop portal where it may not (Wayland): one
// queue of steps either way. Picking from an image (a file, the clipboard's,
// one dropped on a window) works the same in a window of its own, made the
// first time one opens. Each pick goes into the scheme through the editor,
// the picks of a run as one step. What the session has to say (a prompt, a
// failure) it says with message.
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

    // File > Pick from Image: an image file chosen in the file dialog.
    void pickFromImageFile();
    // Opens an image file, or an image held in memory named as messages
    // name it, to pick from; throws what refuses it.
    void openImageFile(const QString &path);
    void openImage(const QByteArray &data, const QString &name);
    // The clipboard's image, where it holds one; false where it holds none.
    bool pasteImage();
    // Image files and images dropped on the window open to pick from.
    void takeImageDrops(QWidget *window);

    // The magnifier's lines: how a colour for the property reads against
    // the scheme (during a run, against the picks before it), at the level
    // the options hold.
    QStringList lines(SchemeProp prop, TColor color, bool wholeScheme) const;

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
    QString prompt(SchemeProp prop, bool wholeScheme) const;
    PickStep step(SchemeProp prop, bool wholeScheme) const;
    void screenPicked(TColor color);
    void askPortal();
    void portalAnswered(const Desktop::PortalAnswer &answer);
    // Esc while the desktop's picker is awaited: the request is closed, the
    // picks so far stay.
    void cancelPortal();
    void waitForPortal(bool on);
    // Where the portal cannot pick: the offer to pick from an image.
    void offerImage(const QString &text);
    ImageWindow *imageWindow();
    void showImage(QImage image, const QString &name);
    void imagePicked(TColor color);
    void showImageStep();
    bool dropped(QWidget *window, QEvent *event);
    // The pick into the step's property: the selected one as it is when the
    // colour comes, or the run's.
    void apply(SchemeProp prop, TColor color);

    Desktop &m_desktop;
    SchemeEditor &m_editor;
    OptionsModel &m_options;
    Words m_words;
    QPointer<QWidget> m_owner;
    QPointer<ScreenPicker> m_picker; // made on first use
    QPointer<ImageWindow> m_image; // made on first use
    // The image window's run of the whole scheme, the first being picked.
    std::vector<SchemeProp> m_imageSteps;
    QList<QPointer<QWidget>> m_dropTargets;
    QString m_imageFolder;
    // What is still to be picked, the first being picked now.
    std::vector<SchemeProp> m_steps;
    bool m_wholeScheme = false;
    bool m_waiting = false;
};

} // namespace huedora
