/*
 * Builds and runs one editor page: title, tabs, save button and, on a wide page, a second column
 * for the mapping view. The first layout, and later each crossing of the wide limit, makes the
 * tabs and their views anew from the layout description. After that the refresh methods look up
 * the views that are present and have them read the model again; a view the page lacks is skipped.
 * Saving is only requested here by a command, and its outcome comes back through
 * showSavingSucceeded or showSavingFailed.
 */
#include "ui/editor/EditorContent.h"

#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ModifierView.h"
#include "ui/editor/ProductSettings.h"
#include "ui/editor/WaveformWindow.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/ShortenedText.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui::editor {
namespace {

// Compared exactly with the tab name from the description; it decides which modifier view moves to
// the second column.
constexpr const char* kMappingTabName = "MAPPING";
constexpr float kSaveImageHeight = 0.45f;
// What a save did stays on the button long enough to be read.
constexpr int kSavedHoldTicks = 6;
// Counted in timer ticks, so the time shown is this many times kStatusPeriodMs.
constexpr int kFailedHoldTicks = 6;

// Fills an area with square upper and round lower corners, so that it joins the tab above without
// a gap. An area without width or height draws nothing.
void fillBottomRounded(juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour) {
    if (area.isEmpty())
        return;
    // Half the smaller side limits the radius: an area 6 high gets 3 instead of 5.
    const float radius = juce::jmin(5.0f, area.getWidth() / 2.0f, area.getHeight() / 2.0f);
    juce::Path path;
    path.addRoundedRectangle((float)area.getX(), (float)area.getY(), (float)area.getWidth(), (float)area.getHeight(),
                             radius, radius, false, false, true, true);
    g.setColour(colour);
    g.fillPath(path);
}

}  // namespace

// Pure arithmetic on the page size, without touching a component. The tabs end 129 - kTabsTop
// above the page's bottom, which leaves the save button a fixed height of 114 - kTabsTop and a
// lower edge 10 above the bottom. The second column starts at x = t and ends 5 above the bottom.
EditorContent::Layout EditorContent::computeLayout(int width, int height) {
    Layout layout;
    // The tabs take the page, or its first column where the mapping shows beside them.
    const int t = width >= kWideLimit ? kTabAreaMaximumWidth : width;
    layout.tabs = {0, kTabsTop, t - 5, height - 129};
    layout.title = {0, 0, layout.tabs.getWidth(), kTabsTop - 5};
    layout.saveButton = {5, layout.tabs.getBottom() + 5, layout.tabs.getWidth() - 20,
                         height - layout.tabs.getBottom() - 15};
    layout.optionalWindow = {layout.tabs.getRight() + 5, kTabsTop + kTabBarDepth, kOptionalWindowWidth - 5,
                             height - kTabsTop - kTabBarDepth - 5};
    // Relative to the optional window, hence the origin 0, 0. The height is that of the tabs
    // without their bar.
    layout.mappingArea = {0, 0, kOptionalWindowWidth - 5, (height - 129) - kTabBarDepth};
    return layout;
}

void EditorContent::OptionalMappingWindow::paint(juce::Graphics& g) {
    fillBottomRounded(g, getLocalBounds(), palette::dark);
}

