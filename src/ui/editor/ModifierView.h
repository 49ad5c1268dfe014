#pragma once

#include "ui/pages/CommandIds.h"
#include "ui/editor/ModifierMapping.h"
#include "ui/editor/ModifierMappingWindow.h"
#include "ui/editor/ModifierModelIf.h"
#include "ui/pages/MappingCurveSelectButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <utility>

namespace ui::editor {

// One modifier tab ("MAPPING", "SQUEEZE" or "EXPRESSION PEDAL"): a panel to
// pick the modifier, three target boxes with curve-select buttons, the
// curve editor and a label pair per curve point for typed values.
class ModifierView : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public juce::Label::Listener,
                     public juce::ComboBox::Listener {
public:
    static constexpr juce::CommandID kModifierValuesHasChanged = ui::commands::modifierValuesHasChanged;
    static constexpr juce::CommandID kModifierControlledParameterHasChanged =
        ui::commands::modifierControlledParameterHasChanged;
    static constexpr int kCurveRadioGroup = 42;
    static constexpr int kModifierRadioGroup = 17185;
    // In place of the target boxes and the range when the current effect has
    // nothing the control could drive.
    static constexpr const char* kNoTargetsText = "No parameter of this effect can be mapped to its controls.";

    ModifierView(const juce::String& name, int groupIndex, ModifierModelIf& model);
    // The view of a "Modifier" tab of the editor layout description, built in
    // the page's order: modifiers with their curves, names, then the panel;
    // it shows the selected modifier's targets and first curve's texts as the
    // model holds them.
    static std::unique_ptr<ModifierView> fromDescription(const juce::var& tab, ModifierModelIf& model);
    ~ModifierView() override;

    void addModifier(const juce::Array<float>& curvePoints, const juce::String& type, const juce::String& id);
    // The targets the boxes offer; without any, the view says so instead.
    void setParameterNames(const juce::StringArray& names);
    bool hasTargets() const { return targetsOffered; }
    juce::Label& getNoTargetsNote() const { return *noTargetsNote; }
    void buildControlPanel();
    void setCurvePointTexts(const juce::StringArray& texts, const juce::String& minText, const juce::String& maxText);
    void setCurvePoints(const juce::String& id, const juce::Array<float>& values);
    juce::Array<float> getCurvePoints(int modifierIndex) const;
    int getSelectedModifierIndex() const;
    juce::String getSelectedModifierId() const;
    juce::String getActiveModifierId() const;
    // Outputs unchanged when no curve is selected.
    void findActiveCurve(int& modifierIndex, int& curve) const;
    int getSelectedCurve() const;
    void setActiveCurve(int curve);
    void selectModifier(int modifierIndex);
    void setSelectedTargets(int target0, int target1, int target2);
    void setMarkerPosition(float position);
    void clearCurve(const juce::String& id, int curve);
    void setLinearCurve(const juce::String& id, int curve);
    void updateSqueezeImage();
    void updateExpressionPedalImage();
    // The selected curve's point texts, range ends and targets as the model
    // has them now, the pedal picture, and with reload every modifier's curves.
    void refreshFromModel(bool reload);
    // The curve editor's marker at the active modifier's input position.
    void showPotentiometerPosition();

    juce::String getName() const { return name; }
    juce::Array<ModifierMapping>& getMappings() { return mappings; }
    int getSelectedTarget(int curve) const;
    int getActiveCurve() const;
    void clearPointLabels();
    void setCurveColours();

    // Children, for the page's tests and screenshots.
    ModifierMappingWindow* getCurveEditor() const { return curveEditor.get(); }
    juce::ComboBox& getTargetBox(int curve) const { return *targetBoxes[curve]; }
    juce::Button& getCurveButton(int curve) const { return *curveButtons[curve]; }
    int getModifierButtonCount() const { return modifierButtons.size(); }
    juce::Button& getModifierButton(int i) const { return *modifierButtons[i]; }
    int getFixedControlCount() const { return fixedControlPictures.size(); }
    juce::Component& getFixedControl(int i) const { return *fixedControlPictures[i]; }
    juce::Label& getControlCaption(int i) const { return *controlCaptions[i]; }
    int getPointLabelCount() const { return pointValueLabels.size(); }
    juce::Label& getPointValueLabel(int i) const { return *pointValueLabels[i]; }
    juce::Label& getPointUnitLabel(int i) const { return *pointUnitLabels[i]; }
    juce::Label& getMinLabel() const { return *minLabel; }
    juce::Label& getMaxLabel() const { return *maxLabel; }
    juce::Label& getMappingTitle() const { return *mappingTitle; }
    juce::Label& getRangeTitle() const { return *rangeTitle; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void labelTextChanged(juce::Label* label) override;
    void comboBoxChanged(juce::ComboBox* box) override;

private:
    void createPointLabels();
    void onCurveSelectClicked();
    // Acts for the button that is on; the radio group also reports the one it turned off.
    void onModifierButtonClicked(const juce::Button& clicked);
    // Point texts and range ends of curve c of the modifier into the labels.
    void showCurveTexts(const juce::String& id, int c);
    void showTargetsOf(const juce::String& id);
    ModifierMapping* findLastMapping(const juce::String& id);
    // Pictures with copies reduced for the size they were last drawn at.
    struct PictureSet {
        juce::Array<juce::Image> originals;
        juce::Array<juce::Image> scaled;
        int size = 0;
        int scale = 0;
    };

    // The picture of the resource as a button of size shows it, reduced once
    // per picture and size, not on every model refresh.
    const juce::Image& buttonPicture(const char* resource, int size);
    // The set's pictures reduced to size; reduced again only when the size or
    // the display scale changed since the last call, not on every paint.
    const juce::Array<juce::Image>& reduced(PictureSet& set, int size);
    // The link light on the wire, made again only for another display scale.
    const juce::Image& getLinkPicture();
    std::unique_ptr<juce::ImageButton> makePictureButton(const juce::Image& picture,
                                                         juce::Colour overlay = juce::Colours::transparentBlack) const;
    void setButtonPicture(juce::ImageButton& button, const juce::Image& picture) const;
    void paintWire(juce::Graphics& g);
    void paintPointPictures(juce::Graphics& g, int pointCount);

    std::unique_ptr<ModifierMappingWindow> curveEditor;
    ModifierModelIf& model;
    juce::Image mappedParameterLight;
    juce::Image linkPicture;
    int linkPictureScale = 0;
    juce::OwnedArray<juce::ComboBox> targetBoxes;
    juce::OwnedArray<MappingCurveSelectButton> curveButtons;
    juce::OwnedArray<juce::Button> modifierButtons;
    juce::OwnedArray<juce::Component> fixedControlPictures;
    juce::OwnedArray<juce::Label> controlCaptions;
    juce::Array<ModifierMapping> mappings;
    juce::OwnedArray<juce::Label> pointValueLabels;
    juce::OwnedArray<juce::Label> pointUnitLabels;
    std::unique_ptr<juce::Label> maxLabel;
    std::unique_ptr<juce::Label> minLabel;
    std::unique_ptr<juce::Label> mappingTitle;
    std::unique_ptr<juce::Label> rangeTitle;
    std::unique_ptr<juce::Label> noTargetsNote;
    bool targetsOffered = true;
    PictureSet knobPictures;
    PictureSet togglePictures;
    PictureSet squeezePictures;
    PictureSet pedalPictures;
    PictureSet outlinePicture;                                          // pedal groups only, loaded on the first paint
    std::map<std::pair<juce::String, int>, PictureSet> buttonPictures;  // by resource and size
    int margin = 15;
    int panelLeft = 0, panelRight = 0, panelTop = 0, panelBottom = 0;
    int controlWidth = 0, controlHeight = 0;
    juce::String name;
    int groupIndex = 0;
};

}  // namespace ui::editor
