#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "device/sysex/ByteArray.h"
#include "model/SlotPresetModel.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

// The byte image of a SonoCraft's preset data and the record that carries a
// stored SonoCraft to a multi-effect pedal. Numbers are big-endian.
//
// Image: version word (4), name field (20: whole UTF-8 characters of at most
// 19 bytes, then zeros), every section parameter of the current effect, every
// modifier value, each as a signed 32-bit word.
namespace model {

constexpr uint32_t kNoDeviceVersionWord = 0xFFFFFFFFu;

// The image of the slot's edited SonoCraft (the output is cleared first).
void buildSonocraftData(const SlotPresetModel& slot, uint32_t deviceVersionWord, const juce::String& name,
                        device::ByteArray& out);
juce::MemoryBlock makeSonocraftDataBlock(const SlotPresetModel& slot, uint32_t deviceVersionWord,
                                         const juce::String& name);

// Name (zero-terminated), id (32 bytes padded with blanks), artist name,
// artist id, effect id (4 bytes), then the data blob; nothing for a null record.
void appendPresetRecord(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft);
// The record without its data blob.
void appendPresetRecordHeader(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft);
void appendSonocraftData(device::ByteArray& out, const appdatabase::BE_Sonocraft::Ptr& sonocraft);

}  // namespace model
