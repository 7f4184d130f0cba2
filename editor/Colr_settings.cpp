#include "Colr_frm.h"

#include "Guard.h"
#include "PrivateProfile.h"

#include <QGuiApplication>
#include <QScreen>

using namespace huedora;

namespace {

const QString Colors = QStringLiteral("Colors");
const QString Options = QStringLiteral("Options");
const QString General = QStringLiteral("General");

QString keyword(SchemeProp prop)
{
    return QString::fromLatin1(PropKeyword(prop));
}

} // namespace

// Puts the window at a saved position, kept inside the available area of
// the screen it was on, or of the primary screen when that one is gone.
void TColor_Scan::placeWindow(int x, int y)
{
    const QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(x, y);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    move(x, y);
}

void TColor_Scan::FormCreate()
{
    ActiveProp = 'B';
    const PrivateProfile settings(PrivateProfile::defaultPath());
    settings.removeSaveLeftovers();
    for (const SchemeProp prop : SchemeProps) {
        controls(prop).valueLabel->setText(
            settings.readString(Colors, keyword(prop), QString::fromLatin1(PropDefault(prop))));
    }
    HlpHints->setChecked(settings.readBool(Options, QStringLiteral("Hints"), true));
    ToolBarMnu->setChecked(settings.readBool(Options, QStringLiteral("ToolBar"), true));
    SaveSettings->setChecked(settings.readBool(Options, QStringLiteral("SaveSettings"), true));
    // A saved position decides where the window opens; without one the
    // desktop places it.
    InitPlaced = !settings.readString(General, QStringLiteral("X"), QString()).isEmpty() ||
        !settings.readString(General, QStringLiteral("Y"), QString()).isEmpty();
    if (InitPlaced) {
        placeWindow(settings.readInt(General, QStringLiteral("X"), 0),
            settings.readInt(General, QStringLiteral("Y"), 0));
    }
    InitHints = HlpHints->isChecked();
    // As the file holds them, so that a close that keeps them writes the same
    // bytes.
    for (const SchemeProp prop : SchemeProps)
        InitColors[std::size_t(prop)] =
            settings.readBytes(Colors, keyword(prop), PropDefault(prop), 6);
    InitX = x();
    InitY = y();

    // A stored colour that does not convert is reported, and the options
    // still take effect: the check marks must name the window's state.
    Guarded(*desktop, this, [this] { ProcString(CompactSchemeText(valueTexts())); });
    HlpHints->setChecked(!HlpHints->isChecked());
    SwitchHints();
    // The window is laid out with the tool bar shown.
    if (!ToolBarMnu->isChecked()) {
        ToolBarMnu->setChecked(true);
        SwitchToolBar();
    }
}

void TColor_Scan::FormClose()
{
    // Settings that cannot be written are reported, and the program still
    // ends: there would be no other way to quit.
    Guarded(*desktop, this, [this] {
        PrivateProfile settings(PrivateProfile::defaultPath());
        // One replace of the file: a crash leaves the old settings or the new.
        PrivateProfile::Batch batch;
        if (SaveSettings->isChecked()) {
            for (const SchemeProp prop : SchemeProps)
                batch.writeString(Colors, keyword(prop), controls(prop).valueLabel->text());
            batch.writeBool(Options, QStringLiteral("Hints"), HlpHints->isChecked());
            batch.writeBool(Options, QStringLiteral("ToolBar"), ToolBarMnu->isChecked());
            batch.writeBool(Options, QStringLiteral("SaveSettings"), SaveSettings->isChecked());
            batch.writeInt(General, QStringLiteral("X"), x());
            batch.writeInt(General, QStringLiteral("Y"), y());
        } else {
            // Only the option itself outlives the run; "ToolBar" keeps what
            // it held.
            // A start without a saved position leaves the placing to the
            // desktop next time too.
            if (InitPlaced) {
                batch.writeInt(General, QStringLiteral("X"), InitX);
                batch.writeInt(General, QStringLiteral("Y"), InitY);
            }
            for (const SchemeProp prop : SchemeProps)
                batch.writeBytes(Colors, keyword(prop), InitColors[std::size_t(prop)]);
            batch.writeBool(Options, QStringLiteral("Hints"), InitHints);
            batch.writeBool(Options, QStringLiteral("SaveSettings"), SaveSettings->isChecked());
        }
        settings.write(batch);
    });
    if (FormSplash)
        FormSplash->close();
}
