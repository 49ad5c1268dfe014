#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// What the library answered to one write: kept, or why not. Every write of
// the library answers one, and the build refuses code that drops it, so a
// refusal cannot pass for a success on its way to the window.
class [[nodiscard]] StoreOutcome {
public:
    enum class Refusal {
        none,            // kept
        diskFull,        // the disk holding the library has no room
        folderReadOnly,  // the library's file or folder cannot be written
        inUse,           // another program holds the library locked
        damaged,         // the library file is damaged
        missing,         // the SonoCraft written is not in the library
        failed           // any other failure
    };

    static StoreOutcome stored() { return StoreOutcome(Refusal::none); }
    static StoreOutcome refused(Refusal why) { return StoreOutcome(why); }
    // A statement's last SQLite result (primary or extended code): done or
    // OK is kept, anything else the refusal it stands for.
    static StoreOutcome fromResult(int sqliteResult);

    bool isStored() const { return refusal == Refusal::none; }
    explicit operator bool() const { return isStored(); }
    Refusal getRefusal() const { return refusal; }
    // Why the write was not kept, in the user's words; empty when it was.
    // The one place where a storage answer becomes text for the user.
    juce::String describe() const;

    bool operator==(const StoreOutcome& other) const { return refusal == other.refusal; }
    bool operator!=(const StoreOutcome& other) const { return refusal != other.refusal; }

private:
    explicit StoreOutcome(Refusal why) : refusal(why) {}

    Refusal refusal;
};

}  // namespace appdatabase
