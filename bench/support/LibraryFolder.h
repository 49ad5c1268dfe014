#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace bench {

// The folder a benchmark prepares the library it measures on in, as its
// options choose:
//   (neither option)     a temporary folder of its own, removed at the end
//   --make-library=DIR   a new folder (DIR does not exist yet, or is empty),
//                        kept for later runs
//   --library=DIR        the folder such a run kept: used only when it holds
//                        the library that run prepared with the same options;
//                        never prepared, cleared or replaced by another folder
class LibraryFolder {
public:
    // `temporaryName` names the temporary folder.
    explicit LibraryFolder(const juce::String& temporaryName);
    ~LibraryFolder();

    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    // Takes the two options out of argv; false, said on stderr, when both are given.
    bool takeOptions(int& argc, char** argv);

    const juce::File& root() const { return folder; }

    // The library ready in the folder. A kept one must hold `mark`, the file
    // the run that made it left for these options, and what `holds` finds in
    // it; otherwise the folder is made, `steps` prepare it and `mark` is left.
    // Fails the step (bench::fail) that did not succeed.
    void prepare(const juce::String& mark, const std::function<bool()>& holds, const std::function<void()>& steps);

private:
    enum class Kind { temporary, made, kept };

    void make() const;

    Kind kind = Kind::temporary;
    juce::File folder;
    juce::String option;  // as given, for the messages
};

}  // namespace bench
