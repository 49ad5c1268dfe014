/*
 * Checks the checksum test on XML text and on files: the MD5 of everything before a trailing
 * comment must equal the digest in that comment. Expected digests are computed here from the
 * content as it should be hashed, so a text and its digest may differ in line ends. Text cases
 * come from a table; file cases go through a temporary file.
 */
#include "developer/XmlChecksum.h"

#include <gtest/gtest.h>

using developer::XmlChecksum;

namespace {

// Hashes the UTF-8 bytes without the terminating null, as lower-case hex; the upper-case row
// relies on that.
juce::String md5(const juce::String& bytes) {
    return juce::MD5(bytes.toRawUTF8(), bytes.getNumBytesAsUTF8()).toHexString();
}

juce::String comment(const juce::String& digest) {
    return "<!-- checksum_" + digest + "_-->";
}

}  // namespace

// A lone LF counts as CR LF, while a lone CR stays. The 13 characters before the bare digest
// matter: a failed search's -1 plus the marker's 14 characters gives 13, just where that digest
// begins.
TEST(XmlChecksumTest, TableOfFiles) {
    const juce::String lfContent = "<a>\n<b/>\n</a>\n";
    const juce::String crlfContent = "<a>\r\n<b/>\r\n</a>\r\n";
    const juce::String crContent = "<a>\r<b/>\r</a>";
    const struct {
        const char* name;
        juce::String text;
        bool matches;
    } cases[] = {
        {"abc and its digest", "abc" + comment(md5("abc")), true},
        {"lone LF hashed as CR LF", lfContent + comment(md5(crlfContent)), true},
        {"lone LF hashed as is", lfContent + comment(md5(lfContent)), false},
        {"CR LF unchanged", crlfContent + comment(md5(crlfContent)), true},
        {"lone CR unchanged", crContent + comment(md5(crContent)), true},
        {"upper-case digest", "abc" + comment(md5("abc").toUpperCase()), false},
        {"text after the end mark", "abc" + comment(md5("abc")) + "\n<more/>\n", true},
        {"comment at the start hashes nothing", comment(md5("")), true},
        {"wrong digest", "abd" + comment(md5("abc")), false},
        {"no marker", "abc", false},
        {"empty file", "", false},
        {"marker without end mark", "abc<!-- checksum_" + md5("abc"), false},
        // Without a marker, text that happens to look like the empty digest must not pass.
        {"no marker but an end mark", "0123456789abc" + md5("") + "_-->", false},
        {"end mark before the marker", "_-->abc" + comment(md5("_-->abc")), false},
        {"UTF-8 content",
         juce::String(juce::CharPointer_UTF8("\xc3\xa9t\xc3\xa9\n")) +
             comment(md5(juce::String(juce::CharPointer_UTF8("\xc3\xa9t\xc3\xa9\r\n")))),
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlChecksum::matches(c.text), c.matches) << c.name;
}

TEST(XmlChecksumTest, ReadsFilesWithByteOrderMarksAndLeavesThemUnchanged) {
    juce::TemporaryFile temp(".xml");
    const auto file = temp.getFile();
    // The digest is over CR LF but the text holds a lone LF, so a match needs the line end
    // converted after decoding.
    const juce::String text = "<x>\n</x>" + comment(md5("<x>\r\n</x>"));

    // UTF-8 with its byte-order mark.
    juce::MemoryOutputStream utf8;
    utf8.writeText(text, false, true, nullptr);
    ASSERT_TRUE(file.replaceWithData(utf8.getData(), utf8.getDataSize()));
    EXPECT_TRUE(XmlChecksum::fileMatches(file));

    // UTF-16 with its byte-order mark.
    juce::MemoryOutputStream utf16;
    utf16.writeText(text, true, true, nullptr);
    ASSERT_TRUE(file.replaceWithData(utf16.getData(), utf16.getDataSize()));
    // Time and bytes are taken before the check, so a rewrite of the file would show.
    const auto before = file.getLastModificationTime();
    juce::MemoryBlock original;
    ASSERT_TRUE(file.loadFileAsData(original));
    EXPECT_TRUE(XmlChecksum::fileMatches(file));
    juce::MemoryBlock after;
    ASSERT_TRUE(file.loadFileAsData(after));
    EXPECT_EQ(original, after);
    EXPECT_EQ(file.getLastModificationTime(), before);

    // A file that does not exist counts as no match.
    EXPECT_FALSE(XmlChecksum::fileMatches(file.getSiblingFile("missing.xml")));
}
