#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The files a run leaves beside the library file for the next start: that a
// run has the library open, that damage was found in it and is not repaired
// yet, and what a repair told until the user has closed its message. A mark
// goes only once what replaces it is written.
class LibraryMarks {
public:
    explicit LibraryMarks(const juce::File& databaseFile);

    // A run had the library open and did not end cleanly.
    bool lastRunEndedUncleanly() const;
    // This run has the library open; the mark keeps what it carries.
    void runStarted() const;
    // The run's mark goes, unless the next start still needs it: a read of
    // every page is due, or it carries damage no other mark notes.
    void runEnded(bool everyPageDue, bool damageKnown) const;

    // An earlier run noted damage: a read of every page confirms it.
    bool isDamageNoted() const;
    // How damage was noted for the next start.
    struct Noted {
        // The next start reads every page and repairs what it finds.
        bool forNextStart = false;
        // Why the damage mark could not be made, in the system's words;
        // empty when it was. On a disk that takes no new file the words go
        // into the run's own mark instead, when there is one.
        juce::String failure;
    };
    Noted noteDamage(const juce::String& damage) const;
    // The damage is repaired, or a read of every page found none.
    void forgetDamage() const;

    // What repairs told that the user has not closed yet.
    juce::String repairsToTell() const;
    void addRepairToTell(const juce::String& report) const;
    void repairsTold() const;

private:
    bool runMarkCarriesDamage() const;

    const juce::File library;
    const juce::File inUse;
    const juce::File damaged;
    const juce::File repaired;
};

}  // namespace appdatabase
