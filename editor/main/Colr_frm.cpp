#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "core/pastecolor.h"
#include "core/science/colornames.h"
#include "editor/boxes/EnterColorBox.h"
#include "editor/boxes/KeyEntry.h"
#include "editor/boxes/Notice.h"
#include "editor/contrast/ContrastWindow.h"
#include "editor/main/CustomColorFiles.h"
#include "editor/main/MainLook.h"
#include "editor/main/PreviewTile.h"
#include "editor/main/SliderTracks.h"
#include "editor/main/SpaceSliders.h"
#include "editor/options/OptionsModel.h"
#include "editor/options/WindowSettings.h"
#include "editor/pick/PickSession.h"
#include "storage/CustomColors.h"
#include "storage/PrivateProfile.h"
#include "widgets/Guard.h"
#include "widgets/HelpPages.h"
#include "widgets/Placement.h"
#include "widgets/ReadableText.h"
#include "widgets/WidgetColors.h"
#include "widgets/platform/FrameExtents.h"
#include "widgets/platform/QtDesktop.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>

namespace huedora {

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

void showInFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

// Every new name is announced: a drag that leaves a name as it was must not
// announce it again.
void rename(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void setTextIfNew(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// Each simulation as its menu item and the window's title name it.
struct VisionText {
    Vision vision;
    const char *item;
    const char *title;
};
constexpr VisionText visionTexts[] = {
    {Vision::Normal, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Normal Vision"), nullptr},
    {Vision::Protanopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Protanopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Protanopia")},
    {Vision::Deuteranopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Deuteranopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Deuteranopia")},
    {Vision::Tritanopia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "T&ritanopia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Tritanopia")},
    {Vision::Achromatopsia, QT_TRANSLATE_NOOP("huedora::TColor_Scan", "&Achromatopsia"),
        QT_TRANSLATE_NOOP("huedora::TColor_Scan", "Achromatopsia")},
};
static_assert(std::size(visionTexts) == std::size_t(Vision::Achromatopsia) + 1);

// The item's object name, from the simulation's English name.
QString visionItemName(Vision vision)
{
    return QStringLiteral("Simulate") +
        QString::fromLatin1(VisionName(vision).data(), qsizetype(VisionName(vision).size()))
            .remove(QLatin1Char(' '));
}

QString readAsItemName(PreferredScheme scheme)
{
    return scheme == PreferredScheme::Dark ? QStringLiteral("ReadAsDark")
                                           : QStringLiteral("ReadAsLight");
}

const TColor white = 0xFFFFFF;

} // namespace

TColor_Scan::TColor_Scan(std::unique_ptr<Desktop> desktopToUse, const Words &words, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TColor_Scan>()),
      m_desktop(desktopToUse ? std::move(desktopToUse) : std::make_unique<QtDesktop>()),
      m_words(words), m_editor(new SchemeEditor(this)), m_options(new OptionsModel(this)),
      m_settings(std::make_unique<WindowSettings>(PrivateProfile::defaultPath()))
{
    m_ui->setupUi(this);
    AttachDesktop(this, *m_desktop);
    m_properties = {{
        {SchemeProp::BGColor, m_ui->RBBGColor, m_ui->BGLbl, m_ui->LblBGSum, nullptr},
        {SchemeProp::Text, m_ui->RBText, m_ui->TextLbl, m_ui->LblTextSum, m_ui->LblText},
        {SchemeProp::Link, m_ui->RBLink, m_ui->LinkLbl, m_ui->LblLinkSum, m_ui->LblLink},
        {SchemeProp::VLink, m_ui->RBVlink, m_ui->VLinkLbl, m_ui->LblVlinkSum, m_ui->LblVLink},
    }};
    m_channels = {{
        {SchemeEditor::Channel::Red, m_ui->ScrollRed, m_ui->EditRedHex, m_ui->EditRedDec,
            m_ui->LabelRedSlide},
        {SchemeEditor::Channel::Green, m_ui->ScrollGreen, m_ui->EditGreenHex, m_ui->EditGreenDec,
            m_ui->LabelGreenSlide},
        {SchemeEditor::Channel::Blue, m_ui->ScrollBlue, m_ui->EditBlueHex, m_ui->EditBlueDec,
            m_ui->LabelBlueSlide},
    }};
    m_colorFiles = new CustomColorFiles(*m_desktop, this);
    m_picking = new PickSession(*m_desktop, *m_editor, *m_options, m_words, this);
    // Fixed border, system menu only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_ui->ClientArea->setFixedSize(412, 320);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    ApplyDesignLook(this, *m_ui);
    layout()->activate();
    // Labels show value texts from the clipboard and the settings file:
    // plain text, whatever they hold.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    setUpKeyboard();
    // The sliders in other spaces, and their tracks, from the design's look.
    std::array<SpaceSliders::Channel, 3> sliders {};
    for (const ChannelView &channel : m_channels) {
        const std::size_t k = std::size_t(channel.channel);
        sliders[k] = {
            channel.slider, channel.hexBox, channel.decBox, channel.caption, m_decValues[k]};
    }
    m_spaceSliders = new SpaceSliders(
        sliders, {m_ui->HexLbl, m_ui->DecLbl}, m_words.decimalPoint,
        [this](int channel, double units) {
            Guarded(this, [&] {
                m_editor->slideTo(SchemeEditor::Channel(channel),
                    WithUnits(m_editor->model().workingPoint(), channel, units), false);
            });
        },
        this);
    m_tracks = new SliderTracks({m_ui->ScrollRed, m_ui->ScrollGreen, m_ui->ScrollBlue}, this);
    const QLabel *strip[] = {m_ui->BGLbl, m_ui->LblBGSum, m_ui->TextLbl, m_ui->LblTextSum,
        m_ui->LinkLbl, m_ui->LblLinkSum, m_ui->VLinkLbl, m_ui->LblVlinkSum};
    for (std::size_t k = 0; k < std::size(strip); ++k)
        m_stripHints[k] = strip[k]->toolTip();

    // The hand-over from the splash, counted from the window's creation.
    TmrSplash = new QTimer(this);
    TmrSplash->setObjectName(QStringLiteral("TmrSplash"));
    TmrSplash->setInterval(5000);
    TmrSplash->setSingleShot(true);

    setUpMenus();
    // Every view shows the models as they start, and follows them from here.
    showModel(
        SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Selection | SchemeModel::Working);
    connect(&m_editor->model(), &SchemeModel::changed, this,
        [this](SchemeModel::Parts parts) { Guarded(this, [&] { showModel(parts); }); });
    connectOptions();
    connectEditing();
    connect(m_picking, &PickSession::message, this,
        [this](const QString &text) { Guarded(this, [&] { say(text); }); });
    connect(m_picking, &PickSession::waiting, this,
        [this](const QString &text) { Guarded(this, [&] { say(text, true); }); });
    connect(m_picking, &PickSession::quiet, this, [this] {
        if (m_notice)
            m_notice->hide();
    });
    Guarded(this, [this] { FormCreate(); });
    TmrSplash->start();
}

TColor_Scan::~TColor_Scan()
{
    // The undo stack goes with the other children, after this window is no
    // longer one: nothing it does may reach the views then.
    m_editor->model().disconnect(this);
    // A pick still running gives the keyboard and the pointer back while the
    // desktop that grabbed them is still there.
    delete m_picking;
    DetachDesktop(this);
}

void TColor_Scan::setWindows(QWidget *splash, QWidget *help, QWidget *about, bool splashClicked)
{
    FormSplash = splash;
    HelpForm = help;
    AboutBox = about;
    // A click or a key on the splash hands over at once (eventFilter).
    if (FormSplash)
        FormSplash->installEventFilter(this);
    if (splashClicked && TmrSplash->isActive())
        Guarded(this, [this] { TmrSplashTimer(); });
}

void TColor_Scan::changeEvent(QEvent *event)
{
    // A new desktop palette: the design's colours are made readable on it.
    if (event->type() == QEvent::PaletteChange)
        Guarded(this, [this] { RefreshReadableTextColors(this); });
    QMainWindow::changeEvent(event);
}

// The menus' own items, and those made here: Undo and Redo, the picks, Fix
// All, Simulate and Read Pages As.
void TColor_Scan::setUpMenus()
{
    // The menus' separators by the names the rest of the form uses.
    for (QMenu *menu : {m_ui->FileMnu, m_ui->Edit1}) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                item->setObjectName(
                    menu == m_ui->FileMnu ? QStringLiteral("N2") : QStringLiteral("N1"));
        }
    }
    setUpUndo();
    setUpSimulate();
    setUpRead();
    setUpSliders();
    setUpCopyAs();
    setUpPicking();

    ConnectGuarded(TmrSplash, &QTimer::timeout, this, &TColor_Scan::TmrSplashTimer);
    ConnectGuarded(m_ui->ExitMnu, &QAction::triggered, this, &TColor_Scan::ExitMnuClick);
    ConnectGuarded(m_ui->SBQuit, &QToolButton::clicked, this, &TColor_Scan::ExitMnuClick);
    ConnectGuarded(m_ui->SBHelp, &QToolButton::clicked, this, &TColor_Scan::SBHelpClick);
    ConnectGuarded(m_ui->HlpUsage, &QAction::triggered, this, &TColor_Scan::SBHelpClick);
    ConnectGuarded(m_ui->HlpAbout, &QAction::triggered, this, &TColor_Scan::HlpAboutClick);

    ConnectGuarded(m_ui->SBCopy, &QToolButton::clicked, this, &TColor_Scan::SBCopyClick);
    ConnectGuarded(m_ui->CopyScheme1, &QAction::triggered, this, &TColor_Scan::SBCopyClick);
    ConnectGuarded(m_ui->copyCssAction, &QAction::triggered, this, &TColor_Scan::copyAsCss);
    ConnectGuarded(m_ui->SBPaste, &QToolButton::clicked, this, &TColor_Scan::SBPasteClick);
    ConnectGuarded(m_ui->PasteScheme1, &QAction::triggered, this, &TColor_Scan::SBPasteClick);
    const std::pair<QAction *, SchemeProp> copies[] = {{m_ui->CopyBackground1, SchemeProp::BGColor},
        {m_ui->CopyText1, SchemeProp::Text}, {m_ui->CopyLink1, SchemeProp::Link},
        {m_ui->CopyVLink1, SchemeProp::VLink}};
    for (const auto &[item, prop] : copies)
        ConnectGuarded(
            item, &QAction::triggered, this, [this, prop = prop] { copyProperty(prop); });

    ConnectGuarded(
        m_ui->checkContrastAction, &QAction::triggered, this, &TColor_Scan::showContrast);

    ConnectGuarded(m_ui->SBColor, &QToolButton::clicked, this, &TColor_Scan::ColorPanelClick);
    ConnectGuarded(m_ui->CustomColor1, &QAction::triggered, this, &TColor_Scan::ColorPanelClick);
    ConnectGuarded(m_ui->NewMnu, &QAction::triggered, this, [this] { m_colorFiles->newList(); });
    ConnectGuarded(m_ui->OpenMnu, &QAction::triggered, this, [this] { m_colorFiles->open(); });
    ConnectGuarded(m_ui->SaveMnu, &QAction::triggered, this, [this] { m_colorFiles->save(); });
    ConnectGuarded(m_ui->SaveAsMnu, &QAction::triggered, this, [this] { m_colorFiles->saveAs(); });

    // The options' items are views of the options: a click, a key or a
    // screen reader's action toggles them, and the model says what shows.
    ConnectGuarded(m_ui->ToolBarMnu, &QAction::toggled, this, &TColor_Scan::ToolBarMnuClick);
    ConnectGuarded(m_ui->HlpHints, &QAction::toggled, this, &TColor_Scan::HlpHintsClick);
    ConnectGuarded(m_ui->SaveSettings, &QAction::toggled, this, &TColor_Scan::SaveSettingsClick);
    // Double-clicks on the value strip and hint balloons (eventFilter); the
    // strip's labels are among the controls with hints.
    for (QWidget *control : hintControls())
        control->installEventFilter(this);
}

void TColor_Scan::setUpUndo()
{
    QUndoStack *stack = m_editor->undoStack();
    // "u" already opens the custom colour dialog from this menu.
    QAction *undo = stack->createUndoAction(this, tr("U&ndo"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = stack->createRedoAction(this, tr("&Redo"));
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

void TColor_Scan::setUpSimulate()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(tr("Si&mulate"));
    menu->setObjectName(QStringLiteral("SimulateMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("SimulateMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (const VisionText &text : visionTexts) {
        const Vision vision = text.vision;
        QAction *item = menu->addAction(tr(text.item));
        item->setObjectName(visionItemName(vision));
        item->setCheckable(true);
        item->setChecked(vision == m_options->vision());
        group->addAction(item);
        ConnectGuarded(item, &QAction::toggled, this, [this, item, vision] {
            if (item->isChecked())
                m_options->setVision(vision);
        });
    }
}

// Options > Read Pages As: the colour scheme a pasted page is read in, as a
// browser whose reader prefers it shows the page.
void TColor_Scan::setUpRead()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(tr("Read Pages &As"));
    menu->setObjectName(QStringLiteral("ReadAsMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("ReadAsMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::pair<PreferredScheme, QString> items[] = {
        {PreferredScheme::Light, tr("&Light")}, {PreferredScheme::Dark, tr("&Dark")}};
    for (const auto &[scheme, text] : items) {
        QAction *item = menu->addAction(text);
        item->setObjectName(readAsItemName(scheme));
        item->setCheckable(true);
        item->setChecked(scheme == m_options->readAs());
        group->addAction(item);
        ConnectGuarded(item, &QAction::toggled, this, [this, item, scheme = scheme] {
            if (item->isChecked())
                m_options->setReadAs(scheme);
        });
    }
}

// Options > Sliders: the space the three sliders edit in.
void TColor_Scan::setUpSliders()
{
    QMenu *menu = m_ui->OptionsMnu->addMenu(tr("Sli&ders"));
    menu->setObjectName(QStringLiteral("SlidersMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("SlidersMenuItem"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::pair<SliderSpace, QString> items[] = {{SliderSpace::Rgb, tr("&RGB")},
        {SliderSpace::Hsl, tr("&HSL")}, {SliderSpace::Oklch, tr("&OKLCH")}};
    for (const auto &[space, text] : items) {
        QAction *item = menu->addAction(text);
        item->setObjectName(
            QStringLiteral("Sliders") + QString::fromLatin1(SliderSpaceRow(space).name.data()));
        item->setCheckable(true);
        item->setChecked(space == m_options->sliderSpace());
        group->addAction(item);
        ConnectGuarded(item, &QAction::toggled, this, [this, item, space = space] {
            if (item->isChecked())
                m_options->setSliderSpace(space);
        });
    }
}

// Edit > Copy Color As: the selected property's colour in a notation.
void TColor_Scan::setUpCopyAs()
{
    auto *menu = new QMenu(tr("Copy Color &As"), m_ui->Edit1);
    menu->setObjectName(QStringLiteral("CopyAsMnu"));
    menu->menuAction()->setObjectName(QStringLiteral("CopyAsMenuItem"));
    // "&Hex" would share its letter with "&hsl()".
    const std::tuple<Notation, QString, const char *> items[] = {
        {Notation::Hex, tr("He&x"), "copyAsHex"}, {Notation::Rgb, tr("&rgb()"), "copyAsRgb"},
        {Notation::Hsl, tr("&hsl()"), "copyAsHsl"},
        {Notation::Oklch, tr("&oklch()"), "copyAsOklch"}};
    for (const auto &[notation, text, name] : items) {
        QAction *item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        ConnectGuarded(item, &QAction::triggered, this,
            [this, notation = notation] { copyColorAs(notation); });
    }
    m_ui->Edit1->insertMenu(m_ui->PasteScheme1, menu);
}

void TColor_Scan::setUpPicking()
{
    const struct {
        const char *name;
        QString text;
        QKeySequence keys;
        bool wholeScheme;
    } items[] = {
        {"pickAction", tr("P&ick from Screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
            false},
        {"pickSchemeAction", tr("Pick Sc&heme from Screen"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), true},
    };
    for (const auto &item : items) {
        auto *action = new QAction(item.text, this);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        ConnectGuarded(action, &QAction::triggered, this,
            [this, whole = item.wholeScheme] { m_picking->start(whole); });
        m_ui->Edit1->insertAction(m_ui->CustomColor1, action);
    }
    auto *enter = new QAction(tr("&Enter Color..."), this);
    enter->setObjectName(QStringLiteral("enterColorAction"));
    enter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ConnectGuarded(enter, &QAction::triggered, this, &TColor_Scan::enterColor);
    m_ui->Edit1->insertAction(m_ui->CustomColor1, enter);
    ConnectGuarded(m_ui->SBPick, &QToolButton::clicked, this, [this] { m_picking->start(false); });
    // File > Pick from Image, where picking from the screen cannot work; an
    // image dropped on the window opens the same way.
    auto *image = new QAction(tr("Pick from &Image..."), this);
    image->setObjectName(QStringLiteral("pickImageAction"));
    ConnectGuarded(image, &QAction::triggered, this, [this] { m_picking->pickFromImageFile(); });
    const QList<QAction *> file = m_ui->FileMnu->actions();
    const auto separator =
        std::find_if(file.begin(), file.end(), [](QAction *item) { return item->isSeparator(); });
    m_ui->FileMnu->insertAction(separator == file.end() ? nullptr : *separator, image);
    m_picking->takeImageDrops(this);
}

// The menus' check marks follow the options, and what the options change is
// shown.
void TColor_Scan::connectOptions()
{
    const auto check = [](QAction *item, bool on) {
        if (item->isChecked() != on) {
            const QSignalBlocker quiet(item);
            item->setChecked(on);
        }
    };
    connect(m_options, &OptionsModel::hintsChanged, this,
        [this, check](bool on) { check(m_ui->HlpHints, on); });
    connect(m_options, &OptionsModel::saveSettingsChanged, this,
        [this, check](bool on) { check(m_ui->SaveSettings, on); });
    connect(m_options, &OptionsModel::toolBarChanged, this, [this, check](bool on) {
        check(m_ui->ToolBarMnu, on);
        Guarded(this, [this] { SwitchToolBar(); });
    });
    connect(m_options, &OptionsModel::visionChanged, this, [this, check](Vision vision) {
        for (QAction *item : findChild<QMenu *>(QStringLiteral("SimulateMnu"))->actions())
            check(item, item->objectName() == visionItemName(vision));
        Guarded(this, [this] { showVision(); });
    });
    connect(m_options, &OptionsModel::readAsChanged, this, [this, check](PreferredScheme scheme) {
        for (QAction *item : findChild<QMenu *>(QStringLiteral("ReadAsMnu"))->actions())
            check(item, item->objectName() == readAsItemName(scheme));
    });
    connect(m_options, &OptionsModel::sliderSpaceChanged, this, [this, check](SliderSpace space) {
        for (QAction *item : findChild<QMenu *>(QStringLiteral("SlidersMnu"))->actions())
            check(item,
                item->objectName() ==
                    QStringLiteral("Sliders") +
                        QString::fromLatin1(SliderSpaceRow(space).name.data()));
        Guarded(this, [this] { showSpace(); });
    });
    // The tracks' marks follow the contrast window's level and links.
    connect(m_options, &OptionsModel::levelChanged, this,
        [this] { Guarded(this, [this] { showTracks(); }); });
    connect(m_options, &OptionsModel::linksUnderlinedChanged, this,
        [this] { Guarded(this, [this] { showTracks(); }); });
    check(m_ui->HlpHints, m_options->hints());
    check(m_ui->SaveSettings, m_options->saveSettings());
    check(m_ui->ToolBarMnu, m_options->toolBar());
}

// The radio buttons and the sliders: the editing of the selected property.
void TColor_Scan::connectEditing()
{
    for (const PropertyView &view : m_properties) {
        // Selecting a property rebuilds its value text: a step when that
        // changes it. On toggled too, so that a screen reader's action
        // selects as a click does; a click on the checked button selects it
        // again.
        ConnectGuarded(
            view.radio, &QRadioButton::toggled, this, [this, radio = view.radio, prop = view.prop] {
                if (radio->isChecked())
                    m_editor->select(prop);
            });
        ConnectGuarded(view.radio, &QRadioButton::clicked, this,
            [this, prop = view.prop] { m_editor->select(prop); });
    }
    // Every user move of a slider; positions set from code are blocked.
    for (const ChannelView &channel : m_channels) {
        // The action comes before the move it makes, with the position it
        // moves to: an action that moved nothing (a key at an end) is not
        // taken for the next move's.
        connect(channel.slider, &QScrollBar::actionTriggered, this,
            [this, k = std::size_t(channel.channel), slider = channel.slider](int action) {
                m_sliderActions[k] = {action, slider->sliderPosition()};
            });
        ConnectGuarded(channel.slider, &QScrollBar::valueChanged, this,
            [this, &channel] { sliderMoved(channel); });
        channel.slider->installEventFilter(this);
    }
}

// The keyboard's way in: the sliders take the focus and their keys (the form
// gives them focus, page step and tab order), the boxes take typed values,
// and the focused slider is framed.
void TColor_Scan::setUpKeyboard()
{
    // A box's Ctrl+C without a selection and its Ctrl+V of a text it does
    // not take are the scheme's, as from the Edit menu.
    const auto paste = [this](const QString &text) { pasteText(text); };
    for (const ChannelView &channel : m_channels) {
        new ValueBox(
            channel.hexBox, channel.slider, ChannelBase::Hex, *m_desktop, m_ui->CopyScheme1, paste);
        m_decValues[std::size_t(channel.channel)] = new ValueBox(
            channel.decBox, channel.slider, ChannelBase::Dec, *m_desktop, m_ui->CopyScheme1, paste);
    }
    // The Property group is one tab stop, at the checked button, as Qt makes
    // it once a button of the group has had the focus.
    for (const PropertyView &view : m_properties) {
        if (!view.radio->isChecked())
            view.radio->setFocusPolicy(Qt::FocusPolicy(view.radio->focusPolicy() & ~Qt::TabFocus));
    }
    new FocusMark({m_ui->ScrollRed, m_ui->ScrollGreen, m_ui->ScrollBlue}, m_ui->ClientArea);
}

void TColor_Scan::FormCreate()
{
    m_settings->read();
    // The tool bar goes as the option is loaded.
    m_settings->loadOptions(*m_options);
    // A saved position decides where the window opens; without one the
    // desktop places it.
    if (const std::optional<QPoint> frame = m_settings->position())
        placeWindow(*frame);
    m_settings->setStartPosition(m_placedFrame.value_or(pos()));
    // A stored colour that does not convert is reported, and the options
    // still take effect: the check marks must name the window's state. The
    // labels show what the file holds, also where it does not convert.
    Guarded(
        this, [this] { m_editor->start(m_settings->storedTexts(), m_settings->storedValues()); });
}

void TColor_Scan::FormClose()
{
    // Settings that cannot be written are reported, and the program still
    // ends: there would be no other way to quit.
    Guarded(this, [this] { m_settings->write(m_editor->model(), *m_options, pos()); });
    if (FormSplash)
        FormSplash->close();
}

// Puts the window's frame at a saved position, its title bar kept inside the
// available area of the screen it was on, or of the primary screen when that
// one is gone. The close saves the frame's top-left, which is what the user
// moves; restoring that same point keeps runs from creeping by the title
// bar's height under a window manager.
void TColor_Scan::placeWindow(QPoint frame)
{
    // Qt knows no frame before the window maps and would place the client
    // area at the point: ask the window manager what its frame will be, so
    // that the hand-over can place the frame itself.
    const QMargins extents = RequestFrameExtents(this).value_or(QMargins());
    const QScreen *screen = QGuiApplication::screenAt(frame);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        frame = KeepOnScreen(frame, size().grownBy(extents), screen->availableGeometry());
    m_placedFrame = frame;
    move(frame);
}

void TColor_Scan::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TColor_Scan::TmrSplashTimer()
{
    if (FormSplash)
        FormSplash->hide();
    // By now Qt has the window manager's answer about the frame, which may
    // also have moved the unmapped window: place the frame again as it maps.
    const bool place = m_placedFrame && !isVisible();
    if (place)
        move(*m_placedFrame);
    showInFront(this);
    // A window manager may still place a window as it likes (some take a
    // position at 0,0 for none): once it has, put the frame back where it
    // was saved.
    if (place) {
        QTimer::singleShot(200, this, [this] {
            Guarded(this, [this] {
                if (isVisible() && pos() != *m_placedFrame)
                    move(*m_placedFrame);
            });
        });
    }
    TmrSplash->stop();
}

void TColor_Scan::ExitMnuClick()
{
    close();
}

void TColor_Scan::SBHelpClick()
{
    openBeside(HelpForm);
}

void TColor_Scan::HlpAboutClick()
{
    showInFront(AboutBox);
}

void TColor_Scan::SBCopyClick()
{
    m_desktop->setClipboardText(
        QString::fromStdString(WholeSchemeText(m_editor->model().valueTexts())));
}

// In the notation of the sliders' space: RGB's is the hex it always was.
void TColor_Scan::copyAsCss()
{
    m_desktop->setClipboardText(QString::fromStdString(
        CssSchemeText(m_editor->model().valueTexts(), SpaceNotation(m_options->sliderSpace()))));
}

void TColor_Scan::copyColorAs(Notation notation)
{
    const SchemeModel &model = m_editor->model();
    m_desktop->setClipboardText(
        QString::fromStdString(ColorNotation(model.color(model.selected()), notation)));
}

void TColor_Scan::copyProperty(SchemeProp prop)
{
    const QString keyword = QString::fromLatin1(PropKeyword(prop));
    if (!m_desktop->confirm(this, tr("Copy %1 setting to the clipboard?").arg(keyword)))
        return;
    m_desktop->setClipboardText(QString::fromStdString(
        PropertyText(prop, m_editor->model().valueText(prop).toStdString())));
}

void TColor_Scan::SBPasteClick()
{
    pasteText(m_desktop->clipboardText());
}

void TColor_Scan::pasteText(const QString &clipboard)
{
    // Twice the paste's limit in UTF-16 units always holds its limit in
    // characters, where the paste cuts the text. This keeps a huge
    // clipboard text from being converted whole.
    const std::string text = clipboard.left(2 * qsizetype(MaxPasteText)).toStdString();
    const FoundValues values = PastedScheme(text, m_options->readAs());
    if (std::any_of(values.begin(), values.end(), [](const auto &value) { return bool(value); })) {
        m_editor->paste(values);
        return;
    }
    // No scheme: one colour into the selected property, over the background.
    const std::optional<css::SpaceColor> color = PastedColor(text);
    if (!color) {
        // No text at all: an image there (a screenshot) opens to pick from.
        if (clipboard.trimmed().isEmpty() && m_picking->pasteImage())
            return;
        // Colours that are neither a scheme nor one colour are named.
        const std::size_t found = ColorCount(text);
        if (found == 0)
            say(tr("No colours found in the clipboard."));
        else
            say(tr("%n colours found, but not as a scheme or one colour. Copy one of them.",
                nullptr, int(std::min<std::size_t>(found, INT_MAX))));
        return;
    }
    const SchemeModel &model = m_editor->model();
    const TColor under =
        model.selected() == SchemeProp::BGColor ? white : model.color(SchemeProp::BGColor);
    m_editor->setSelectedColor(SchemeEditor::ColorSource::Paste, OverColor(*color, under));
}

void TColor_Scan::ColorPanelClick()
{
    const TColor shown = m_editor->model().working();
    // A slot value that does not convert stops here, before the dialog.
    const SlotColors before = ReadSlots(m_colorFiles->colors());
    const Desktop::ColorChoice choice = m_desktop->pickColor(this, shown, before);
    // OK or Cancel, the slots go back into the list.
    WriteSlots(m_colorFiles->colors(), choice.slotColors);
    // The sliders and all their boxes, the decimal ones too, follow the
    // chosen colour into the property being edited.
    m_editor->setSelectedColor(
        SchemeEditor::ColorSource::CustomColor, choice.accepted ? choice.color : shown);
}

void TColor_Scan::enterColor()
{
    if (!m_enterBox) {
        m_enterBox = new EnterColorBox(this);
        ConnectGuarded(m_enterBox.data(), &QDialog::accepted, this, [this] {
            if (const std::optional<TColor> color = m_enterBox->color())
                m_editor->setSelectedColor(SchemeEditor::ColorSource::EnterColor, *color);
        });
    }
    const SchemeModel &model = m_editor->model();
    const SchemeProp prop = model.selected();
    const TColor under = prop == SchemeProp::BGColor ? white : model.color(SchemeProp::BGColor);
    m_enterBox->start(QStringLiteral("#") + model.valueText(prop), under);
    m_enterBox->open();
}

void TColor_Scan::say(const QString &text, bool lasting)
{
    if (!m_notice)
        m_notice = new Notice(m_ui->ClientArea, m_ui->PanelSB);
    if (lasting)
        m_notice->hold(text);
    else
        m_notice->say(text);
}

void TColor_Scan::ToolBarMnuClick()
{
    m_options->setToolBar(m_ui->ToolBarMnu->isChecked());
}

void TColor_Scan::HlpHintsClick()
{
    // The balloons themselves are held back in eventFilter.
    m_options->setHints(m_ui->HlpHints->isChecked());
}

void TColor_Scan::SaveSettingsClick()
{
    m_options->setSaveSettings(m_ui->SaveSettings->isChecked());
}

// The window's width and its left and top edges stay.
void TColor_Scan::SwitchToolBar()
{
    const bool show = m_options->toolBar();
    if (show == m_ui->PanelSB->isVisibleTo(this))
        return;
    const int height = m_ui->PanelSB->height();
    if (!show)
        m_ui->PanelSB->hide();
    const int move = show ? height : -height;
    const QList<QWidget *> moving = {m_ui->ColorPanel, m_ui->GBProperty, m_ui->LabelRedSlide,
        m_ui->LabelGreenSlide, m_ui->LabelBlueSlide, m_ui->ScrollRed, m_ui->ScrollGreen,
        m_ui->ScrollBlue, m_ui->HexLbl, m_ui->DecLbl, m_ui->EditRedHex, m_ui->EditRedDec,
        m_ui->EditGreenHex, m_ui->EditGreenDec, m_ui->EditBlueHex, m_ui->EditBlueDec,
        m_ui->PanelDigit};
    for (QWidget *control : moving)
        control->move(control->x(), control->y() + move);
    m_ui->ClientArea->setFixedHeight(m_ui->ClientArea->height() + move);
    if (show)
        m_ui->PanelSB->show();
}

QList<QWidget *> TColor_Scan::hintControls() const
{
    return {m_ui->ColorPanel, m_ui->LblText, m_ui->LblLink, m_ui->LblVLink, m_ui->ScrollRed,
        m_ui->ScrollGreen, m_ui->ScrollBlue, m_ui->EditRedHex, m_ui->EditGreenHex,
        m_ui->EditBlueHex, m_ui->EditRedDec, m_ui->EditGreenDec, m_ui->EditBlueDec, m_ui->RBBGColor,
        m_ui->RBText, m_ui->RBLink, m_ui->RBVlink, m_ui->BGLbl, m_ui->TextLbl, m_ui->LinkLbl,
        m_ui->VLinkLbl, m_ui->LblBGSum, m_ui->LblTextSum, m_ui->LblLinkSum, m_ui->LblVlinkSum,
        m_ui->PanelDigit, m_ui->SBCopy, m_ui->SBPaste, m_ui->SBPick, m_ui->SBColor, m_ui->SBHelp,
        m_ui->SBQuit, m_ui->HexLbl, m_ui->DecLbl};
}

TColor TColor_Scan::slidersColor() const
{
    return SliderColor(
        m_ui->ScrollRed->value(), m_ui->ScrollGreen->value(), m_ui->ScrollBlue->value());
}

// A slider's notification comes after it moved: its position is the new
// working value, for the property being edited.
void TColor_Scan::sliderMoved(const ChannelView &channel)
{
    const std::size_t k = std::size_t(channel.channel);
    const auto [taken, to] = std::exchange(m_sliderActions[k], {});
    const int action = to == channel.slider->value() ? taken : int(QAbstractSlider::SliderNoAction);
    const bool byKey = m_keySlider == channel.slider;
    if (m_spaceSliders->space() == SliderSpace::Rgb) {
        m_editor->slide(channel.channel, slidersColor(), byKey);
        return;
    }
    // A key moves the channel by its unit from where it stands exactly, not
    // from the slider's rounded position.
    m_editor->slideTo(channel.channel,
        SpaceSliders::Moved(
            m_editor->model().workingPoint(), int(k), action, channel.slider->value(), byKey),
        byKey);
}

// A press of the mouse on a slider starts a gesture that its release ends;
// key presses and wheel turns on one slider run together. True when the
// event has been handled here.
bool TColor_Scan::sliderEvent(const ChannelView &channel, QEvent *event)
{
    QScrollBar *slider = channel.slider;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The right button opens the slider's menu, whose moves are steps
        // of their own.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
            m_editor->beginGesture();
        return false;
    case QEvent::MouseButtonRelease:
        // The slider takes the release first: it may still move.
        static_cast<QObject *>(slider)->event(event);
        if (!(static_cast<QMouseEvent *>(event)->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
            m_editor->endGesture(channel.channel);
        return true;
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        const QScrollBar *was = m_keySlider;
        m_keySlider = slider;
        const auto restore = qScopeGuard([this, was] { m_keySlider = was; });
        static_cast<QObject *>(slider)->event(event);
        // A key the slider leaves goes on to its parents, as it would have.
        return event->isAccepted();
    }
    case QEvent::FocusOut:
        m_editor->endRun();
        return false;
    default:
        return false;
    }
}

bool TColor_Scan::eventFilter(QObject *watched, QEvent *event)
{
    for (const ChannelView &channel : m_channels) {
        if (watched == channel.slider) {
            bool handled = false;
            Guarded(this, [&] { handled = sliderEvent(channel, event); });
            if (handled)
                return true;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (watched == FormSplash && TmrSplash->isActive()) {
            Guarded(this, [this] { TmrSplashTimer(); });
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A double-click on a value or its caption copies the property.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            for (const PropertyView &view : m_properties) {
                if (watched == view.caption || watched == view.valueLabel) {
                    Guarded(this, [this, prop = view.prop] { copyProperty(prop); });
                    return true;
                }
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click on the preview tile, its sample lines included.
        if (watched == m_ui->ColorPanel &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
            m_ui->ColorPanel->rect().contains(
                static_cast<QMouseEvent *>(event)->position().toPoint())) {
            Guarded(this, [this] { ColorPanelClick(); });
            return true;
        }
        break;
    case QEvent::ToolTip:
        // A control's balloon shows only while hint balloons are on.
        if (!m_options->hints() && hintControls().contains(static_cast<QWidget *>(watched)))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TColor_Scan::showModel(SchemeModel::Parts parts)
{
    if (parts & SchemeModel::Texts)
        showValueTexts();
    if (parts & SchemeModel::Working)
        showWorking();
    if (parts & SchemeModel::Selection)
        showSelection();
    if (parts & SchemeModel::Colors) {
        showPreview();
        showColorNames();
    }
    if (parts & (SchemeModel::Working | SchemeModel::Selection | SchemeModel::Colors))
        showTracks();
}

// The value strip holds the value texts as they stand (what is copied and
// saved); a screen reader hears each as its property and value, "BGColor
// #000000" (its caption is left out of what a screen reader meets).
void TColor_Scan::showValueTexts()
{
    const SchemeModel &model = m_editor->model();
    for (const PropertyView &view : m_properties) {
        setTextIfNew(view.valueLabel, model.valueText(view.prop));
        rename(view.valueLabel,
            QString::fromLatin1(PropName(view.prop)) + QStringLiteral(" #") +
                model.valueText(view.prop));
    }
}

// The working value in the sliders, their boxes and the hidden working
// label; setting a slider from code raises no scroll notification.
void TColor_Scan::showWorking()
{
    const TColor working = m_editor->model().working();
    setTextIfNew(m_ui->LblColor, qs(ValueText(working)));
    if (m_spaceSliders->space() != SliderSpace::Rgb) {
        m_spaceSliders->showPoint(m_editor->model().workingPoint());
        return;
    }
    const Channels rgb = ChannelsOf(working);
    const std::array<int, 3> values = {rgb.red, rgb.green, rgb.blue};
    for (const ChannelView &channel : m_channels) {
        const int value = values[std::size_t(channel.channel)];
        channel.hexBox->setText(qs(HexText(value, 2)));
        {
            const QSignalBlocker quiet(channel.slider);
            channel.slider->setValue(value);
        }
        channel.decBox->setText(qs(DecText(value)));
    }
}

void TColor_Scan::showSelection()
{
    QRadioButton *radio = m_properties[std::size_t(m_editor->model().selected())].radio;
    if (!radio->isChecked()) {
        // Shown, not chosen: checking it must not select it again.
        const QSignalBlocker quiet(radio);
        radio->setChecked(true);
    }
    nameSliders();
}

// "BGColor red", "VLink blue": the sliders edit the selected property.
void TColor_Scan::nameSliders()
{
    const QString prop = QString::fromLatin1(PropName(m_editor->model().selected()));
    if (m_spaceSliders->space() != SliderSpace::Rgb) {
        m_spaceSliders->nameSliders(prop);
        return;
    }
    const QString patterns[] = {tr("%1 red"), tr("%1 green"), tr("%1 blue")};
    for (const ChannelView &channel : m_channels)
        rename(channel.slider, patterns[std::size_t(channel.channel)].arg(prop));
}

void TColor_Scan::showPreview()
{
    const SchemeColors shown = SimulateScheme(m_editor->model().colors(), m_options->vision());
    m_ui->ColorPanel->setBackground(shown[0]);
    for (const PropertyView &view : m_properties) {
        if (!view.sample)
            continue;
        const TColor color = shown[std::size_t(view.prop)];
        view.sample->setColors(color, shown[0]);
        // A sample line names the colour it shows.
        rename(view.sample,
            QString::fromLatin1(PropName(view.prop)) + QStringLiteral(" #") + qs(ValueText(color)));
    }
}

// "teal", or "near steelblue" and how far in Oklab, after the design's hint.
void TColor_Scan::showColorNames()
{
    const SchemeModel &model = m_editor->model();
    for (std::size_t k = 0; k < m_properties.size(); ++k) {
        const PropertyView &view = m_properties[k];
        const TColor color = model.color(view.prop);
        QStringList exact;
        for (const std::string_view name : ExactColorNames(color))
            exact << QString::fromLatin1(name.data(), qsizetype(name.size()));
        QString named = exact.join(QStringLiteral(", "));
        if (named.isEmpty()) {
            const NearestName nearest = NearestColorName(color);
            QString distance = QString::number(nearest.distance, 'f', 3);
            distance.replace(QLatin1Char('.'), QLatin1Char(m_words.decimalPoint));
            //: The nearest CSS colour name, and how far the colour is from it.
            named =
                tr("near %1 (%2 apart in Oklab)")
                    .arg(QString::fromLatin1(nearest.name.data(), qsizetype(nearest.name.size())),
                        distance);
        }
        QLabel *labels[] = {view.caption, view.valueLabel};
        for (std::size_t j = 0; j < 2; ++j) {
            const QString hint = m_stripHints[2 * k + j] + QLatin1Char('\n') + named;
            if (labels[j]->toolTip() != hint)
                labels[j]->setToolTip(hint);
        }
    }
}

// The sliders take the space's captions, ranges and boxes first, so that the
// working point the model then moves into the space shows in them.
void TColor_Scan::showSpace()
{
    const SliderSpace space = m_options->sliderSpace();
    m_spaceSliders->showSpace(space);
    m_editor->setSpace(space);
    showWorking();
    nameSliders();
    showTracks();
}

void TColor_Scan::showTracks()
{
    const std::array<bool, 3> changed = m_tracks->follow(m_editor->model(), *m_options);
    for (int k = 0; k < 3; ++k) {
        if (changed[std::size_t(k)])
            m_spaceSliders->describe(
                k, m_editor->model().workingPoint(), m_tracks->track(k), m_options->level());
    }
}

// The title says which simulation the preview shows.
void TColor_Scan::showVision()
{
    const char *title = visionTexts[std::size_t(m_options->vision())].title;
    //: The window's title while a simulation is on: the program, the simulation.
    setWindowTitle(title ? tr("Huedora - %1").arg(tr(title)) : QStringLiteral("Huedora"));
    showPreview();
}

void TColor_Scan::showContrast()
{
    if (!m_contrastWindow)
        makeContrastWindow();
    openBeside(m_contrastWindow);
}

// The contrast window applies its fixes through the editor, and takes this
// window's commands for the scheme and the help with their keys.
void TColor_Scan::makeContrastWindow()
{
    m_contrastWindow = new ContrastWindow(m_editor->model(), *m_options, m_words, this);
    connect(m_contrastWindow, &ContrastWindow::schemeChosen, this,
        [this](const SchemeColors &scheme, const QString &what, bool changedTextsOnly) {
            Guarded(this, [&] { m_editor->setScheme(scheme, what, changedTextsOnly); });
        });
    m_contrastWindow->addActions({findChild<QAction *>(QStringLiteral("UndoAction")),
        findChild<QAction *>(QStringLiteral("RedoAction")), m_ui->CopyScheme1, m_ui->PasteScheme1});
    // Its F1 opens the help where it tells of the contrast window.
    auto *help = new QAction(m_contrastWindow);
    help->setObjectName(QStringLiteral("ContrastHelpAction"));
    help->setShortcuts(m_ui->HlpUsage->shortcuts());
    m_contrastWindow->addAction(help);
    ConnectGuarded(help, &QAction::triggered, this, &TColor_Scan::showContrastHelp);
    // Beside this window where there is room, as wide as the room allows
    // down to its narrowest; where neither side has room but the screen is
    // wide enough for both (800 x 600), this window moves to the screen's
    // left edge to make it; where it is not, clear of the menu bar. Never
    // larger than the screen.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (area.isValid()) {
        QRect frame = frameGeometry();
        const QSize border = frame.size() - size();
        const int gap = 8;
        const auto roomBeside = [&] {
            return std::max(frame.left() - area.left(), area.right() - frame.right()) - gap -
                border.width();
        };
        if (roomBeside() < m_contrastWindow->minimumWidth() &&
            area.width() - frame.width() - gap - border.width() >=
                m_contrastWindow->minimumWidth() &&
            area.contains(frame)) {
            move(pos() + QPoint(area.left() - frame.left(), 0));
            frame = frameGeometry();
        }
        const int room = roomBeside();
        int wide = area.width() - border.width();
        int high = area.height() - border.height();
        if (room >= m_contrastWindow->minimumWidth()) {
            wide = room;
        } else {
            const QRect menu(m_ui->MainMenu->mapToGlobal(QPoint(0, 0)), m_ui->MainMenu->size());
            high = std::max(area.bottom() - menu.bottom(), menu.top() - area.top()) - gap -
                border.height();
        }
        m_contrastWindow->resize(m_contrastWindow->sizeWithin(wide, high));
    }
}

// Fix all says what it did in the contrast window, at the level chosen there.
void TColor_Scan::fixAll()
{
    showContrast();
    m_contrastWindow->fixAll();
}

void TColor_Scan::showContrastHelp()
{
    openBeside(HelpForm, m_contrastWindow);
    if (auto *pages = dynamic_cast<HelpPages *>(HelpForm.data()))
        pages->showTopic(HelpPages::Topic::Contrast);
}

// Shows a window; one that opens is placed beside this one, or beside the
// anchor given, where the desktop has room, and never over this one's menu
// bar.
void TColor_Scan::openBeside(QWidget *window, QWidget *anchor)
{
    if (!window)
        return;
    if (!anchor)
        anchor = this;
    if (!window->isVisible()) {
        const QRect frame = anchor->frameGeometry();
        // Before it first shows, a window's frame is taken to be as thick
        // as this one's.
        const QSize border = window->testAttribute(Qt::WA_WState_Created)
            ? window->frameGeometry().size() - window->size()
            : frameGeometry().size() - size();
        const QRect menu(m_ui->MainMenu->mapToGlobal(QPoint(0, 0)), m_ui->MainMenu->size());
        const QRect area = screen() ? screen()->availableGeometry() : frame;
        window->move(PlaceBeside(window->size() + border, frame, menu, area));
    }
    showInFront(window);
}

} // namespace huedora
