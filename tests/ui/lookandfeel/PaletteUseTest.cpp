// Colours written out in the user interface's sources: a palette colour is
// used by its name, and a colour several files share is a palette entry,
// so that a change of the palette reaches every widget.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build passes this path in as a macro, so a moved source tree shows up here first.
const fs::path kSourceDir{SONOCRAFT_UI_SOURCE_DIR};
// Relative to kSourceDir, because literalsOutsidePalette compares it with relative paths; an
// absolute path would not match, and the palette's own entries would count as written out
// elsewhere.
const fs::path kPaletteFile = fs::path("lookandfeel") / "Palette.h";

// A file that cannot be opened gives an empty string, not an error; the first test's counts are
// what reveal it.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lowered(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // can hold.
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Every 32-bit hexadecimal literal (an ARGB colour) in the text, lower case.
std::vector<std::string> argbLiterals(const std::string& text) {
    // Exactly eight digits: the look-ahead turns down a ninth digit or a suffix, so 0xff16323f is
    // found but 0xff16323fu is not.
    static const std::regex literal("0[xX][0-9a-fA-F]{8}(?![0-9a-zA-Z_])");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        found.push_back(lowered(it->str()));
    return found;
}

// Literal -> the source files (relative to src/ui) it is written in.
std::map<std::string, std::set<std::string>> literalsOutsidePalette() {
    std::map<std::string, std::set<std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const auto relative = entry.path().lexically_relative(kSourceDir);
        if (relative == kPaletteFile)
            continue;
        // A set of files, so a literal repeated within one file still counts once.
        for (const auto& literal : argbLiterals(readFile(entry.path())))
            files[literal].insert(relative.generic_string());
    }
    return files;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

TEST(PaletteUseTest, SourcesAreFoundAndThePaletteHasDistinctEntries) {
    const auto entries = argbLiterals(readFile(kSourceDir / kPaletteFile));
    // Without this check an unread palette would go unnoticed:
    // NoColourOfThePaletteIsWrittenOutElsewhere passes when its set is empty.
    ASSERT_GE(entries.size(), 8u) << "palette not read from " << (kSourceDir / kPaletteFile).string();
    const std::set<std::string> distinct(entries.begin(), entries.end());
    EXPECT_EQ(distinct.size(), entries.size()) << "two palette entries share a colour";
    EXPECT_FALSE(literalsOutsidePalette().empty()) << "no sources read under " << kSourceDir.string();
}

TEST(PaletteUseTest, NoColourOfThePaletteIsWrittenOutElsewhere) {
    const auto entries = argbLiterals(readFile(kSourceDir / kPaletteFile));
    const std::set<std::string> palette(entries.begin(), entries.end());
    // Both sides are lower case, so 0xFF16323F in a source still matches 0xff16323f in the
    // palette.
    for (const auto& [literal, files] : literalsOutsidePalette())
        EXPECT_EQ(palette.count(literal), 0u) << literal << " is a palette entry, written out in " << joined(files);
}

TEST(PaletteUseTest, AColourWrittenOutBelongsToOneFile) {
    for (const auto& [literal, files] : literalsOutsidePalette())
        EXPECT_EQ(files.size(), 1u) << literal << " is written out in " << joined(files)
                                    << ": name it once, in the palette or as a juce::Colours name";
}

}  // namespace
