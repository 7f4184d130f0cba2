#include "editor/pick/PickSession.h"

#include "core/science/rowtext.h"
#include "editor/options/OptionsModel.h"
#include "editor/pick/ImageFile.h"
#include "editor/pick/ImageWindow.h"
#include "editor/pick/ScreenPicker.h"
#include "editor/scheme/SchemeEditor.h"
#include "widgets/Guard.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <array>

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

// Each property's pick: what the magnifier asks for in a run that picks the
// whole scheme, and the rows it reads for a colour, the first `alone` of
// them for a pick of the property alone, the first `inRun` in a run (where
// the first pick, the background, has nothing before it); and whether it
// offers the text's colour beside the pixel (the text and the links).
struct PropertyPick {
    SchemeProp prop;
    const char *schemePrompt;
    std::array<ContrastRow, 2> rows;
    std::size_t alone;
    std::size_t inRun;
    bool offersText;
};
constexpr PropertyPick propertyPicks[] = {
    {SchemeProp::BGColor, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click the page background"),
        {ContrastRow::TextOnBackground, ContrastRow::TextOnBackground}, 1, 0, false},
    {SchemeProp::Text, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click the text"),
        {ContrastRow::TextOnBackground, ContrastRow::TextOnBackground}, 1, 1, true},
    {SchemeProp::Link, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a link"),
        {ContrastRow::LinkOnBackground, ContrastRow::LinkAgainstText}, 1, 2, true},
    {SchemeProp::VLink, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a visited link"),
        {ContrastRow::VLinkOnBackground, ContrastRow::VLinkAgainstText}, 1, 2, true},
};
static_assert(std::size(propertyPicks) == SchemeProps.size());

constexpr const PropertyPick &pickOf(SchemeProp prop)
{
    return propertyPicks[std::size_t(prop)];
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

QString PickSession::prompt(SchemeProp prop, bool wholeScheme) const
{
    if (wholeScheme)
        return windowText(pickOf(prop).schemePrompt);
    return windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Click a colour for %1"))
        .arg(QString::fromLatin1(PropName(prop)));
}

PickStep PickSession::step(SchemeProp prop, bool wholeScheme) const
{
    return {prompt(prop, wholeScheme), pickOf(prop).offersText};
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
            [this](TColor color) { return lines(m_steps.front(), color, m_wholeScheme); });
        connect(m_picker, &ScreenPicker::picked, this,
            [this](TColor color) { Guarded(m_owner, [&] { screenPicked(color); }); });
        // The picks so far stay.
        connect(m_picker, &ScreenPicker::ended, this, [this] { m_steps.clear(); });
    }
    if (!m_picker->start(step(m_steps.front(), m_wholeScheme))) {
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
    m_picker->setStep(step(m_steps.front(), m_wholeScheme));
}

void PickSession::askPortal()
{
    // Said until the answer comes, a run's step above it.
    const QString waitingText = windowText(QT_TRANSLATE_NOOP(
        "huedora::TColor_Scan", "Waiting for the desktop's colour picker. Esc cancels."));
    Q_EMIT waiting(m_wholeScheme ? prompt(m_steps.front(), true) + QLatin1Char('\n') + waitingText
                                 : waitingText);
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
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (m_dropTargets.contains(qobject_cast<QWidget *>(watched))) {
            bool handled = false;
            auto *widget = static_cast<QWidget *>(watched);
            Guarded(widget->window(), [&] { handled = dropped(widget->window(), event); });
            if (handled)
                return true;
        }
        break;
    default:
        break;
    }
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
        Q_EMIT quiet();
        offerImage(windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
            "Picking from the screen needs the desktop portal, which this desktop does not "
            "offer.")));
        break;
    case Outcome::TooOld:
        Q_EMIT quiet();
        offerImage(windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan",
                                  "The desktop portal is too old to pick colours: its screenshot "
                                  "portal is version %1, picking needs version %2."))
                       .arg(answer.version)
                       .arg(Desktop::PortalPickVersion));
        break;
    }
    m_steps.clear();
}

// Where the portal cannot pick, an image always can: asked once the answer
// has been heard, outside the portal's reply.
void PickSession::offerImage(const QString &text)
{
    const QString question = text + QStringLiteral("\n\n") +
        windowText(QT_TRANSLATE_NOOP(
            "huedora::TColor_Scan", "Pick the colour from an image instead (a screenshot, say)?"));
    QTimer::singleShot(0, this, [this, question] {
        Guarded(m_owner, [&] {
            if (m_desktop.confirm(m_owner, question))
                pickFromImageFile();
        });
    });
}

