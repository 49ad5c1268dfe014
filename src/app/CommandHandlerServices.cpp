/*
 * Answers queries about the current product, its boards and the stored presets, and passes changes
 * on to the model, its storage or the main content. Board queries go through currentState and fall
 * back to false, 0 or empty text when there is no product state. Results from the storage are
 * reduced to a plain bool, and a stored preset is copied into a device type, so callers do not
 * handle the model's own preset object.
 */
#include "app/CommandHandlerServices.h"

namespace app {

CommandHandlerServices::CommandHandlerServices(model::AppModel& appModel, MainContentIf& content)
    : model(appModel), mainContent(content) {}

// Looked up anew on each call, so a change of product shows at the next query. The result may be
// null, and callers here check it before use.
model::ProductState* CommandHandlerServices::currentState() const {
    return model.getProductStates().getCurrentProductState();
}

int CommandHandlerServices::getConnectedProductId() const {
    return model.getConnectedProductId();
}

bool CommandHandlerServices::currentProductHasBoards() const {
    const auto* state = currentState();
    return state != nullptr && state->isBoardProduct;
}

// Without a product state the count is 0, so a loop over the boards does not run.
int CommandHandlerServices::getBoardCount() const {
    const auto* state = currentState();
    return state != nullptr ? state->boardCount : 0;
}

int CommandHandlerServices::getSlotsPerBoard() const {
    const auto* state = currentState();
    return state != nullptr ? state->slotsPerBoard : 0;
}

int CommandHandlerServices::getCurrentProductSlotCount() const {
    return model.getProductStates().getSlotCount();
}

juce::String CommandHandlerServices::getBoardName(int boardIndex) const {
    // The lock spans the lookup, the range check and the copy of the name, so code taking the same
    // lock cannot change the boards in between. With two boards, indexes -1 and 2 both give empty
    // text, the same as a board whose name is empty.
    const juce::ScopedLock scope(model.getLock());
    const auto* state = currentState();
    if (state == nullptr || boardIndex < 0 || boardIndex >= state->boards.size())
        return {};
    return state->boards[boardIndex]->name;
}

// The model gives each board its id and the slots their presets' names and
// effects; a board without an id is listed as an unnamed placeholder.
void CommandHandlerServices::setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                                                   int boardIndex) {
    model.setAssignedSonocrafts(boardName, presetIds, boardIndex);
}

void CommandHandlerServices::refreshBoardSlotNames() {
    model.refreshBoardSlotDetails();
}

void CommandHandlerServices::setFirmwareVersionText(const juce::String& text) {
    model.setFirmwareVersionText(text);
}

void CommandHandlerServices::setFirmwareBuildText(const juce::String& text) {
    model.setFirmwareBuildText(text);
}

void CommandHandlerServices::setSerialNumber(const juce::String& serialNumber) {
    model.setSerialNumber(serialNumber);
}

bool CommandHandlerServices::isSerialNumberChanged() const {
    return model.isSerialNumberChanged();
}

void CommandHandlerServices::setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) {
    model.setSettingsGroups(groups);
}

// Taken by value, so a vector the caller passes by name stays intact although the parameter is
// moved from here.
void CommandHandlerServices::setPedalEffectTypes(std::vector<int> effectTypeIds) {
    model.setPedalEffectTypes(std::move(effectTypeIds));
}

std::optional<device::StoredSonocraft> CommandHandlerServices::getSonocraftById(const juce::String& id) {
    const auto preset = model.getStorage().getSonocraftById(id);
    if (preset == nullptr)
        return std::nullopt;
    // Fields not set below keep their defaults; effectTypeName is filled from the preset's
    // sonocraftEffectName.
    device::StoredSonocraft stored;
    stored.id = preset->id;
    stored.name = preset->name;
    stored.description = preset->description;
    stored.creatorId = preset->creatorId;
    stored.isUser = preset->isUser;
    stored.modelId = preset->modelId;
    stored.effectId = preset->effectId;
    stored.effectTypeName = preset->sonocraftEffectName;
    return stored;
}

// The id is a non-const reference handed through to the storage, so a caller must pass a variable
// and may find it changed.
bool CommandHandlerServices::createUserSonocraft(const juce::String& name, juce::String& id,
                                                 const juce::MemoryBlock& data, int pedalProductId, int effectId,
                                                 const juce::String& effectName, const juce::String& description) {
    return model.getStorage()
        .createUserSonocraft(name, id, data, pedalProductId, effectId, effectName, description)
        .isStored();
}

// Here the id comes before the name, the reverse of createUserSonocraft; both are strings, so the
// compiler does not catch a swap.
bool CommandHandlerServices::updateSonocraft(const juce::String& id, const juce::String& name,
                                             const juce::MemoryBlock& data, const juce::String& description) {
    return model.getStorage().updateSonocraft(id, name, data, description).isStored();
}

// Current means the preset selected in the model, which is read separately from the
// loadedSonocraftId a slot carries.
juce::String CommandHandlerServices::getCurrentSonocraftId() const {
    return model.getSelectedSonocraftId();
}

void CommandHandlerServices::refreshLibraryList(bool keepScroll) {
    mainContent.refreshList(keepScroll);
}

void CommandHandlerServices::updateDeviceInfo() {
    mainContent.updateDeviceInfo();
}

bool CommandHandlerServices::isDeviceConnected() const {
    return model.isConnected();
}

}  // namespace app