// Sets up the fixed parts only. The tabs are left empty here, because whether the mapping gets a
// tab depends on the width, which is known first in resized.
EditorContent::EditorContent(EditorModel& editorModel, EditorLayoutModel& layoutModel, TimerFactory timers,
                             EditorTabFactoryIf* factory)
    : model(editorModel),
      layout(layoutModel),
      tabFactory(factory),
      saveButton(kSaveCaption),
      parameterViews(editorModel, layoutModel, timers),
      statusTimer(timers()) {
    title.setFont(makeSansFont16());
    title.setJustificationType(juce::Justification::centredBottom);
    title.setColour(juce::Label::textColourId, palette::nearWhite);
    addAndMakeVisible(title);
    // Added without being shown; resized makes it visible on a wide page.
    addChildComponent(optionalWindow);

    // No description, no title: never a placeholder text.
    const auto description = layout.getDescription();
    setTitleText(description.isObject() ? description["EditedSonoCraftName"].toString() : juce::String());

    tabs.setOutline(0);
    tabs.setIndent(0);
    addAndMakeVisible(tabs);
    // The tabs are stops of the window's Tab order, between the pages before
    // and the controls of the shown tab after, not a group of their own.
    tabs.getTabbedButtonBar().setFocusContainerType(juce::Component::FocusContainerType::none);

    saveButton.setButtonText(kSaveCaption);
    saveButton.setImage(getImageResource("saveiconbutton_png"), kSaveImageHeight);
    saveButton.onClick = [this] { saveButtonClicked(); };
    addAndMakeVisible(saveButton);

    // Other timer ids are ignored, so only the status timer moves the saving state on.
    statusTimer->setCallback([this](int id) {
        if (id == kStatusTimer)
            statusTick();
    });
    // Taken back in the destructor, as the model can outlive the page.
    model.addEditListener(this);
}

void EditorContent::setTitleText(const juce::String& text) {
    sonocraftName = text;
    showTitle();
}

// Puts the title together from the name and the marks for unsaved edits and an unplugged pedal. It
// has to run again when the name, a mark or the width changes.
void EditorContent::showTitle() {
    const juce::String marks =
        juce::String(model.hasUnsavedEdits() ? kUnsavedMark : "") + (pedalUnplugged ? kUnpluggedMark : "");
    // The marks stay whole on the title's one line: a long name is shortened to leave them room.
    const auto font = title.getFont();
    const int width = title.getBorderSize().subtractedFrom(title.getLocalBounds()).getWidth();
    // With 200 of width and marks 30 wide, the name gets 170. Before the first layout the width is
    // 0, and the full name is used until resized calls again.
    const auto name =
        width > 0 ? shortenKeepingEnd(sonocraftName, font, static_cast<float>(width) - font.getStringWidthFloat(marks))
                  : sonocraftName;
    title.setText(name + marks, juce::dontSendNotification);
}

void EditorContent::setPedalUnplugged(bool unplugged) {
    pedalUnplugged = unplugged;
    showTitle();
}

EditorContent::~EditorContent() {
    // First of all, so that no edit notice reaches a page that is being taken down.
    model.removeEditListener(this);
    statusTimer->stopTimer(kStatusTimer);
    // The tabs do not own their pages, so they let go of them before the views are destroyed.
    tabs.clearTabs();
    parameterViews.clear();
}

// Places the parts, and rebuilds the tabs when the width crosses kWideLimit or on the first
// layout. Other changes of size keep the views, along with what the user has selected in them.
void EditorContent::resized() {
    const int w = getWidth();
    const auto bounds = computeLayout(w, getHeight());
    tabs.setBounds(bounds.tabs);
    tabs.setTabBarDepth(kTabBarDepth);
    title.setBounds(bounds.title);
    // The title's room has changed, so the name is shortened afresh.
    showTitle();
    saveButton.setBounds(bounds.saveButton);
    parameterViews.resizeAll();
    optionalWindow.setBounds(bounds.optionalWindow);

    const bool wide = w >= kWideLimit;
    // lastWidth is -1 until the first layout, which therefore builds the tabs. Going from
    // kWideLimit - 1 to kWideLimit counts as crossing; widening further does not.
    const bool crossed = lastWidth == -1 || wide != (lastWidth >= kWideLimit);
    if (crossed) {
        // The order matters: the tabs create the mapping view, the window must be visible to
        // accept it, and only then can it be moved there.
        buildTabs(!wide);
        optionalWindow.setVisible(wide);
        showMappingViewInOptionalWindow();
    }
    optionalWindow.inner.setBounds(bounds.mappingArea);
    if (auto* mapping = findMappingModifierView(); mapping != nullptr && optionalWindow.isVisible())
        mapping->setBounds(optionalWindow.inner.getLocalBounds());
    // Called directly because setBounds with unchanged bounds does not lead to a call of resized.
    for (auto* view : modifierViews)
        view->resized();
    // Set last, since the test for crossing needs the width of the previous layout.
    lastWidth = w;
    repaint();
}