ImageWindow *PickSession::imageWindow()
{
    if (m_image)
        return m_image;
    m_image = new ImageWindow(
        m_options,
        [this](TColor color) {
            const bool run = !m_imageSteps.empty();
            return lines(run ? m_imageSteps.front() : m_editor.model().selected(), color, run);
        },
        m_owner);
    connect(m_image, &ImageWindow::picked, this,
        [this](TColor color) { Guarded(m_image, [&] { imagePicked(color); }); });
    connect(m_image, &ImageWindow::schemeAsked, this, [this] {
        Guarded(m_image, [this] {
            // A run's picks join into one step, never into the step before.
            m_editor.endRun();
            m_imageSteps.assign(SchemeProps.begin(), SchemeProps.end());
            showImageStep();
        });
    });
    connect(m_image, &ImageWindow::runEnded, this, [this] {
        Guarded(m_image, [this] {
            // The picks so far stay.
            m_imageSteps.clear();
            showImageStep();
        });
    });
    // Outside a run a pick goes into the selected property, as it is then.
    connect(&m_editor.model(), &SchemeModel::changed, m_image, [this] {
        if (m_image && m_image->isVisible())
            Guarded(m_image, [this] { showImageStep(); });
    });
    takeImageDrops(m_image);
    return m_image;
}

void PickSession::showImageStep()
{
    const bool run = !m_imageSteps.empty();
    const SchemeProp prop = run ? m_imageSteps.front() : m_editor.model().selected();
    m_image->setStep(step(prop, run), run);
}

void PickSession::imagePicked(TColor color)
{
    if (m_imageSteps.empty()) {
        m_editor.setSelectedColor(SchemeEditor::ColorSource::Pick, color);
    } else {
        const SchemeProp prop = m_imageSteps.front();
        m_imageSteps.erase(m_imageSteps.begin());
        m_editor.pickIntoScheme(prop, color);
    }
    showImageStep();
}

void PickSession::showImage(QImage image, const QString &name)
{
    ImageWindow *window = imageWindow();
    m_imageSteps.clear();
    window->setImage(std::move(image), name);
    showImageStep();
    window->show();
    window->raise();
    window->activateWindow();
}

void PickSession::pickFromImageFile()
{
    const std::optional<QString> path = m_desktop.openImageFileName(m_owner, m_imageFolder);
    if (path)
        openImageFile(*path);
}

void PickSession::openImageFile(const QString &path)
{
    QImage image = ImageFile::read(path);
    m_imageFolder = QFileInfo(path).absolutePath();
    showImage(std::move(image), QFileInfo(path).fileName());
}

void PickSession::openImage(const QByteArray &data, const QString &name)
{
    showImage(ImageFile::read(data, name), name);
}

bool PickSession::pasteImage()
{
    const QByteArray data = m_desktop.clipboardImage();
    if (data.isEmpty())
        return false;
    openImage(data, windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "the clipboard's image")));
    return true;
}

// The window and its boxes, which would take a dropped file's name as text.
void PickSession::takeImageDrops(QWidget *window)
{
    window->setAcceptDrops(true);
    QList<QWidget *> targets = {window};
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        targets << box;
    for (QWidget *target : targets) {
        target->installEventFilter(this);
        m_dropTargets << target;
    }
}

// The first local file of a drop, or else the image it carries.
bool PickSession::dropped(QWidget *window, QEvent *event)
{
    const auto *drop = static_cast<const QDropEvent *>(event);
    const QMimeData *data = drop->mimeData();
    QString file;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) {
            file = url.toLocalFile();
            break;
        }
    }
    QString image;
    for (const QString &format : data->formats()) {
        if (format.startsWith(QLatin1String("image/"))) {
            image = format;
            break;
        }
    }
    if (file.isEmpty() && image.isEmpty())
        return false;
    if (event->type() != QEvent::Drop) {
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    }
    static_cast<QDropEvent *>(event)->acceptProposedAction();
    const QPointer<QWidget> guard = window;
    // Opened once the drop is done: the window the image opens in comes to
    // the front, and the dragging program must not wait on an error box.
    QTimer::singleShot(0, this, [this, guard, file, image, bytes = data->data(image)] {
        Guarded(guard ? guard.data() : m_owner.data(), [&] {
            if (!file.isEmpty())
                openImageFile(file);
            else
                openImage(bytes,
                    windowText(QT_TRANSLATE_NOOP("huedora::TColor_Scan", "the dropped image")));
        });
    });
    return true;
}

QStringList PickSession::lines(SchemeProp prop, TColor color, bool wholeScheme) const
{
    SchemeColors scheme = m_editor.model().colors();
    scheme[std::size_t(prop)] = color;
    const TargetLevel level = m_options.level();
    const PropertyPick &pick = pickOf(prop);
    const std::size_t count = wholeScheme ? pick.inRun : pick.alone;
    QStringList lines;
    for (std::size_t i = 0; i < count; ++i) {
        const ContrastRow row = pick.rows[i];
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
