/*
 * Builds the settings page of the connected product and carries its switches' commands to the
 * host. build() runs once, from the constructor, and creates switches, toggles and the pedal
 * button as the product calls for them; pieces it skips stay null, and later methods check for
 * that. Switch commands arrive as ids in handleCommandMessage(), and the refresh methods copy host
 * state back. Rows come by another path: applySettingsJson() parses a message and, under one lock,
 * adds rows or updates those with the matching id.
 */
#include "ui/editor/ProductSettings.h"

#include "framework/text/JsonText.h"
#include "ui/editor/ProductSettingsPages.h"
#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui::editor {

namespace {

constexpr int kSwitchHeight = 120;
// 0.8 of 120 is 96, so neighbouring switch areas overlap by 24 pixels.
constexpr int kSwitchStep = static_cast<int>(kSwitchHeight * 0.8);
constexpr float kCalibrateImageHeight = 0.4f;

int intOr(const juce::var& object, const char* name, int fallback) {
    return framework::text::JsonText::toInt(object[name], fallback);
}

// The non-empty Strings of a JSON array; the list is capped.
juce::StringArray valueNames(const juce::var& values) {
    juce::StringArray names;
    if (const auto* array = values.getArray())
        for (const auto& value : *array)
            if (value.isString() && value.toString().isNotEmpty() && names.size() < ProductSettings::kMaxValues)
                names.add(value.toString());
    return names;
}

}  // namespace

ProductSettings::ProductSettings(EditorHostIf& editorHostToUse, ProductSettingsHostIf& settingsHost)
    : editorHost(editorHostToUse), host(settingsHost) {
    if (host.isConnected())
        build();
}

ProductSettings::~ProductSettings() {
    // Last record first.
    while (!toggles.isEmpty())
        toggles.removeLast();
}

void ProductSettings::build() {
    if (editorHost.currentProductHasDipSwitches()) {
        bypassSwitch = std::make_unique<DipSwitch>();
        bypassSwitch->setCaptions("Buffered bypass", "True bypass");
        killDrySwitch = std::make_unique<DipSwitch>();
        killDrySwitch->setCaptions("Killdry on", "Killdry off");
        for (auto* dip : {bypassSwitch.get(), killDrySwitch.get()})
            addAndMakeVisible(*dip);
        // Both switches must exist by now, as the refresh returns early if either is missing.
        refreshDipSwitchesFromModel();
    }
    for (int i = 0; i < host.getStatusParameterCount(); ++i) {
        // A record is added for each parameter, even one that is neither kind of switch and gets
        // no component, so a record's place matches its parameter index.
        auto* toggle = toggles.add(new ProductSettingsToggle(i, host.getStatusParameterName(i)));
        if (host.isStatusParameterVirtualDipSwitch(i))
            toggle->createDipSwitch(host.getStatusParameterFirstCaption(i), host.getStatusParameterSecondCaption(i));
        else if (host.isStatusParameterOnOffSwitch(i))
            toggle->createOnOff(host.getStatusParameterFirstCaption(i));
        if (auto* component = toggle->getComponent()) {
            toggle->setState(host.isStatusParameterOn(i));
            addAndMakeVisible(*component);
        }
    }
    if (editorHost.currentProductHasExpressionPedal()) {
        calibrateButton = std::make_unique<ImageAndTextButtonWithBorder>("Calibrate expression pedal");
        calibrateButton->setButtonText("Calibrate expression pedal");
        calibrateButton->onClick = [this] { host.showCalibrateExpressionPedalDialog(); };
        addAndMakeVisible(*calibrateButton);
        refreshExpressionPedalState();
    }
}

void ProductSettings::addCommandProtocolSetting(const juce::String& groupName, const juce::String& key,
                                                std::optional<int> valueIndex) {
    juce::String onCaption;
    juce::String offCaption;
    if (!host.getOnOffSettingCaptions(groupName, key, onCaption, offCaption) || onCaption.isEmpty() ||
        offCaption.isEmpty())
        return;
    auto* control = commandProtocolControls.add(
        new CommandProtocolSettingsControl(editorHost, groupName, key, onCaption, offCaption));
    // An index of 0 is known and off, 1 is known and on. An empty optional, or an index such as 2,
    // equals neither and leaves the switch off and marked as unknown.
    control->valueKnown = valueIndex == 0 || valueIndex == 1;
    control->getSwitch().isOn = valueIndex == 1;
    addAndMakeVisible(*control);
    // The page may already have its size, so the new control has to be placed now.
    resized();
}

