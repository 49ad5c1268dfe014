#pragma once

#include "ui/editor/EditorModel.h"

#include <juce_graphics/juce_graphics.h>

namespace ui::editor {

// The description of the editor page for the SonoCraft in the current slot:
// which tabs it shows, in which order, and for every parameter tab where each
// control sits. The page reads the description as a value and the groups in
// their structured form, so laying out parses nothing; both are also given as
// JSON texts on request. Reads the model only. Message thread only; no lock of its own.
class EditorLayoutModel {
public:
    // Knob controls (types 0 and 3) take a square cell, the others a wide one.
    static constexpr int kMargin = 32;
    static constexpr int kHorizontalGap = 20;
    static constexpr int kRowGap = 40;
    static constexpr int kKnobCell = 124;
    static constexpr int kWideCellWidth = 268;
    static constexpr int kWideCellHeight = 68;
    static constexpr int kMaximumContentWidth = 635;
    // "Tab type" of the special tabs.
    static constexpr const char* kWaveformTab = "Special tab: waveform";
    static constexpr const char* kExpressionPedalMappingsTab = "Special tab: expression pedal mappings";
    static constexpr const char* kGainResponseTab = "Special tab: compressor gainresponse";
    // Name and "Tab type" of the developer tabs, added after the others in
    // developer mode. The trace is a tab of the narrow page only.
    struct DeveloperTab {
        const char* name;
        const char* type;
    };
    static constexpr DeveloperTab kDeveloperTabs[] = {{"HARDWARE STATUS", "Hardware Status"},
                                                      {"LOG", "Log"},
                                                      {"USAGE LOG", "Usage Log"},
                                                      {"OPTIONS", "Options"},
                                                      {"TRACE", "Trace"}};
    static constexpr const char* kTraceTab = "Trace";
    static bool isDeveloperTabType(const juce::String& type);

    struct ControlPlacement {
        int controlType = 0;
        int parameterId = 0;
        juce::String name;
        juce::Rectangle<int> cell;
        bool startsNewRow = false;
        juce::StringArray visibleModifierIds;
        juce::StringArray hiddenModifierIds;
    };

    struct ControlGroup {
        juce::String name;
        int section = -1;
        int subsection = -1;
        juce::Array<ControlPlacement> placements;
        bool shouldShowSliderPopUp = false;
        int sliderPopupType = -1;
        int contentWidth = 0;
        int contentHeight = 0;
    };

    explicit EditorLayoutModel(EditorModel& model);

    // Builds the description anew from the current slot.
    void rebuild();
    // Developer mode: the next rebuild adds the developer tabs, and the
    // page's save offers the XML export besides the normal save.
    void setDeveloperMode(bool on) { developerMode = on; }
    bool isDeveloperMode() const { return developerMode; }
    // Stores the editor size and lays out every control group; a width of 0
    // or less changes nothing.
    void setSize(int width, int height);
    void updateAllModifierLinks();

    // The description as a value; void before the first rebuild.
    juce::var getDescription() const { return description; }
    // The description as JSON, made on request; "" before the first rebuild.
    juce::String getDescriptionJson() const;
    // The first group of that section and subsection (-1: whole section); null.
    const ControlGroup* findControlGroup(int section, int subsection) const;
    // That group as JSON, made on request; "" when there is none.
    juce::String getControlGroupJson(int section, int subsection) const;
    // How often a JSON text was asked for. The page reads the value and the
    // groups instead, so building and resizing it asks for none.
    int getJsonReadCount() const { return jsonReads; }

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const juce::OwnedArray<ControlGroup>& getControlGroups() const { return groups; }

    // The flow layout of one group's placements into a content area of the
    // given width (at most kMaximumContentWidth); returns the content height.
    static int layOut(juce::Array<ControlPlacement>& placements, int contentWidth);
    static juce::Point<int> cellSizeOf(int controlType);

private:
    void appendParameterTabs(juce::Array<juce::var>& tabs);
    void appendSpecialTabs(juce::Array<juce::var>& tabs) const;
    void appendModifierTabs(juce::Array<juce::var>& tabs) const;
    void appendProductSettingsTab(juce::Array<juce::var>& tabs) const;
    void appendDeveloperTabs(juce::Array<juce::var>& tabs) const;
    void makeControlGroup(int section, int subsection, const juce::String& name);
    void updateModifierLinks(ControlGroup& group) const;
    void layOutAll();

    EditorModel& model;
    int width = 0;
    int height = 0;
    juce::var description;
    mutable int jsonReads = 0;
    juce::OwnedArray<ControlGroup> groups;
    bool developerMode = false;
};

}  // namespace ui::editor