void EditorContent::paint(juce::Graphics& g) {
    g.fillAll(palette::darkest);
    const auto tabArea = tabs.getBounds();
    // The strip behind the save button, from the tabs down to 5 above the page's bottom. On a very
    // low page its height is not positive and nothing is drawn.
    fillBottomRounded(g,
                      {tabArea.getX(), tabArea.getBottom(), tabArea.getWidth(), getHeight() - 5 - tabArea.getBottom()},
                      palette::dark);
}

// Discards the tabs with their views and makes them again from the description. On a wide page the
// mapping and trace views are still created but get no tab. The selected tab is remembered by
// name, because its index can differ between the two forms.
void EditorContent::buildTabs(bool narrow) {
    ++tabBuildCount;
    selectedTabName = tabs.getCurrentTabIndex() >= 0 ? tabs.getCurrentTabName() : juce::String();
    // Before the views are cleared, so that the bar lets go of its pages while they still exist.
    tabs.clearTabs();
    parameterViews.clear();
    modifierViews.clear();
    // Runs in step with modifierViews: the same index gives a view and its name, so both are
    // cleared and filled together.
    modifierViewNames.clear();
    otherTabs.clear();

    auto addTab = [this](const juce::String& name, juce::Component* component) {
        if (component == nullptr || name.isEmpty())  // the tab bar drops empty names
            return;
        // The false leaves ownership with the page's own collections.
        tabs.addTab(name, palette::dark, component, false);
        // Tab reaches every tab, and Space chooses it as a click does.
        if (auto* button = tabs.getTabbedButtonBar().getTabButton(tabs.getNumTabs() - 1))
            button->setWantsKeyboardFocus(true);
    };

    // A copy of the value: it keeps the tabs alive while the views are made.
    const auto description = layout.getDescription();
    // A missing description or one without a "Tabs" array yields null here, and the page stays
    // without tabs.
    if (const auto* entries = description["Tabs"].getArray()) {
        for (const auto& tab : *entries) {
            const auto type = tab["Tab type"].toString();
            const auto name = tab["Tab name"].toString();
            // An entry without an effect id is passed on with section -1.
            const int section = tab.hasProperty("Tab effect id") ? (int)tab["Tab effect id"] : -1;
            if (name.isEmpty())
                continue;
            if (type == "Parameters") {
                addTab(name, parameterViews.createView(section, -1));
            } else if (type == "Parameters (subsection)") {
                const int subsection = tab.hasProperty("Tab subsection id") ? (int)tab["Tab subsection id"] : -1;
                addTab(name, parameterViews.createView(section, subsection));
            } else if (tabFactory == nullptr) {
                // Without a factory only the parameter tabs are made; the kinds below all need
                // one.
                continue;
            } else if (type.startsWith("Special tab: ")) {
                // A null view means that the factory has nothing for this entry, and no tab
                // appears.
                if (auto view = tabFactory->createSpecialTab(tab))
                    addTab(name, otherTabs.add(view.release()));
            } else if (type == "Product settings") {
                if (auto view = tabFactory->createProductSettings(tab))
                    addTab(name, otherTabs.add(view.release()));
            } else if (EditorLayoutModel::isDeveloperTabType(type)) {
                // The trace is kept in the wide page too, where it shows no tab.
                if (auto view = tabFactory->createDeveloperTab(tab)) {
                    // The array takes ownership whether or not a tab is added below.
                    auto* added = otherTabs.add(view.release());
                    if (narrow || type != EditorLayoutModel::kTraceTab)
                        addTab(name, added);
                }
            } else if (type == "Modifier") {
                auto view = tabFactory->createModifierView(tab);
                if (view == nullptr)
                    continue;
                auto* added = modifierViews.add(view.release());
                modifierViewNames.add(name);
                // Gives the view a parent without showing it. Choosing its tab, or moving it to
                // the optional window, gives it another parent later.
                addChildComponent(added);
                // On a wide page the mapping goes to the optional window instead of a tab.
                if (narrow || name != kMappingTabName)
                    addTab(name, added);
            }
        }
    }

    // If "MAPPING" was selected on the narrow page, the wide page has no such tab and the index is
    // -1. Then a leading "Router" tab is passed over for the second one; otherwise the bar's own
    // choice stands.
    const int remembered = tabs.getTabNames().indexOf(selectedTabName);
    if (selectedTabName.isNotEmpty() && remembered >= 0)
        tabs.setCurrentTabIndex(remembered);
    else if (tabs.getNumTabs() >= 2 && tabs.getTabNames()[0] == "Router")
        tabs.setCurrentTabIndex(1);
}

