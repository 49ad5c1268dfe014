// Feeds untrusted bytes to the check that a settings file reads whole before
// the toolkit takes anything in from it.
#include "settings/SettingsFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    settings::SettingsFileCheck::readsWhole(juce::MemoryBlock(data, size));
    return 0;
}
