/*
 * Holds the option values and passes each setter through one template that compares, stores and
 * signals. The setters check no range, so a value is kept as the caller gives it.
 */
#include "editor/options/OptionsModel.h"

namespace huedora {

namespace {

// Sets a value and tells of it, only when it changes.
template<class T, class Signal>
void change(OptionsModel *model, T &held, T value, Signal signal)
{
    if (held == value)
        return;
    // Stored before the signal, so a slot that asks the model gets the new value, and one that
    // sets the same value again stops at the comparison.
    held = value;
    Q_EMIT(model->*signal)(value);
}

} // namespace

// The starting values come from the member initialisers and send no signal, so a view has to read
// them once itself.
OptionsModel::OptionsModel(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("OptionsModel"));
}

void OptionsModel::setLevel(TargetLevel level)
{
    change(this, m_level, level, &OptionsModel::levelChanged);
}

void OptionsModel::setLinksUnderlined(bool underlined)
{
    change(this, m_linksUnderlined, underlined, &OptionsModel::linksUnderlinedChanged);
}

void OptionsModel::setVision(Vision vision)
{
    change(this, m_vision, vision, &OptionsModel::visionChanged);
}

void OptionsModel::setReadAs(PreferredScheme scheme)
{
    change(this, m_readAs, scheme, &OptionsModel::readAsChanged);
}

void OptionsModel::setSliderSpace(SliderSpace space)
{
    change(this, m_sliderSpace, space, &OptionsModel::sliderSpaceChanged);
}

void OptionsModel::setHints(bool on)
{
    change(this, m_hints, on, &OptionsModel::hintsChanged);
}

void OptionsModel::setToolBar(bool shown)
{
    change(this, m_toolBar, shown, &OptionsModel::toolBarChanged);
}

void OptionsModel::setSaveSettings(bool on)
{
    change(this, m_saveSettings, on, &OptionsModel::saveSettingsChanged);
}

void OptionsModel::setMagnifierZoom(int zoom)
{
    change(this, m_magnifierZoom, zoom, &OptionsModel::magnifierZoomChanged);
}

void OptionsModel::setPickTextColor(bool on)
{
    change(this, m_pickTextColor, on, &OptionsModel::pickTextColorChanged);
}

} // namespace huedora
