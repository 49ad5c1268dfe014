#pragma once

namespace appdatabase {

// What the legacy import asks the application model: how many bytes the raw
// preset data (parameter words only, no header) of a pedal product has.
class LegacyPresetSizeIf {
public:
    virtual ~LegacyPresetSizeIf() = default;

    // 4 bytes per parameter and modifier value of the product's first slot;
    // negative when the model holds no product state with that id.
    virtual int getRawPresetDataSize(int pedalProductId) const = 0;
};

}  // namespace appdatabase
