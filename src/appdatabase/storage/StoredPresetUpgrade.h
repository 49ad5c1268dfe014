#pragma once

#include "appdatabase/ContentSchema.h"
#include "appdatabase/PresetsInCurrentOrder.h"
#include "appdatabase/storage/ResourceProviderIf.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <string>

namespace appdatabase {

// Brings the presets of a library into the parameter order of this build,
// once. The library's version mark ("databaseInfo") says which order it was
// made in, but builds made between a change of order and the raising of the
// mark stored presets of the new order under the old mark; so each user
// preset is judged by its values too. The presets that came with the
// content (factory and artist presets) are the program's own: those of an
// effect type whose order changed are written again from the content the
// executable carries. All changes go in one transaction after a copy of the
// library is kept beside it.
class StoredPresetUpgrade {
public:
    static constexpr int kCurrentVersion = ContentSchema::kVersion;
    static_assert(kCurrentVersion == 2, "a new version brings its own moves");
    // The copy of the library kept before its presets are changed.
    static constexpr const char* kCopySuffix = ".before-version-2";

    // Which parameter orders a stored preset's values fit: every value of the
    // section whose parameters traded places, and every curve point of a
    // modifier slot aimed at one of that section's parameters, within that
    // parameter's range in this build's order and in the order before it.
    struct Fit {
        bool current = false;
        bool older = false;
    };
    // Neither for data of another effect type or of the wrong length.
    static Fit fitOf(const juce::MemoryBlock& data, int productId, const std::string& effectTypeName);

    // What becomes of a user preset of a library of that version mark:
    // values that fit one order only are of that order; where both fit, the
    // mark decides; values that fit neither are the user's and stay.
    enum class Decision { keep, move, leaveUnfitting };
    static Decision decide(Fit fit, int storedVersion);

    // Moves one preset's values and modifier slots to the current order;
    // false, leaving the data as it was, when the effect type kept its order
    // or the data does not fit the effect type on the product.
    static bool moveToCurrentOrder(juce::MemoryBlock& data, int productId, const std::string& effectTypeName);

    // What the upgrade makes of a user preset's stored data in a library of
    // that mark, the preset's product and effect name as stored: true when
    // it moved the data into this build's order.
    static bool toCurrentOrder(juce::MemoryBlock& data, int productId, const juce::String& effectName,
                               int storedVersion);
    // The other way: the data in this build's order to store in a library of
    // that mark, so that toCurrentOrder brings it back as it was; true when
    // it changed the data. Values that fit only the older order have no such
    // form: they are kept, and the upgrade takes them for the older order.
    static bool toOrderOfMark(juce::MemoryBlock& data, int productId, const juce::String& effectName,
                              int storedVersion);

    struct Outcome {
        bool upToDate = false;  // the library is (now) of the current version
        int moved = 0;          // user presets moved to the current order
        int rewritten = 0;      // shipped presets written again from the carried content
        juce::File copy;        // the library as it was; only when something changed
        // When the library of an older mark was not upgraded (a lock or a
        // full disk held the changes off, or it cannot be written): how its
        // presets read in this order until a start writes them, each as the
        // upgrade would store it. None when its mark could not be read.
        std::shared_ptr<const PresetsInCurrentOrder> unwritten;
        // The mark the library was found with; -1 when it could not be read.
        int storedVersion = -1;
        bool changedPresets() const { return moved + rewritten > 0; }
        // For the user, naming the copy; empty when no preset changed.
        juce::String describe() const;
    };

    // Upgrades the library of an older mark; `carried` holds the content
    // the executable carries (null: there is none to write shipped presets
    // from). A failure changes nothing, keeps no copy, and is tried again at
    // the next start; it tells how the library reads meanwhile (unwritten).
    static Outcome upgrade(const juce::File& databaseFile, const juce::String& key, const ResourceProviderIf* carried);
};

}  // namespace appdatabase
