#pragma once

#include "core/color.h"
#include "core/scheme.h"
#include "core/science/contrast.h"
#include "core/science/sliderspace.h"

#include <QObject>
#include <QString>
#include <QUndoCommand>

#include <array>
#include <optional>
#include <string>

namespace huedora {

// The editing state, and the one place it is kept: the four value texts
// (what is copied and saved, also one that failed to convert), the four
// colours (what the preview shows), the selected property and the working
// value (the colour the sliders show), and beside each colour its point in
// the sliders' space. A point stays as the sliders left it for as long as it
// gives its property's colour, so that a channel moved away and back, or a
// grey's hue, is where it was; a colour set any other way brings its own
// point. The window's controls are views of it. Every change is reported once, with what it
// touched; the changes made while a Change lives are reported together when it ends, so that a
// paste or a Fix All is one report however many properties it sets.
class SchemeModel final : public QObject {
    Q_OBJECT

public:
    enum Part {
        Texts = 0x1,
        Colors = 0x2,
        Selection = 0x4,
        Working = 0x8,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    struct State {
        std::array<QString, 4> texts;
        SchemeColors colors {};
        SchemeProp selected = SchemeProp::BGColor;
        TColor working = 0;
        // Each property's point, in the order of SchemeProps.
        std::array<SpacePoint, 4> points {};
        bool operator==(const State &) const = default;
    };

    // While one lives, changes are gathered and reported when the last one
    // ends, also when an error ends the change part way.
    class Change {
    public:
        explicit Change(SchemeModel &model);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        SchemeModel &m_model;
    };

    // The design's scheme: texts and colours at their defaults, BGColor
    // selected, the sliders at 0.
    explicit SchemeModel(QObject *parent = nullptr);

    const State &state() const { return m_state; }
    const QString &valueText(SchemeProp prop) const { return m_state.texts[index(prop)]; }
    std::array<std::string, 4> valueTexts() const;
    TColor color(SchemeProp prop) const { return m_state.colors[index(prop)]; }
    const SchemeColors &colors() const { return m_state.colors; }
    SchemeProp selected() const { return m_state.selected; }
    TColor working() const { return m_state.working; }
    // The working value in the sliders' space.
    const SpacePoint &workingPoint() const { return point(selected()); }
    const SpacePoint &point(SchemeProp prop) const { return m_state.points[index(prop)]; }
    SliderSpace space() const { return m_space; }

    // The sliders' space: every point is taken into it (no undo step; the
    // sliders show the working value again).
    void setSpace(SliderSpace space);
    // Puts a whole state back (an undo, a redo).
    void setState(const State &state);

    // A value text as it stands, the colour left as it is.
    void setValueText(SchemeProp prop, const QString &text);

    // Selecting a property: its value text is rebuilt from its colour,
    // whatever it held, and the working value takes the colour.
    void select(SchemeProp prop);

    // A colour into a property: its value text is rebuilt from it, and the
    // sliders take it when the property is the selected one (a slider's
    // move, a pick, a pasted colour); bits 24-31 are dropped.
    void setPropertyColor(SchemeProp prop, TColor color);
    // A point into a property: its colour is the point's, its value text is
    // rebuilt from that, and the point is kept as it is (a slider's move).
    void setPropertyPoint(SchemeProp prop, const SpacePoint &point);

    // What a value text that does not convert leaves of its property.
    enum class Stopped {
        // Its text and colour from before: a paste leaves the property as
        // it was, so that what is copied is what the preview shows.
        KeepsProperty,
        // The new text, with its old colour: the settings' texts at the
        // start, as the property's label shows what the file held.
        KeepsFoundText,
    };

    // Values as a scheme text gives them (nothing: not found), property by
    // property: each text is set and converted to the property's colour (a
    // value read as a colour brings its own); a selected property is then
    // selected again, so that the sliders show it. A text that does not
    // convert stops it with ConvertError: that property is left as stopped
    // says, the properties before it keep what they received, and those
    // after it are not looked at.
    void applyValueTexts(const FoundValues &values, Stopped stopped = Stopped::KeepsProperty);

    // Colours for the whole scheme. The value texts are rebuilt from them,
    // or only those of the colours that change (a text that failed to
    // convert stays where its colour stays); a rebuilt selected property is
    // selected again. Bits 24-31 are dropped.
    void setColors(const SchemeColors &colors, bool changedTextsOnly = false);

Q_SIGNALS:
    void changed(huedora::SchemeModel::Parts parts);

private:
    static std::size_t index(SchemeProp prop) { return static_cast<std::size_t>(prop); }
    void touch(Parts parts);
    void setColor(SchemeProp prop, TColor color);
    void setWorking(TColor color);
    // A property's point is its colour's unless it gives that colour already.
    void keepPoint(SchemeProp prop);

    State m_state;
    SliderSpace m_space = SliderSpace::Rgb;
    int m_changes = 0; // Change objects alive
    Parts m_pending;
};

// A change of the scheme as one undo step: the model's states before and
// after. The change is made before the step is pushed, so its first redo has
// nothing to do. Steps of one run (the same id, not -1) join when the later
// one says so; a run that comes back to where it started undoes nothing.
class SchemeStep final : public QUndoCommand {
public:
    SchemeStep(SchemeModel &model, const QString &what, SchemeModel::State before,
        SchemeModel::State after, int run = -1, bool joinsRun = false);

    int id() const override { return m_run; }
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    SchemeModel &m_model;
    SchemeModel::State m_before;
    SchemeModel::State m_after;
    int m_run;
    bool m_joinsRun;
    bool m_pushed = false;
};

} // namespace huedora

Q_DECLARE_OPERATORS_FOR_FLAGS(huedora::SchemeModel::Parts)
