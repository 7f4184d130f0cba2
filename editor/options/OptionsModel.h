#pragma once

#include "core/paste.h"
#include "core/science/contrast.h"
#include "core/science/simulate.h"
#include "core/science/sliderspace.h"

#include <QObject>

namespace huedora {

// The options, and the one place they are kept: the level the contrast rows
// are held to, whether links are underlined, the simulation the preview
// shows, the scheme pages are read in, the space the sliders edit in, hint
// balloons, the tool bar and Save Settings; and the picker's: its
// magnifier's zoom, and whether a pick of the text or a link takes the
// text's colour rather than the pixel. The menus' check marks, the contrast
// window's radio buttons and check box are views of it; each change is
// reported once, by its own signal, and only when the value changes.
class OptionsModel final : public QObject {
    Q_OBJECT

public:
    explicit OptionsModel(QObject *parent = nullptr);

    TargetLevel level() const { return m_level; }
    bool linksUnderlined() const { return m_linksUnderlined; }
    LinkMarking linkMarking() const
    {
        return m_linksUnderlined ? LinkMarking::Underlined : LinkMarking::ColorAlone;
    }
    Vision vision() const { return m_vision; }
    PreferredScheme readAs() const { return m_readAs; }
    SliderSpace sliderSpace() const { return m_sliderSpace; }
    bool hints() const { return m_hints; }
    bool toolBar() const { return m_toolBar; }
    bool saveSettings() const { return m_saveSettings; }
    int magnifierZoom() const { return m_magnifierZoom; }
    bool pickTextColor() const { return m_pickTextColor; }

    void setLevel(TargetLevel level);
    void setLinksUnderlined(bool underlined);
    void setVision(Vision vision);
    void setReadAs(PreferredScheme scheme);
    void setSliderSpace(SliderSpace space);
    void setHints(bool on);
    void setToolBar(bool shown);
    void setSaveSettings(bool on);
    void setMagnifierZoom(int zoom);
    void setPickTextColor(bool on);

Q_SIGNALS:
    void levelChanged(huedora::TargetLevel level);
    void linksUnderlinedChanged(bool underlined);
    void visionChanged(huedora::Vision vision);
    void readAsChanged(huedora::PreferredScheme scheme);
    void sliderSpaceChanged(huedora::SliderSpace space);
    void hintsChanged(bool on);
    void toolBarChanged(bool shown);
    void saveSettingsChanged(bool on);
    void magnifierZoomChanged(int zoom);
    void pickTextColorChanged(bool on);

private:
    TargetLevel m_level = TargetLevel::LevelAA;
    bool m_linksUnderlined = false;
    Vision m_vision = Vision::Normal;
    PreferredScheme m_readAs = PreferredScheme::Light;
    SliderSpace m_sliderSpace = SliderSpace::Rgb;
    bool m_hints = true;
    bool m_toolBar = true;
    bool m_saveSettings = true;
    int m_magnifierZoom = 8;
    bool m_pickTextColor = false;
};

} // namespace huedora
