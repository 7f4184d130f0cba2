/*
 * Reads the window's settings from a profile file into parallel arrays (raw bytes, decoded text,
 * integer), all indexed by Setting, and at the end turns the program's state back into one batch
 * for the same file. read() has to come first, because the other methods answer from those arrays.
 * loadOptions(), storedValues() and position() pass on what was read, and setStartPosition()
 * records where the frame really went. write() then compares the current models with the arrays
 * and either stores the run's state or puts the start's back.
 */
#include "editor/options/WindowSettings.h"

#include "core/color.h"
#include "core/text.h"
#include "editor/options/OptionsModel.h"
#include "editor/scheme/SchemeModel.h"
#include "storage/PrivateProfile.h"

namespace huedora {

namespace {

// The size is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// Both reading and writing use these two constants, so what write() stores is what loadOptions()
// recognises.
const QByteArray Dark = QByteArrayLiteral("Dark");
const QByteArray Light = QByteArrayLiteral("Light");

} // namespace

WindowSettings::WindowSettings(QString path) : m_path(std::move(path)) { }

void WindowSettings::read()
{
    const PrivateProfile profile(m_path);
    profile.removeSaveLeftovers();
    // Every key in one pass over the file, however large it is.
    const std::vector<std::optional<QByteArray>> values = profile.readMany(SettingKeys);
    for (std::size_t i = 0; i < SettingKeys.size(); ++i) {
        const QString def = qs(SettingKeys[i].defaultValue);
        m_raw[i] = values[i];
        m_text[i] = PrivateProfile::stringOf(values[i], def);
        // The default goes through the same parser as the value, with 0 as the last resort when
        // the default is no number itself.
        m_number[i] = PrivateProfile::intOf(values[i], PrivateProfile::intOf(def.toUtf8(), 0));
    }
    m_startSpace = SliderSpaceNamed(m_text[std::size_t(Setting::Sliders)].toStdString())
                       .value_or(SliderSpace::Rgb);
}

// An empty value, as in a line "X=", counts as not held, the same as a missing key.
bool WindowSettings::holds(Setting setting) const
{
    return raw(setting) && !raw(setting)->isEmpty();
}

std::array<QString, 4> WindowSettings::storedTexts() const
{
    std::array<QString, 4> texts;
    for (const SchemeProp prop : SchemeProps)
        texts[std::size_t(prop)] = m_text[std::size_t(ColorSetting(prop))];
    return texts;
}

FoundValues WindowSettings::storedValues() const
{
    // Each value searched in a compact scheme text of its own, so that a
    // short one stays as it is rather than taking the next keyword's letters.
    FoundValues values;
    for (const SchemeProp prop : SchemeProps) {
        const std::string keyword(PropKeyword(prop));
        values[std::size_t(prop)] = FindSchemeValue(
            keyword + '#' + m_text[std::size_t(ColorSetting(prop))].toStdString(), keyword);
    }
    return values;
}

void WindowSettings::loadOptions(OptionsModel &options) const
{
    // Any nonzero number is on, so 5 or -1 works like 1.
    const auto on = [this](Setting setting) { return m_number[std::size_t(setting)] != 0; };
    options.setHints(on(Setting::Hints));
    options.setToolBar(on(Setting::ToolBar));
    options.setSaveSettings(on(Setting::SaveSettings));
    // Anything but "Dark" is Light.
    options.setReadAs(m_text[std::size_t(Setting::ReadPagesAs)].compare(
                          QLatin1String(Dark), Qt::CaseInsensitive) == 0
            ? PreferredScheme::Dark
            : PreferredScheme::Light);
    options.setLinksUnderlined(on(Setting::LinksUnderlined));
    options.setMagnifierZoom(m_number[std::size_t(Setting::MagnifierZoom)]);
    options.setPickTextColor(on(Setting::PickTextColor));
    options.setSliderSpace(m_startSpace);
}

std::optional<QPoint> WindowSettings::position() const
{
    if (!holds(Setting::X) && !holds(Setting::Y))
        return std::nullopt;
    // One held edge is enough to get here; the other then comes from its key's default, as read()
    // stored it.
    return QPoint(m_number[std::size_t(Setting::X)], m_number[std::size_t(Setting::Y)]);
}

void WindowSettings::write(
    const SchemeModel &scheme, const OptionsModel &options, QPoint frame) const
{
    PrivateProfile::Batch batch;
    // A value is skipped when three things hold together: the key is marked writtenOnlyOnceSet,
    // the file holds nothing for it, and the new value equals the default. If any of them fails,
    // the value is written, so going back to the default replaces an older choice in the file.
    const auto put = [&](Setting setting, const QByteArray &value) {
        const SettingKey &key = KeyOf(setting);
        // A choice never made is not written into a file that never held it.
        if (key.writtenOnlyOnceSet && !holds(setting) &&
            value == QByteArray(key.defaultValue.data(), qsizetype(key.defaultValue.size())))
            return;
        batch.writeBytes(qs(key.section), qs(key.key), value);
    };
    // Rebuilt from the number read at the start, so a stored 5 goes back as "1".
    const auto startFlag = [this](Setting setting) {
        return flag(m_number[std::size_t(setting)] != 0);
    };
    if (options.saveSettings()) {
        for (const SchemeProp prop : SchemeProps) {
            const Setting key = ColorSetting(prop);
            const QString &text = scheme.valueText(prop);
            // As the file held it when the run did not change it.
            put(key, raw(key) && text == m_text[std::size_t(key)] ? *raw(key) : text.toUtf8());
        }
        put(Setting::Hints, flag(options.hints()));
        put(Setting::ToolBar, flag(options.toolBar()));
        put(Setting::SaveSettings, flag(true));
        put(Setting::ReadPagesAs, options.readAs() == PreferredScheme::Dark ? Dark : Light);
        put(Setting::LinksUnderlined, flag(options.linksUnderlined()));
        put(Setting::MagnifierZoom, QByteArray::number(options.magnifierZoom()));
        put(Setting::PickTextColor, flag(options.pickTextColor()));
        if (options.sliderSpace() != m_startSpace) {
            const std::string_view name = SliderSpaceRow(options.sliderSpace()).name;
            put(Setting::Sliders, QByteArray(name.data(), qsizetype(name.size())));
        }
        put(Setting::X, QByteArray::number(frame.x()));
        put(Setting::Y, QByteArray::number(frame.y()));
    } else {
        // What the start read; "ToolBar", "ReadPagesAs" and "Sliders" keep what they
        // hold.
        for (const SchemeProp prop : SchemeProps) {
            const Setting key = ColorSetting(prop);
            const std::string_view start = raw(key)
                ? std::string_view(raw(key)->constData(), std::size_t(raw(key)->size()))
                : KeyOf(key).defaultValue;
            // Cut from the raw bytes, not from the decoded text, or from the default when the key
            // is missing: "FF8800AA" goes back as "FF8800". The views point into m_raw or the key
            // table, neither of which changes here, and the QByteArray below makes its own copy.
            const std::string_view six = FirstCharacters(start, 6);
            put(key, QByteArray(six.data(), qsizetype(six.size())));
        }
        put(Setting::Hints, startFlag(Setting::Hints));
        put(Setting::SaveSettings, flag(false));
        put(Setting::LinksUnderlined, startFlag(Setting::LinksUnderlined));
        // A start without a saved position leaves the placing to the desktop
        // next time too.
        if (position()) {
            // position() only decides whether to write; the numbers come from m_startFrame.
            // setStartPosition() must therefore have been called by now, or 0 and 0 are written.
            put(Setting::X, QByteArray::number(m_startFrame.x()));
            put(Setting::Y, QByteArray::number(m_startFrame.y()));
        }
    }
    // Until here put() has only gathered values, so an exception in the steps above leaves the
    // file untouched.
    PrivateProfile(m_path).write(batch);
}

} // namespace huedora
