#pragma once

#include "ui/editor/EditorModel.h"

#include <juce_graphics/juce_graphics.h>

namespace ui::editor {

// The description of the editor page for the SonoCraft in the current slot:
// which tabs it shows, in which order, and for every parameter tab where each
// control sits. Both are JSON texts that the page and its views parse and read
// by key. Reads the model only. Message thread only; no lock of its own.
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
        juce::String json;
    };

    explicit EditorLayoutModel(EditorModel& model);

    // Builds the description anew from the current slot.
    void rebuild();
    // Stores the editor size and lays out every control group; a width of 0
    // or less changes nothing.
    void setSize(int width, int height);
    void updateAllModifierLinks();

    juce::String getDescriptionJson() const { return description; }
    // The first group of that section and subsection (-1: whole section); "".
    juce::String getControlGroupJson(int section, int subsection) const;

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
    void makeControlGroup(int section, int subsection, const juce::String& name);
    void updateModifierLinks(ControlGroup& group) const;
    void layOutAll();
    static void writeGroupJson(ControlGroup& group);

    EditorModel& model;
    int width = 0;
    int height = 0;
    juce::String description;
    juce::OwnedArray<ControlGroup> groups;
};

}  // namespace ui::editor
