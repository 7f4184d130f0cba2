#include "editor/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "storage/PrivateProfile.h"
#include "widgets/FrameExtents.h"
#include "widgets/Guard.h"
#include "widgets/Placement.h"
#include "widgets/WidgetColors.h"

#include <QGuiApplication>
#include <QScreen>

namespace huedora {

namespace {

const QString ColorsSection = QStringLiteral("Colors");
const QString OptionsSection = QStringLiteral("Options");
const QString GeneralSection = QStringLiteral("General");

QString keyword(SchemeProp prop)
{
    return QString::fromLatin1(PropKeyword(prop));
}

} // namespace

// Puts the window's frame at a saved position, its title bar kept inside the
// available area of the screen it was on, or of the primary screen when that
// one is gone. The close saves the frame's top-left, which is what the user
// moves; restoring that same point keeps runs from creeping by the title
// bar's height under a window manager.
void TColor_Scan::placeWindow(int x, int y)
{
    // Qt knows no frame before the window maps and would place the client
    // area at the point: ask the window manager what its frame will be, so
    // that the hand-over can place the frame itself.
    const QMargins frame = RequestFrameExtents(this).value_or(QMargins());
    QPoint at(x, y);
    const QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        at = KeepOnScreen(at, size().grownBy(frame), screen->availableGeometry());
    PlacedFrame = at;
    move(at);
}

void TColor_Scan::FormCreate()
{
    ActiveProp = 'B';
    const PrivateProfile settings(PrivateProfile::defaultPath());
    settings.removeSaveLeftovers();
    for (const SchemeProp prop : SchemeProps) {
        controls(prop).valueLabel->setText(settings.readString(
            ColorsSection, keyword(prop), QString::fromLatin1(PropDefault(prop))));
    }
    ui->HlpHints->setChecked(settings.readBool(OptionsSection, QStringLiteral("Hints"), true));
    ui->ToolBarMnu->setChecked(settings.readBool(OptionsSection, QStringLiteral("ToolBar"), true));
    ui->SaveSettings->setChecked(
        settings.readBool(OptionsSection, QStringLiteral("SaveSettings"), true));
    // A saved position decides where the window opens; without one the
    // desktop places it.
    InitPlaced = !settings.readString(GeneralSection, QStringLiteral("X"), QString()).isEmpty() ||
        !settings.readString(GeneralSection, QStringLiteral("Y"), QString()).isEmpty();
    if (InitPlaced) {
        placeWindow(settings.readInt(GeneralSection, QStringLiteral("X"), 0),
            settings.readInt(GeneralSection, QStringLiteral("Y"), 0));
    }
    InitHints = ui->HlpHints->isChecked();
    // As the file holds them, so that a close that keeps them writes the same
    // bytes.
    for (const SchemeProp prop : SchemeProps)
        InitColors[std::size_t(prop)] =
            settings.readBytes(ColorsSection, keyword(prop), PropDefault(prop), 6);
    InitX = PlacedFrame ? PlacedFrame->x() : x();
    InitY = PlacedFrame ? PlacedFrame->y() : y();

    // A stored colour that does not convert is reported, and the options
    // still take effect: the check marks must name the window's state.
    Guarded(this, [this] { ProcString(CompactSchemeText(valueTexts())); });
    ui->HlpHints->setChecked(!ui->HlpHints->isChecked());
    SwitchHints();
    // The window is laid out with the tool bar shown.
    if (!ui->ToolBarMnu->isChecked()) {
        ui->ToolBarMnu->setChecked(true);
        SwitchToolBar();
    }
}

void TColor_Scan::FormClose()
{
    // Settings that cannot be written are reported, and the program still
    // ends: there would be no other way to quit.
    Guarded(this, [this] {
        PrivateProfile settings(PrivateProfile::defaultPath());
        // One replace of the file: a crash leaves the old settings or the new.
        PrivateProfile::Batch batch;
        if (ui->SaveSettings->isChecked()) {
            for (const SchemeProp prop : SchemeProps)
                batch.writeString(ColorsSection, keyword(prop), controls(prop).valueLabel->text());
            batch.writeBool(OptionsSection, QStringLiteral("Hints"), ui->HlpHints->isChecked());
            batch.writeBool(OptionsSection, QStringLiteral("ToolBar"), ui->ToolBarMnu->isChecked());
            batch.writeBool(
                OptionsSection, QStringLiteral("SaveSettings"), ui->SaveSettings->isChecked());
            batch.writeInt(GeneralSection, QStringLiteral("X"), x());
            batch.writeInt(GeneralSection, QStringLiteral("Y"), y());
        } else {
            // Only the option itself outlives the run; "ToolBar" keeps what
            // it held.
            // A start without a saved position leaves the placing to the
            // desktop next time too.
            if (InitPlaced) {
                batch.writeInt(GeneralSection, QStringLiteral("X"), InitX);
                batch.writeInt(GeneralSection, QStringLiteral("Y"), InitY);
            }
            for (const SchemeProp prop : SchemeProps)
                batch.writeBytes(ColorsSection, keyword(prop), InitColors[std::size_t(prop)]);
            batch.writeBool(OptionsSection, QStringLiteral("Hints"), InitHints);
            batch.writeBool(
                OptionsSection, QStringLiteral("SaveSettings"), ui->SaveSettings->isChecked());
        }
        settings.write(batch);
    });
    if (FormSplash)
        FormSplash->close();
}

} // namespace huedora
