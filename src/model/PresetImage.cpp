#include "model/PresetImage.h"

#include "device/parser/SysexText.h"
#include "framework/datamodel/SonocraftData.h"
#include "model/ParameterText.h"

namespace model {

namespace {

void appendWords(device::ByteArray& out, const std::vector<int32_t>& words) {
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Whole characters only, at most kNameFieldSize - 1 bytes, zero-filled.
void appendNameField(device::ByteArray& out, const juce::String& name) {
    char field[kNameFieldSize] = {};
    copyTextField(name, field, sizeof field);
    out.insert(out.end(), field, field + sizeof field);
}

}  // namespace

void buildSonocraftData(const SlotPresetModel& slot, uint32_t deviceVersionWord, const juce::String& name,
                        device::ByteArray& out) {
    out.clear();
    appendWords(out, {static_cast<int32_t>(deviceVersionWord)});
    appendNameField(out, name);

    std::vector<int32_t> values;
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        for (int p = 0; p < slot.getSectionParameterCount(s); ++p)
            values.push_back(slot.getParameterValue(s, p));
    for (int n = 0; n < slot.modifiers.size(); ++n)
        for (int v = 0; v < slot.modifiers.getReference(n).valueCount; ++v)
            values.push_back(slot.getModifierValue(n, v));
    appendWords(out, values);
}

juce::MemoryBlock makeSonocraftDataBlock(const SlotPresetModel& slot, uint32_t deviceVersionWord,
                                         const juce::String& name) {
    device::ByteArray image;
    buildSonocraftData(slot, deviceVersionWord, name, image);
    return {image.data(), image.size()};
}

juce::MemoryBlock renameSonocraftDataBlock(const juce::MemoryBlock& image, const juce::String& name) {
    constexpr size_t kNameOffset = 4;
    juce::MemoryBlock renamed(image);
    if (renamed.getSize() < kNameOffset + kNameFieldSize)
        return renamed;
    char field[kNameFieldSize] = {};
    copyTextField(name, field, sizeof field);
    renamed.copyFrom(field, kNameOffset, sizeof field);
    return renamed;
}

void appendPresetRecord(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    appendPresetRecordHeader(out, sonocraft);
    appendSonocraftData(out, sonocraft);
}

void appendPresetRecordHeader(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    if (sonocraft == nullptr)
        return;
    device::appendZeroTerminatedText(out, sonocraft->name);
    device::appendFixedWidthText(out, sonocraft->id);
    device::appendZeroTerminatedText(out, sonocraft->artist != nullptr ? sonocraft->artist->name : juce::String());
    device::appendFixedWidthText(out, sonocraft->creatorId);
    appendWords(out, {sonocraft->effectId});
}

void appendSonocraftData(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    if (sonocraft == nullptr)
        return;
    jassert(sonocraft->dataRead);  // a list row: read the preset by id
    const auto* bytes = static_cast<const uint8_t*>(sonocraft->data.getData());
    out.insert(out.end(), bytes, bytes + sonocraft->data.getSize());
}

}  // namespace model
