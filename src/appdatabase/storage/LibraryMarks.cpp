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

}  // namespace

LibraryMarks::LibraryMarks(const juce::File& databaseFile)
    : library(databaseFile),
      inUse(beside(databaseFile, ".in-use")),
      damaged(beside(databaseFile, ".check")),
      repaired(beside(databaseFile, ".repaired")) {}

bool LibraryMarks::lastRunEndedUncleanly() const {
    return inUse.existsAsFile() && library.existsAsFile();
}

void LibraryMarks::runStarted() const {
    if (library.existsAsFile())
        inUse.create();
}

void LibraryMarks::runEnded(bool everyPageDue, bool damageKnown) const {
    if (everyPageDue || runMarkCarriesDamage() || (damageKnown && !damaged.existsAsFile()))
        return;
    inUse.deleteFile();
}

bool LibraryMarks::runMarkCarriesDamage() const {
    return inUse.existsAsFile() && inUse.getSize() > 0;
}

bool LibraryMarks::isDamageNoted() const {
    return damaged.existsAsFile() || runMarkCarriesDamage();
}

LibraryMarks::Noted LibraryMarks::noteDamage(const juce::String& damage) const {
    Noted noted;
    if (damaged.existsAsFile()) {
        noted.forNextStart = true;
        return noted;
    }
    const auto written = writeWholeFile(damaged, {bytesOf(damage)});
    noted.forNextStart = written.wasOk();
    noted.failure = written.getErrorMessage();
    if (!noted.forNextStart && inUse.existsAsFile())
        noted.forNextStart =
            rewriteExistingFile(inUse, bytesOf(damage.isNotEmpty() ? damage : juce::String(kUnnamedDamage))).wasOk();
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
    replaceWithWholeFile(repaired, bytesOf(told), ".partial");
}

void LibraryMarks::repairsTold() const {
    repaired.deleteFile();
}

}  // namespace appdatabase
