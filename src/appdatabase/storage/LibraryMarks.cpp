#include "appdatabase/storage/LibraryMarks.h"

#include "appdatabase/FileReplace.h"

namespace appdatabase {

namespace {

juce::File beside(const juce::File& file, const char* suffix) {
    return file.getSiblingFile(file.getFileName() + suffix);
}

ByteSpan bytesOf(const juce::String& text) {
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

// Stands for damage a request met, which no read of every page has named yet.
constexpr const char* kUnnamedDamage = "damaged";
constexpr const char* kPartialSuffix = ".partial";

}  // namespace

LibraryMarks::LibraryMarks(const juce::File& databaseFile)
    : library(databaseFile),
      inUse(beside(databaseFile, ".in-use")),
      closedInOrder(beside(databaseFile, ".closed")),
      damaged(beside(databaseFile, ".check")),
      repaired(beside(databaseFile, ".repaired")) {}

bool LibraryMarks::lastRunEndedUncleanly() const {
    return library.existsAsFile() && (inUse.existsAsFile() || !closedInOrder.existsAsFile());
}

void LibraryMarks::runStarted() const {
    if (!library.existsAsFile() || inUse.existsAsFile())
        return;
    // The last run's word becomes this run's mark by a rename, which a disk
    // that takes no new file allows.
    if (!closedInOrder.existsAsFile() || !replaceFileAtomically(closedInOrder, inUse))
        inUse.create();
}

void LibraryMarks::runEnded(bool everyPageDue, bool damageKnown) const {
    if (everyPageDue || runMarkCarriesDamage() || (damageKnown && !damaged.existsAsFile()))
        return;
    // A run that could not mark itself at its start says now that it ended
    // in order, if the disk takes the file by then.
    if (inUse.existsAsFile())
        replaceFileAtomically(inUse, closedInOrder);
    else if (library.existsAsFile())
        closedInOrder.create();
}

bool LibraryMarks::runMarkCarriesDamage() const {
    return inUse.existsAsFile() && inUse.getSize() > 0;
}

bool LibraryMarks::isDamageNoted() const {
    return damaged.existsAsFile() || runMarkCarriesDamage();
}

LibraryMarks::Noted LibraryMarks::noteDamage(const juce::String& damage) const {
    Noted noted;
    if (damaged.existsAsFile())
        return noted;
    auto written = writeWholeFile(damaged, {bytesOf(damage)});
    // The mark alone calls for the repair, its words only say what was
    // found: a full disk still takes an empty one.
    if (written.failed() && damage.isNotEmpty() && writeWholeFile(damaged, {}).wasOk())
        written = juce::Result::ok();
    if (written.wasOk())
        return noted;
    noted.failure = written.getErrorMessage();
    if (inUse.existsAsFile() &&
        rewriteExistingFile(inUse, bytesOf(damage.isNotEmpty() ? damage : juce::String(kUnnamedDamage))).wasOk()) {
        noted.where = Noted::Where::runMark;
        return noted;
    }
    noted.where = Noted::Where::nowhere;
    // The run's mark stays at its end while the damage is not noted.
    noted.everyPageReadNextStart = inUse.existsAsFile() || !closedInOrder.existsAsFile();
    return noted;
}

void LibraryMarks::forgetDamage() const {
    damaged.deleteFile();
    // The run's mark stays while the run lasts, only what it carried goes.
    if (runMarkCarriesDamage())
        rewriteExistingFile(inUse, {});
}

juce::String LibraryMarks::repairsToTell() const {
    return repaired.loadFileAsString().trim();
}

void LibraryMarks::addRepairToTell(const juce::String& report) const {
    const auto told = repaired.loadFileAsString() + report + "\n";
    replaceWithWholeFile(repaired, bytesOf(told), kPartialSuffix);
}

void LibraryMarks::withdrawRepairsNaming(const juce::File& file) const {
    const auto text = repairsToTell();
    if (text.isEmpty())
        return;
    const auto name = file.getFullPathName().quoted();
    const auto all = juce::StringArray::fromLines(text);
    juce::StringArray reports;
    for (const auto& report : all)
        if (!report.contains(name))
            reports.add(report);
    if (reports.size() == all.size())
        return;
    if (reports.isEmpty()) {
        repaired.deleteFile();
        return;
    }
    const auto kept = reports.joinIntoString("\n") + "\n";
    replaceWithWholeFile(repaired, bytesOf(kept), kPartialSuffix);
}

void LibraryMarks::repairsTold() const {
    repaired.deleteFile();
}

void LibraryMarks::removeUnfinishedNote() const {
    beside(repaired, kPartialSuffix).deleteFile();
}

}  // namespace appdatabase