void ProductSettings::refreshDipSwitchesFromModel() {
    if (host.isMultiEffectProductConnected() || !editorHost.currentProductHasDipSwitches() || bypassSwitch == nullptr ||
        killDrySwitch == nullptr)
        return;
    // A host value of 0 turns the state on; other values turn it off.
    bypassSwitch->state = host.getBypassDipSwitch() == 0;
    killDrySwitch->state = host.getKillDryDipSwitch() == 0;
    bypassSwitch->animateThumb();
    killDrySwitch->animateThumb();
}

void ProductSettings::refreshTogglesFromModel() {
    if (host.isMultiEffectProductConnected())
        return;
    // The smaller count keeps the loop within both lists if the host's parameter count has changed
    // since build().
    const int count = juce::jmin(toggles.size(), host.getStatusParameterCount());
    for (int i = 0; i < count; ++i) {
        auto* toggle = toggles[i];
        if (toggle->getComponent() == nullptr)
            continue;
        toggle->setState(host.isStatusParameterOn(toggle->index));
        toggle->stateUpdated();
    }
}

void ProductSettings::refreshExpressionPedalState() {
    if (!editorHost.currentProductHasExpressionPedal() || calibrateButton == nullptr)
        return;
    const bool sensed = host.getExpressionPedalSense() >= 1;
    auto picture = getImageResource("exppedalbuttonicontrim_png");
    if (!sensed && picture.isValid()) {
        // Copies of a juce::Image share their pixels, so desaturating without createCopy() would
        // also grey the picture for its other holders.
        picture = picture.createCopy();
        picture.desaturate();
    }
    calibrateButton->setEnabled(sensed);
    calibrateButton->setImage(picture, kCalibrateImageHeight);
}

void ProductSettings::resized() {
    const int w = getWidth();
    const int a = w - 64;
    int y = 3;
    if (bypassSwitch != nullptr && killDrySwitch != nullptr) {
        bypassSwitch->setBounds(32, 3, a, kSwitchHeight);
        killDrySwitch->setBounds(32, 3 + kSwitchStep, a, kSwitchHeight);
        // With both switches, at 3 and 99, the next item starts at 195. Without toggles the button
        // then spans 214 to 274 and the settings begin at 293.
        y = 3 + 2 * kSwitchStep;
        bypassSwitch->animateThumb();
        killDrySwitch->animateThumb();
    }
    for (auto* toggle : toggles) {
        if (auto* component = toggle->getComponent()) {
            component->setBounds(32, y, a, kSwitchHeight);
            toggle->stateUpdated();
            y += kSwitchStep;
        }
    }
    if (calibrateButton != nullptr) {
        calibrateButton->setBounds(32, y + 19, static_cast<int>(w * 0.5), 60);
        // The settings switches go below the button rather than over it.
        y = calibrateButton->getBottom() + 19;
    }
    // Rows are laid from the top, apart from y: the third is at 55.
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds(0, 5 + 25 * i, w, 20);
    for (int i = 0; i < commandProtocolControls.size(); ++i)
        commandProtocolControls[i]->setBounds(32, y + 180 * i, a, kSwitchHeight);
}

void ProductSettings::handleCommandMessage(int commandId) {
    for (auto* toggle : toggles) {
        if (toggle->getComponent() == nullptr || toggle->getCommandId() != commandId)
            continue;
        // The host is told first, then the shown state flips. The settings controls further down
        // are sent to the host without a flip here.
        host.toggleStatusParameter(toggle->index, toggle->name);
        toggle->toggle();
    }
    for (auto* control : commandProtocolControls)
        if (control->getSwitch().commandId == commandId)
            host.sendSettingToConnectedProduct(control->groupName, control->key);
}

void ProductSettings::applySettingsJson(const juce::String& text) {
    // A juce::CriticalSection can be entered again by the thread that holds it, so the handlers
    // called below may lock it a second time.
    const juce::ScopedLock lock(jsonLock);
    if (text.isEmpty())
        return;
    juce::var json;
    if (framework::text::JsonText::parse(text, json).failed() || !json.isObject())
        return;
    const auto command = json["Command"].toString();
    if (command == "LayoutReceived")
        layoutReceived(json);
    else if (command == "ValuesReceived")
        valuesReceived(json);
    else if (command == "ValueIndexChanged")
        valueIndexChanged(json);
}

