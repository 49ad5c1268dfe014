#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The files a run leaves beside the library file for the next start: that a
// run has the library open, that the last one closed it in order, that
// damage was found in it and is not repaired yet, and what a repair told
// until the user has closed its message. A mark goes only once what
// replaces it is written.
class LibraryMarks {
public:
    explicit LibraryMarks(const juce::File& databaseFile);

    // A run had the library open and did not end cleanly, or left no word of
    // how it ended: it could make no mark of its own (a disk that takes no
    // new file), or a build that kept no such word ran it.
    bool lastRunEndedUncleanly() const;
    // This run has the library open; the mark keeps what it carries.
    void runStarted() const;
    // The run's mark goes, unless the next start still needs it: a read of
    // every page is due, or it carries damage no other mark notes. What
    // takes its place says that the run ended in order.
    void runEnded(bool everyPageDue, bool damageKnown) const;

    // An earlier run noted damage: a read of every page confirms it.
    bool isDamageNoted() const;
    // How damage was noted for the next start.
    struct Noted {
        enum class Where {
            damageMark,  // its own mark
            runMark,     // the run's mark, on a disk that takes no new file
            nowhere
        };
        Where where = Where::damageMark;
        // Noted nowhere, yet the next start reads every page all the same:
        // this run left no word that it ended in order.
        bool everyPageReadNextStart = false;
        // Why the damage mark could not be made, in the system's words;
        // empty when it was.
        juce::String failure;
    };
    Noted noteDamage(const juce::String& damage) const;
    // The damage is repaired, or a read of every page found none.
    void forgetDamage() const;

    // What repairs told that the user has not closed yet.
    juce::String repairsToTell() const;
    void addRepairToTell(const juce::String& report) const;
    // The repairs to tell that name the file go: a repair that did not
    // finish after all noted what it would have told.
    void withdrawRepairsNaming(const juce::File& file) const;
    void repairsTold() const;
    // What a write of the repairs to tell that a crash cut short left.
    void removeUnfinishedNote() const;

private:
    bool runMarkCarriesDamage() const;

    const juce::File library;
    const juce::File inUse;
    const juce::File closedInOrder;
    const juce::File damaged;
    const juce::File repaired;
};

}  // namespace appdatabase