void EditorContent::forEachModifierView(const std::function<void(ModifierView&)>& action) const {
    // The factory returns plain components, so one that is not a ModifierView is skipped.
    for (auto* component : modifierViews)
        if (auto* view = dynamic_cast<ModifierView*>(component))
            action(*view);
}

// Writes the selected curve of each visible modifier view to the model and returns the sum of what
// the model reports: views giving 1 and 2 make 3. Views behind an unselected tab are not visible
// and are left out.
int EditorContent::commitModifierCurves() {
    int written = 0;
    forEachModifierView([&](ModifierView& view) {
        if (view.isVisible())
            written += model.commitModifierCurve(view.getSelectedModifierId(), view.getSelectedCurve(),
                                                 view.getCurvePoints(view.getSelectedModifierIndex()));
    });
    // The point texts and range ends follow the written values.
    refreshModifierViews(false);
    return written;
}

// Passes the flag to each modifier view; commitModifierCurves uses false, Editor's refresh uses
// true.
void EditorContent::refreshModifierViews(bool reload) {
    forEachModifierView([reload](ModifierView& view) { view.refreshFromModel(reload); });
}

void EditorContent::refreshSpecialWindows() {
    if (auto* waveform = findTab<WaveformWindow>())
        waveform->refreshFromModel();
    showGainCurves();
}

// Updates only the modifier views whose active modifier is among the names held by the current
// slot. Without a slot or names it returns early, and the waveform window is not refreshed either.
void EditorContent::showPotentiometerPositions() {
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (slot == nullptr)
        return;
    const auto names = slot->getModifierNames();
    if (names.isEmpty())
        return;
    forEachModifierView([&names](ModifierView& view) {
        if (names.contains(view.getActiveModifierId()))
            view.showPotentiometerPosition();
    });
    if (auto* waveform = findTab<WaveformWindow>())
        waveform->refreshFromModel();
}

// Covers the toggles in the product settings and the squeeze image in the modifier views, since
// both show switch states.
void EditorContent::refreshToggles() {
    if (auto* settings = findTab<ProductSettings>())
        settings->refreshTogglesFromModel();
    forEachModifierView([](ModifierView& view) { view.updateSqueezeImage(); });
}

void EditorContent::refreshDipSwitches() {
    if (auto* settings = findTab<ProductSettings>())
        settings->refreshDipSwitchesFromModel();
}

void EditorContent::refreshExpressionPedalState() {
    forEachModifierView([](ModifierView& view) { view.updateExpressionPedalImage(); });
    if (auto* settings = findTab<ProductSettings>())
        settings->refreshExpressionPedalState();
}

void EditorContent::applyProductSettingsJson(const juce::String& text) {
    if (auto* settings = findTab<ProductSettings>())
        settings->applySettingsJson(text);
}

void EditorContent::showGainCurves() {
    // The window takes the model's curves only when it holds all three.
    if (auto* gain = findTab<GainResponseCurvesWindow>())
        gain->refreshFromModel();
}