// Doesn't lay out the page: layoutReceived() calls resized() once after its last row.
productSettingsComponent& ProductSettings::appendRow(const juce::String& kind, const juce::String& name,
                                                     const juce::String& caption, int id) {
    auto* row = rows.add(new productSettingsComponent(kind, name, caption, id));
    addAndMakeVisible(*row);
    return *row;
}

void ProductSettings::layoutReceived(const juce::var& json) {
    const juce::ScopedLock lock(jsonLock);
    // Rows belong to multi-effect products, the reverse of the dip switch and toggle refreshes,
    // which stop for them.
    if (!host.isMultiEffectProductConnected())
        return;
    const auto* groups = json["Groups"].getArray();
    if (groups == nullptr)
        return;
    // Ids run on without gaps over headers and controls. If the last row has id 4, the next group
    // must be 5 and its controls 6 and 7; repeating the earlier message adds nothing. The number
    // moves on when a row is added, so a control skipped for an empty name also shuts out the
    // higher ids after it.
    int expected = rows.isEmpty() ? 0 : rows.getLast()->id + 1;
    for (const auto& group : *groups) {
        const auto name = group["Name"].toString();
        if (name.isEmpty() || intOr(group, "Id", -1) != expected || rows.size() >= kMaxRows)
            continue;
        appendRow("Header", name, {}, expected++);
        const auto* controls = group["Controls"].getArray();
        if (controls == nullptr)
            continue;
        for (const auto& control : *controls) {
            const auto controlName = control["Name"].toString();
            const int valueIndex = intOr(control, "ValueIndex", -1);
            if (controlName.isEmpty() || intOr(control, "Id", -1) != expected || valueIndex == -1 ||
                !control["Values"].isArray() || rows.size() >= kMaxRows)
                continue;
            auto& row = appendRow("Control", controlName, control["Drop-down name"].toString(), expected++);
            row.setValues(valueNames(control["Values"]), valueIndex);
        }
    }
    resized();
}

void ProductSettings::valuesReceived(const juce::var& json) {
    const juce::ScopedLock lock(jsonLock);
    const int id = intOr(json, "Id", -1);
    if (id == -1 || !json["Values"].isArray())
        return;
    const auto values = valueNames(json["Values"]);
    // A missing ValueIndex is passed on as -1 here, while valueIndexChanged() drops such a
    // message.
    const int valueIndex = intOr(json, "ValueIndex", -1);
    for (auto* row : rows)
        if (row->id == id)
            row->setValues(values, valueIndex);
}

void ProductSettings::valueIndexChanged(const juce::var& json) {
    const juce::ScopedLock lock(jsonLock);
    const int id = intOr(json, "Id", -1);
    const int valueIndex = intOr(json, "ValueIndex", -1);
    if (id == -1 || valueIndex < 0)
        return;
    for (auto* row : rows)
        if (row->id == id)
            row->setValueIndex(valueIndex);
}

std::unique_ptr<ProductSettings> createProductSettingsTab(const juce::var& tab, EditorHostIf& editorHost,
                                                          ProductSettingsHostIf& settingsHost,
                                                          const ProductSettingsPages& pages) {
    auto settings = std::make_unique<ProductSettings>(editorHost, settingsHost);
    if (const auto* entries = tab["CommandProtocolSettingsToShow"].getArray()) {
        for (const auto& entry : *entries) {
            const auto group = entry["groupName"].toString();
            const auto key = entry["key"].toString();
            if (group.isEmpty() || key.isEmpty())
                continue;
            int valueIndex = 0;
            // A setting the host has no value for is still offered; the empty optional leaves it
            // marked as unknown.
            if (editorHost.getSettingValueIndex(group, key, valueIndex))
                settings->addCommandProtocolSetting(group, key, valueIndex);
            else
                settings->addCommandProtocolSetting(group, key, std::nullopt);
        }
    }
    // Runs last, so that the tab already has its switches and protocol settings.
    pages.replayInto(*settings);
    return settings;
}

}  // namespace ui::editor
