#include "editor/main/Colr_frm.h"
#include "ui_Colr_frm.h"

#include "storage/PrivateProfile.h"
#include "widgets/platform/FrameExtents.h"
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
const QString LinksUnderlinedKey = QStringLiteral("LinksUnderlined");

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
    m_placedFrame = at;
    move(at);
}

void TColor_Scan::FormCreate()
{
    // The model starts with BGColor selected, as the form does.
    const PrivateProfile settings(PrivateProfile::defaultPath());
    settings.removeSaveLeftovers();
    {
        const SchemeModel::Change texts(*m_model);
        for (const SchemeProp prop : SchemeProps) {
            m_model->setValueText(prop,
                settings.readString(
                    ColorsSection, keyword(prop), QString::fromLatin1(PropDefault(prop))));
        }
    }
    m_ui->HlpHints->setChecked(settings.readBool(OptionsSection, QStringLiteral("Hints"), true));
    m_ui->ToolBarMnu->setChecked(
        settings.readBool(OptionsSection, QStringLiteral("ToolBar"), true));
    m_ui->SaveSettings->setChecked(
        settings.readBool(OptionsSection, QStringLiteral("SaveSettings"), true));
    loadReadAs(settings.readString(OptionsSection, QStringLiteral("ReadPagesAs"), ReadAsMissing));
    // A saved position decides where the window opens; without one the
    // desktop places it.
    m_initPlaced = !settings.readString(GeneralSection, QStringLiteral("X"), QString()).isEmpty() ||
        !settings.readString(GeneralSection, QStringLiteral("Y"), QString()).isEmpty();
    if (m_initPlaced) {
        placeWindow(settings.readInt(GeneralSection, QStringLiteral("X"), 0),
            settings.readInt(GeneralSection, QStringLiteral("Y"), 0));
    }
    InitHints = m_ui->HlpHints->isChecked();
    // The contrast window's link marking: written only once turned on.
    if (!settings.readString(OptionsSection, LinksUnderlinedKey, QString()).isEmpty())
        InitLinksUnderlined = settings.readBool(OptionsSection, LinksUnderlinedKey, false);
    m_linksUnderlined = InitLinksUnderlined.value_or(false);
    // As the file holds them, so that a close that keeps them writes the same
    // bytes.
    for (const SchemeProp prop : SchemeProps)
        InitColors[std::size_t(prop)] =
            settings.readBytes(ColorsSection, keyword(prop), PropDefault(prop), 6);
    InitX = m_placedFrame ? m_placedFrame->x() : x();
    InitY = m_placedFrame ? m_placedFrame->y() : y();

    // A stored colour that does not convert is reported, and the options
    // still take effect: the check marks must name the window's state.
    Guarded(this, [this] { ProcString(CompactSchemeText(m_model->valueTexts())); });
    m_ui->HlpHints->setChecked(!m_ui->HlpHints->isChecked());
    SwitchHints();
    // The window is laid out with the tool bar shown.
    if (!m_ui->ToolBarMnu->isChecked()) {
        m_ui->ToolBarMnu->setChecked(true);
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
        if (m_ui->SaveSettings->isChecked()) {
            for (const SchemeProp prop : SchemeProps)
                batch.writeString(ColorsSection, keyword(prop), m_model->valueText(prop));
            batch.writeBool(OptionsSection, QStringLiteral("Hints"), m_ui->HlpHints->isChecked());
            batch.writeBool(
                OptionsSection, QStringLiteral("ToolBar"), m_ui->ToolBarMnu->isChecked());
            batch.writeBool(
                OptionsSection, QStringLiteral("SaveSettings"), m_ui->SaveSettings->isChecked());
            if (const auto readAs = readAsToSave())
                batch.writeString(OptionsSection, QStringLiteral("ReadPagesAs"), *readAs);
            batch.writeInt(GeneralSection, QStringLiteral("X"), x());
            batch.writeInt(GeneralSection, QStringLiteral("Y"), y());
            if (m_linksUnderlined || InitLinksUnderlined)
                batch.writeBool(OptionsSection, LinksUnderlinedKey, m_linksUnderlined);
        } else {
            // Only the option itself outlives the run; "ToolBar" keeps what
            // it held.
            // A start without a saved position leaves the placing to the
            // desktop next time too.
            if (m_initPlaced) {
                batch.writeInt(GeneralSection, QStringLiteral("X"), InitX);
                batch.writeInt(GeneralSection, QStringLiteral("Y"), InitY);
            }
            for (const SchemeProp prop : SchemeProps)
                batch.writeBytes(ColorsSection, keyword(prop), InitColors[std::size_t(prop)]);
            batch.writeBool(OptionsSection, QStringLiteral("Hints"), InitHints);
            batch.writeBool(
                OptionsSection, QStringLiteral("SaveSettings"), m_ui->SaveSettings->isChecked());
            if (InitLinksUnderlined)
                batch.writeBool(OptionsSection, LinksUnderlinedKey, *InitLinksUnderlined);
        }
        settings.write(batch);
    });
    if (FormSplash)
        FormSplash->close();
}

} // namespace huedora
