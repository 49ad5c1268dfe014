#include "app/SessionFolders.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace support::shell {

SessionFolders::SessionFolders(const juce::File& parent)
    : root(parent.getNonexistentChildFile("sonocraft-session", {}, false)),
      temporary(root.getChildFile("tmp")),
      runtime(root.getChildFile("runtime")) {
    // A runtime folder only its user can enter, as the application requires of one.
    for (const auto& folder : {root, temporary, runtime})
        ::mkdir(folder.getFullPathName().toRawUTF8(), 0700);
}

SessionFolders::~SessionFolders() {
    // The toolkit's removal passes over what is neither a file nor a folder, a socket.
    std::error_code ignored;
    std::filesystem::remove_all(root.getFullPathName().toStdString(), ignored);
}

juce::StringPairArray SessionFolders::environment() const {
    juce::StringPairArray variables;
    variables.set("TMPDIR", temporary.getFullPathName());
    variables.set("XDG_RUNTIME_DIR", runtime.getFullPathName());
    return variables;
}

}  // namespace support::shell
