/*
 * Turns plain values into complete requests: a bare request comes from newRequest or one of the
 * builders, then its query tree is extended and, for updates, its argument filled. Since
 * addAttribute and addChildToDeepest act on the deepest last descendant, the order of the calls
 * decides which node they reach, and a filter meant for the root has to be added before the first
 * child. Apart from the constants below, the functions share no state.
 */
#include "framework/commands/RequestFactories.h"

#include "framework/commands/RequestBuilders.h"
#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/LiveSonocraftLayer.h"
#include "framework/datamodel/Setting.h"
#include "framework/datamodel/SettingsAllowedValue.h"
#include "framework/datamodel/SonocraftData.h"
#include "framework/datamodel/SonocraftEffectSection.h"
#include "framework/datamodel/SonocraftModifierSection.h"

#include <algorithm>

namespace framework::commands {

namespace {
using namespace datamodel;

// The effect whose record the initial effect read asks for.
constexpr int32_t kInitialEffectId = 48012;
// The layer a live read asks for.
constexpr int32_t kLiveReadLayer = 2;

// These strings are built during static initialisation, so a factory must not be called from the
// initialiser of a static object in another source file, where they may not exist yet.
const std::string kIdKey = "id";
const std::string kNameKey = "name";
const std::string kScIdKey = "scId";
const std::string kDirectionKey = "direction";
const std::string kLayerKey = "layer";
const std::string kKeyField = "key";
const std::string kValueField = "value";
// The read-field entry that stands for every field.
const std::string kAllFields = "_ALL";

// Common start of both settings reads, giving the tree root > Setting. The group name is added
// while the root has no children; after the child it would filter the Setting node instead.
std::shared_ptr<SettingsReadRequest> makeSettingsReadRequest(const std::string& group) {
    auto request = newSettingsReadRequest();
    request->entity.addAttribute(kNameKey, group).addChildToDeepest(Setting::kEntityKey);
    return request;
}

}  // namespace

std::shared_ptr<EffectReadRequest> makeEffectReadRequest() {
    auto request = newRequest<EffectReadRequest>();
    request->entity.addIntAttribute(kIdKey, kInitialEffectId);
    return request;
}

// Leaving out the id attribute is all that separates this from makeEffectReadRequest.
std::shared_ptr<EffectReadRequest> makeEffectListReadRequest() {
    return newRequest<EffectReadRequest>();
}

std::shared_ptr<MidiPCMappingReadRequest> makeMidiPCMappingReadRequest(int32_t direction) {
    auto request = newMidiPCMappingReadRequest();
    request->entity.addIntAttribute(kDirectionKey, direction);
    return request;
}

std::shared_ptr<SettingsReadRequest> makeSettingsReadAllRequest(const std::string& group) {
    auto request = makeSettingsReadRequest(group);
    // Lands below the Setting node, so the tree becomes root > Setting > SettingsAllowedValue. The
    // read fields are assigned to the root itself, whatever its depth.
    request->entity.addChildToDeepest(SettingsAllowedValue::kEntityKey);
    request->entity.readFields = {kAllFields};
    return request;
}

std::shared_ptr<SettingsReadRequest> makeSettingsReadValuesRequest(const std::string& group) {
    auto request = makeSettingsReadRequest(group);
    request->entity.readFields = {kNameKey, kKeyField, kValueField};
    return request;
}

std::shared_ptr<LiveSonocraftReadRequest> makeLiveSonocraftReadRequest() {
    auto request = newLiveSonocraftReadRequest();
    auto& root = request->entity;
    // Each call in the chain returns the root but appends one level further down, which gives a
    // single path of five levels: root, live preset, layer, effect section, parameter.
    root.addIntAttribute(kLayerKey, kLiveReadLayer)
        .addChildToDeepest(LiveSonocraft::kEntityKey)
        .addChildToDeepest(LiveSonocraftLayer::kEntityKey)
        .addChildToDeepest(SonocraftEffectSection::kEntityKey)
        .addChildToDeepest(SonocraftParameter::kEntityKey);

    // First child level is the live preset, second the layer. The reference stays valid because
    // only the layer's own child list grows afterwards, not the list that holds the layer.
    auto& layerNode = root.children.back().children.back();
    // The modifier section becomes the layer's last child, beside the effect section, so the
    // deepest last descendant now lies on its branch and the modifiable parameter goes there.
    root.addModifierSectionChild(layerNode).addChildToDeepest(SonocraftModifiableParameter::kEntityKey);
    return request;
}

std::shared_ptr<SonocraftReadRequest> makeSonocraftReadRequest(const std::string& presetId, bool withArtist) {
    auto request = newRequest<SonocraftReadRequest>();
    // addChild attaches to the root directly, so the data and artist nodes become siblings. With
    // addChildToDeepest the artist would end up below the data.
    request->entity.addAttribute(kScIdKey, presetId).addChild(SonocraftData::kEntityKey);
    if (withArtist)
        request->entity.addChild(Artist::kEntityKey);
    return request;
}

std::shared_ptr<SonocraftUpdateRequest> makeSonocraftUpdateRequest(const Sonocraft& preset, bool withData) {
    auto request = newSonocraftUpdateRequest(preset);
    // The name is written in both cases; withData only extends the write list, while the preset
    // passed to the builder is the same.
    request->entity.addWriteField(kNameKey);
    if (withData)
        request->entity.addWriteField(SonocraftData::kEntityKey);
    return request;
}

std::shared_ptr<SonocraftDeleteRequest> makeSonocraftDeleteRequest(const std::string& presetId) {
    auto request = newRequest<SonocraftDeleteRequest>();
    request->entity.addAttribute(kScIdKey, presetId);
    return request;
}

std::shared_ptr<AssignedSonocraftUpdateRequest> makeSlotAssignmentRequest(uint32_t boardNumber, uint32_t slotNumber,
                                                                          const std::string& presetId) {
    return makeAssignedSonocraftUpdateRequest({views::AssignedSonocraft(boardNumber, slotNumber, presetId)});
}

std::shared_ptr<AssignedSonocraftUpdateRequest> makeAssignedSonocraftUpdateRequest(
    const std::vector<views::AssignedSonocraft>& assignments) {
    auto request = newAssignedSonocraftUpdateRequest();
    request->argument = assignments;
    return request;
}

// The pairs {a,1}, {b,2}, {a,3} give the settings a=3, b=2: the replaced setting keeps its first
// position. Empty pairs still send the group, with no settings in it.
std::shared_ptr<SettingsUpdateRequest> makeSettingsUpdateRequest(const std::string& group, const SettingPairs& pairs) {
    SettingsGroup settingsGroup(group);
    for (const auto& [key, value] : pairs) {
        // The init-capture is needed because C++17 lambdas cannot capture a structured binding by
        // name.
        auto sameKey = std::find_if(settingsGroup.settings.begin(), settingsGroup.settings.end(),
                                    [&key = key](const Setting& setting) { return setting.key == key; });
        if (sameKey != settingsGroup.settings.end())
            *sameKey = Setting(key, value);
        else
            settingsGroup.settings.emplace_back(key, value);
    }

    auto request = newSettingsUpdateRequest();
    request->argument.push_back(std::move(settingsGroup));
    // Unlike in the reads, the group name filters the SettingsGroup node, because that child
    // exists when addAttribute runs. The Setting node goes below it, and the write field is
    // recorded on the root, which every call in the chain returns.
    request->entity.addChild(SettingsGroup::kEntityKey)
        .addAttribute(kNameKey, group)
        .addChildToDeepest(Setting::kEntityKey)
        .addWriteField(kValueField);
    return request;
}

std::shared_ptr<SettingsUpdateRequest> makeSettingUpdateRequest(const std::string& group, const std::string& key,
                                                                const std::string& value) {
    return makeSettingsUpdateRequest(group, {{key, value}});
}

std::shared_ptr<LiveSonocraftUpdateRequest> makeLiveSonocraftEffectSectionUpdateRequest(
    int32_t slotNumber, int32_t sectionId, const SonocraftParameter& parameter) {
    // The single parameter is wrapped from the inside out: section, live preset, then the view
    // that adds the slot number.
    const LiveSonocraft live(SonocraftEffectSection(sectionId, {parameter}));
    return newLiveSonocraftUpdateRequest(views::AssignedLiveSonocraft(slotNumber, live));
}

std::shared_ptr<LiveSonocraftUpdateRequest> makeLiveSonocraftModifierSectionUpdateRequest(
    int32_t slotNumber, int32_t sectionId, const SonocraftModifiableParameter& parameter) {
    const LiveSonocraft live(SonocraftModifierSection(sectionId, {parameter}));
    return newLiveSonocraftUpdateRequest(views::AssignedLiveSonocraft(slotNumber, live));
}

}  // namespace framework::commands
