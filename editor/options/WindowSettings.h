#pragma once

#include "core/scheme.h"
#include "core/science/sliderspace.h"
#include "storage/SettingKeys.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace huedora {

class OptionsModel;
class SchemeModel;

// The window's settings file: read once as the window is made, written once
// as it closes, through the one table of its keys. With Save Settings off the
// close writes what the start read, so that nothing of the run is kept but
// that choice; a value the run did not change is written back as the file
// held it, bytes the program cannot read included.
class WindowSettings {
public:
    explicit WindowSettings(QString path);

    // Reads every key; also removes what interrupted saves of this program
    // left beside the file.
    void read();

    // The value texts as the file holds them (cut to 255 characters), and
    // what each gives as a value text: its first six characters, as a
    // compact scheme text is searched.
    std::array<QString, 4> storedTexts() const;
    FoundValues storedValues() const;
    // The options into the model: hints, tool bar, Save Settings, Read Pages
    // As, underlined links, the magnifier's zoom, the text colour pick and
    // the sliders' space (RGB for a value that names none).
    void loadOptions(OptionsModel &options) const;
    // Where the window's frame was saved; none when the file holds neither
    // edge, so that the desktop places it.
    std::optional<QPoint> position() const;
    // Where the frame was placed at the start, which a close without Save
    // Settings writes back.
    void setStartPosition(QPoint frame) { m_startFrame = frame; }

    // Writes the settings in one replace of the file. Throws "Unable to
    // write to Huedora.ini" when it cannot be written; it is then as it was.
    void write(const SchemeModel &scheme, const OptionsModel &options, QPoint frame) const;

private:
    // The value read for a key, as the file holds it (trimmed, cut to 255
    // characters); none when the key is missing.
    const std::optional<QByteArray> &raw(Setting setting) const
    {
        return m_raw[std::size_t(setting)];
    }
    // Whether the file holds a value for the key.
    bool holds(Setting setting) const;

    QString m_path;
    std::array<std::optional<QByteArray>, SettingKeys.size()> m_raw;
    std::array<QString, SettingKeys.size()> m_text; // as decoded, or the default
    std::array<int, SettingKeys.size()> m_number {}; // as an integer, or the default's
    QPoint m_startFrame;
    // The sliders' space the file gave: a close writes the key only once
    // the run chose another, so that a value the program cannot read stays
    // as the file holds it until then.
    SliderSpace m_startSpace = SliderSpace::Rgb;
};

} // namespace huedora
