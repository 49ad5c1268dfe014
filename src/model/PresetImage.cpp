/*
 * Turns an edited slot into the byte image of its preset data and a stored SonoCraft into the
 * record sent to a pedal. The image is built front to back, and the fixed order of the words is
 * all that tells a reader which value is which. A record is the header followed by the stored
 * data, and both parts append to the caller's buffer, so several records can follow one another.
 */
#include "model/PresetImage.h"

#include "catalogue/effects/PresetDataLayout.h"
#include "device/parser/SysexText.h"
#include "framework/datamodel/SonocraftData.h"

namespace model {

namespace {

void appendWords(device::ByteArray& out, const std::vector<int32_t>& words) {
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

// Three section parameters and two modifier values give 4 + 20 + 5 * 4 = 44 bytes.
void buildSonocraftData(const SlotPresetModel& slot, uint32_t deviceVersionWord, const juce::String& name,
                        device::ByteArray& out) {
    out.clear();
    appendWords(out, {static_cast<int32_t>(deviceVersionWord)});
    // The name field must exist before the name is written, because writePresetName gets only a
    // pointer and a size and cannot grow the buffer.
    out.resize(out.size() + catalogue::effects::kPresetNameFieldSize);
    catalogue::effects::writePresetName(out.data(), out.size(), name);

    std::vector<int32_t> values;
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        for (int p = 0; p < slot.getSectionParameterCount(s); ++p)
            values.push_back(slot.getParameterValue(s, p));
    // Modifier values follow the last section parameter without a separator, so a changed count in
    // any section shifts them all.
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

void appendPresetRecord(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    appendPresetRecordHeader(out, sonocraft);
    appendSonocraftData(out, sonocraft);
}

void appendPresetRecordHeader(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    if (sonocraft == nullptr)
        return;
    device::appendZeroTerminatedText(out, sonocraft->name);
    device::appendFixedWidthText(out, sonocraft->id);
    // A missing artist still writes an empty text with its terminator, which keeps the fields
    // behind it in place.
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
