#pragma once

#include "model/PedalSwitchState.h"
#include "ui/pages/CommandIds.h"
#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/EditorTabFactoryIf.h"
#include "ui/editor/ParameterViews.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

class ModifierView;

// The editor page of one SonoCraft: the title, the tabs of the layout
// description, the save button, and from 1280 pixels on the "MAPPING"
// modifier view in a panel right of the tabs. Built anew for each SonoCraft.
// Message thread only; `savingLock` guards the saving status.
class EditorContent : public juce::Component, private EditorModel::EditListener {
public:
    static constexpr int kTabAreaMaximumWidth = 640;
    static constexpr int kOptionalWindowWidth = 640;
    static constexpr int kWideLimit = kTabAreaMaximumWidth + kOptionalWindowWidth;
    static constexpr int kTabsTop = 54;
    static constexpr int kTabBarDepth = 36;
    static constexpr int kStatusTimer = 1;
    static constexpr int kStatusPeriodMs = 500;

    static constexpr const char* kSaveCaption = "Save SonoCraft";
    static constexpr const char* kSavedCaption = "SonoCraft saved successfully";
    static constexpr const char* kFailedCaption = "SonoCraft not saved";
    // After the name while the SonoCraft has edits not saved yet.
    static constexpr const char* kUnsavedMark = " (unsaved changes)";
    // After the name while the pedal it plays on is unplugged.
    static constexpr const char* kUnpluggedMark = " - pedal unplugged";

    static constexpr juce::CommandID kShowUserSonocraftStoreDialog = ui::commands::showUserSonocraftStoreDialog;
    static constexpr juce::CommandID kShowTemplateSaveDialog = ui::commands::showTemplateSaveDialog;
    // Normal save or XML export, in developer mode.
    static constexpr juce::CommandID kShowSaveSchemeSelectorDialog =
        ui::commands::showZaziredAriveSCSaveSchemeSelectorDialog;

    struct Layout {
        juce::Rectangle<int> tabs, title, saveButton, optionalWindow, mappingArea;
    };
    static Layout computeLayout(int width, int height);

    // The panel right of the tabs that holds the "MAPPING" view on wide pages.
    class OptionalMappingWindow : public juce::Component {
    public:
        OptionalMappingWindow() { addAndMakeVisible(inner); }
        void paint(juce::Graphics& g) override;
        juce::Component inner;
    };

    EditorContent(EditorModel& model, EditorLayoutModel& layout, TimerFactory timers, EditorTabFactoryIf* tabs);
    ~EditorContent() override;

    // The SonoCraft's name; the title marks it while it has unsaved edits
    // and while its pedal is unplugged.
    void setTitleText(const juce::String& text);
    void setPedalUnplugged(bool unplugged);
    juce::String getTitleText() const { return title.getText(); }
    // The name and its marks as the model has them now, as they fit the title's width.
    void showTitle();

    // What the library answered to a save, on the save button for a moment.
    void showSavingSucceeded();
    void showSavingFailed();
    juce::String getSaveCaption() const { return saveButton.getButtonText(); }
    void saveButtonClicked();

    void refreshControlValues() { parameterViews.refreshAllFromModel(); }
    void updateModifierLinks() { parameterViews.updateAllModifierLinks(); }
    void refreshModifierRanges() { parameterViews.refreshAllModifierRanges(); }
    // Writes the selected curve of each visible modifier view into the slot;
    // the edited view is among them, the others write back what they show.
    // Returns the points written.
    int commitModifierCurves();

    // The application's refreshes, forwarded to the tabs of the page; where
    // the page has no tab of the kind, that part does nothing.
    void refreshModifierViews(bool reload);
    void refreshSpecialWindows();
    // The marker of each modifier view whose active modifier is one of the
    // slot's, and the waveform after each of them.
    void showPotentiometerPositions();
    void refreshToggles();
    void refreshDipSwitches();
    void refreshExpressionPedalState();
    void applyProductSettingsJson(const juce::String& text);
    void showGainCurves();
    // The block of the footswitch whose mappings changed last; none changed yet: nothing.
    void showExpressionPedalMappings(const model::PedalSwitchState& switches);
    void setExpressionPedalPosition(int16_t position);

    // The page's special window or product settings tab of that class, or null.
    template <typename Tab>
    Tab* findTab() const {
        for (auto* tab : otherTabs)
            if (auto* found = dynamic_cast<Tab*>(tab))
                return found;
        return nullptr;
    }

    void buildTabs(bool narrow);
    juce::Component* findMappingModifierView() const;
    void showMappingViewInOptionalWindow();

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::TabbedComponent& getTabs() { return tabs; }
    ParameterViews& getParameterViews() { return parameterViews; }
    OptionalMappingWindow& getOptionalMappingWindow() { return optionalWindow; }
    juce::Button& getSaveButton() { return saveButton; }
    int getTabBuildCount() const { return tabBuildCount; }

private:
    enum class SavingState { idle, succeeded, failed };
    void forEachModifierView(const std::function<void(ModifierView&)>& action) const;
    void statusTick();
    void setSavingState(SavingState state, const char* caption);

    EditorModel& model;
    EditorLayoutModel& layout;
    EditorTabFactoryIf* tabFactory;
    void sonocraftEdited() override { showTitle(); }

    juce::String sonocraftName;
    bool pedalUnplugged = false;
    juce::Label title;
    ImageAndTextButtonWithBorder saveButton;
    // Modifier views with their tab names, in tab order.
    juce::OwnedArray<juce::Component> modifierViews;
    juce::StringArray modifierViewNames;
    juce::OwnedArray<juce::Component> otherTabs;
    OptionalMappingWindow optionalWindow;
    ParameterViews parameterViews;
    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};
    int lastWidth = -1;
    juce::String selectedTabName;
    int tabBuildCount = 0;

    juce::CriticalSection savingLock;
    SavingState savingState = SavingState::idle;
    int ticksInState = 0;
    std::unique_ptr<TimerService> statusTimer;
};

}  // namespace ui::editor