void EditorContent::showExpressionPedalMappings(const model::PedalSwitchState& switches) {
    auto* window = findTab<ExprPedalMappingsWindow>();
    // -1 means that no mapping curve has changed, so there is nothing to show.
    const int footswitch = switches.getLastChangedMappingCurve();
    if (window == nullptr || footswitch == -1)
        return;
    // The curve must hold at least kPointsPerCurve points, since the loop runs over the block's
    // size.
    const auto curve = switches.getExpressionPedalMappingCurve(footswitch);
    std::array<uint16_t, model::PedalSwitchState::kPointsPerCurve> block{};
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint16_t>(curve[i]);
    // The block ends with this method, so the window must take what it needs during the call.
    window->setMappings(block.data(), footswitch);
}

void EditorContent::setExpressionPedalPosition(int16_t position) {
    if (auto* window = findTab<ExprPedalMappingsWindow>())
        window->setPedalPosition(position);
}

// Finds the view through its name's index in the parallel list; null when the description has no
// mapping view.
juce::Component* EditorContent::findMappingModifierView() const {
    const int index = modifierViewNames.indexOf(kMappingTabName);
    return index >= 0 ? modifierViews[index] : nullptr;
}

void EditorContent::showMappingViewInOptionalWindow() {
    auto* mapping = findMappingModifierView();
    if (mapping == nullptr || !optionalWindow.isVisible())
        return;
    // Removes an earlier mapping view from the window without deleting it; modifierViews owns the
    // views.
    optionalWindow.inner.removeAllChildren();
    optionalWindow.inner.addAndMakeVisible(mapping);
}

// Developer mode is tested first and so wins for both kinds of SonoCraft. An edited SonoCraft that
// is neither user nor factory leads to no command.
void EditorContent::saveButtonClicked() {
    const auto& host = model.getHost();
    if (layout.isDeveloperMode())
        invokeApplicationCommand(kShowSaveSchemeSelectorDialog);
    else if (host.isEditedSonocraftUser())
        invokeApplicationCommand(kShowUserSonocraftStoreDialog);
    else if (host.isEditedSonocraftFactory())
        invokeApplicationCommand(kShowTemplateSaveDialog);
}

// The one place where the saving state changes, so that state, caption, button look and timer stay
// in step. Entering a state resets the tick count, so a second result during the hold is shown for
// its full time.
void EditorContent::setSavingState(SavingState state, const char* caption) {
    {
        // Held for the two shared values only and released before the button and timer are
        // touched.
        const juce::ScopedLock scoped(savingLock);
        savingState = state;
        ticksInState = 0;
    }
    const bool busy = state != SavingState::idle;
    saveButton.setButtonText(caption);
    // Any state but idle shows its caption without the image and with the button toggled on.
    saveButton.setTextOnly(busy);
    saveButton.setToggleState(busy, juce::dontSendNotification);
    saveButton.repaint();
    if (busy)
        statusTimer->startTimer(kStatusTimer, kStatusPeriodMs);
    else
        statusTimer->stopTimer(kStatusTimer);
}

void EditorContent::showSavingSucceeded() {
    setSavingState(SavingState::succeeded, kSavedCaption);
}
void EditorContent::showSavingFailed() {
    setSavingState(SavingState::failed, kFailedCaption);
}

// Counts ticks and puts the normal caption back once a result has been shown long enough. The
// count starts from 0 and is raised before the test, so with a hold of 6 the sixth tick returns to
// idle.
void EditorContent::statusTick() {
    SavingState state;
    int ticks;
    {
        // Copies are taken under the lock, so the switch below works on one consistent pair and
        // calls setSavingState with the lock released.
        const juce::ScopedLock scoped(savingLock);
        state = savingState;
        ticks = ++ticksInState;
    }
    switch (state) {
        case SavingState::succeeded:
            if (ticks >= kSavedHoldTicks)
                setSavingState(SavingState::idle, kSaveCaption);
            break;
        case SavingState::failed:
            if (ticks >= kFailedHoldTicks)
                setSavingState(SavingState::idle, kSaveCaption);
            break;
        case SavingState::idle:
            // A tick that still arrives in idle has nothing to end, so it just stops the timer.
            statusTimer->stopTimer(kStatusTimer);
            break;
    }
}

}  // namespace ui::editor
