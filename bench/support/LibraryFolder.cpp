/*
 * Settles which folder holds a benchmark's library and gets the library ready in it. takeOptions
 * has to run before prepare, as it sets the kind, the folder and the option text that the other
 * methods act on; when it finds neither option, the temporary folder from the constructor stays.
 * prepare then only checks a kept folder, or else makes the folder and fills it through the
 * caller's steps. A clash of options goes back to the caller as false, while a failed preparation
 * goes through fail.
 */
#include "support/LibraryFolder.h"

#include "contentdb/GeneratedLibraryShape.h"
#include "support/CheckedRun.h"

#include <cstdio>
#include <string>

namespace bench {

namespace {

constexpr const char* kKeptOption = "library";
constexpr const char* kMadeOption = "make-library";

}  // namespace

LibraryFolder::LibraryFolder(const juce::String& temporaryName) : folder(juce::File::createTempFile(temporaryName)) {}

LibraryFolder::~LibraryFolder() {
    // A folder named by either option outlives the run, whether or not preparing it succeeded.
    if (kind == Kind::temporary)
        folder.deleteRecursively();
}

bool LibraryFolder::takeOptions(int& argc, char** argv) {
    std::string kept;
    std::string made;
    const bool keptGiven = contentdb::generated::takeTextOption(argc, argv, kKeptOption, kept);
    const bool madeGiven = contentdb::generated::takeTextOption(argc, argv, kMadeOption, made);
    if (keptGiven && madeGiven) {
        std::fprintf(stderr, "--%s and --%s exclude each other: a run makes a library or uses a kept one\n",
                     kKeptOption, kMadeOption);
        return false;
    }
    if (!keptGiven && !madeGiven)
        return true;
    kind = keptGiven ? Kind::kept : Kind::made;
    const juce::String path(keptGiven ? kept : made);
    // An empty path leaves no folder name to print, so the messages fall back on this text:
    // "--library=" gives "--library= names no folder".
    option = "--" + juce::String(keptGiven ? kKeptOption : kMadeOption) + "=" + path;
    // Relative to where the run started; empty names no folder at all.
    folder = path.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile(path);
    return true;
}

void LibraryFolder::prepare(const juce::String& mark, const std::function<bool()>& holds,
                            const std::function<void()>& steps) {
    if (kind == Kind::kept) {
        constexpr const char* kStep = "the kept library";
        if (folder == juce::File())
            fail(kStep, option.toStdString() + " names no folder");
        if (!folder.isDirectory())
            fail(kStep, folder.getFullPathName().toStdString() +
                            (folder.exists() ? " is not a folder" : " does not exist") + " (--" + kMadeOption +
                            " makes a library to keep)");
        // The mark is looked for before holds runs, so holds can count on a folder whose
        // preparation got to its end.
        if (!folder.getChildFile(mark).existsAsFile())
            fail(kStep, folder.getFullPathName().toStdString() +
                            " holds no library this benchmark made with these options (no " + mark.toStdString() +
                            " there)");
        if (!holds())
            fail(kStep, folder.getFullPathName().toStdString() + " does not hold the library " + mark.toStdString() +
                            " marks");
        return;
    }
    make();
    steps();
    // Written last, so a run cut off during steps leaves a folder without the mark, which a later
    // --library run refuses.
    if (!folder.getChildFile(mark).create())
        fail("the library's mark", "cannot write " + folder.getChildFile(mark).getFullPathName().toStdString());
}

void LibraryFolder::make() const {
    const std::string step = kind == Kind::made ? "the new library's folder" : "the temporary folder";
    if (folder == juce::File())
        fail(step, option.toStdString() + " names no folder");
    // An existing empty folder passes, and createDirectory succeeds on it; one with anything in
    // it, even a hidden file, is refused so that steps cannot mix with older content.
    if (kind == Kind::made && folder.exists() &&
        (!folder.isDirectory() || folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories) > 0))
        fail(step, folder.getFullPathName().toStdString() + " is there already and not an empty folder");
    if (const auto made = folder.createDirectory(); made.failed())
        fail(step,
             "cannot make " + folder.getFullPathName().toStdString() + ": " + made.getErrorMessage().toStdString());
}

}  // namespace bench
