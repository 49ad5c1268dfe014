#include "framework/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <string>

using framework::xml::XmlReader;
using framework::xml::XmlReadLimits;

namespace {

std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

}  // namespace

TEST(XmlReaderTest, ReadsElementsAttributesAndTextInOrder) {
    const auto result = XmlReader::parse(juce::String::fromUTF8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"version\" val=\"1\"/>\n"
        "  <VALUE name=\"b\" val=\"x &amp; y\"/>\n  <NOTE>caf\xc3\xa9 <![CDATA[<raw>]]></NOTE>\n</PROPERTIES>\n"));
    ASSERT_TRUE(result.wasOk()) << result.error;
    const auto& root = *result.root;
    EXPECT_EQ(root.getTagName(), "PROPERTIES");
    ASSERT_EQ(root.getNumChildElements(), 3);
    EXPECT_EQ(root.getChildElement(0)->getStringAttribute("name"), "version");
    EXPECT_EQ(root.getChildElement(1)->getStringAttribute("val"), "x & y");
    EXPECT_EQ(root.getChildElement(2)->getAllSubText(), juce::String::fromUTF8("caf\xc3\xa9 <raw>"));
}

TEST(XmlReaderTest, KeepsTheOrderOfManyChildren) {
    std::string text = "<r>";
    for (int i = 0; i < 50000; ++i)
        text += "<c n=\"" + std::to_string(i) + "\"/>";
    text += "</r>";
    const auto result = XmlReader::parse(text.data(), text.size());
    ASSERT_TRUE(result.wasOk()) << result.error;
    ASSERT_EQ(result.root->getNumChildElements(), 50000);
    int expected = 0;
    for (auto* child : result.root->getChildIterator())
        ASSERT_EQ(child->getIntAttribute("n"), expected++);
}

// A long list worked on while it is read: each child of the root, element or
// text, is handed over as soon as it is complete, the root keeps its
// attributes and no children, and the handler can stop the read.
TEST(XmlReaderTest, HandsTheRootsChildrenOverAsTheyComplete) {
    const std::string text = "<r a=\"1\"><b>1</b>x<c><d/></c></r>";
    juce::StringArray handed;
    const auto result = XmlReader::parse(text.data(), text.size(), {}, [&](std::unique_ptr<juce::XmlElement> child) {
        handed.add(child->isTextElement()
                       ? "text " + child->getText()
                       : child->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader()));
        return true;
    });
    ASSERT_TRUE(result.wasOk()) << result.error;
    EXPECT_EQ(result.root->getNumChildElements(), 0);
    EXPECT_EQ(result.root->getStringAttribute("a"), "1");
    EXPECT_EQ(handed, juce::StringArray({"<b>1</b>", "text x", "<c><d/></c>"}));

    int seen = 0;
    EXPECT_FALSE(XmlReader::parse(text.data(), text.size(), {}, [&](std::unique_ptr<juce::XmlElement>) {
                     return ++seen < 2;
                 }).wasOk());
    EXPECT_EQ(seen, 2);

    // Broken after its first child: that one was handed over, the read fails.
    const std::string broken = "<r><b/><c>";
    seen = 0;
    EXPECT_FALSE(XmlReader::parse(broken.data(), broken.size(), {}, [&](std::unique_ptr<juce::XmlElement>) {
                     ++seen;
                     return true;
                 }).wasOk());
    EXPECT_EQ(seen, 1);
}

TEST(XmlReaderTest, ReadsUtf16WithByteOrderMark) {
    const juce::String text("<a b=\"c\"/>");
    juce::MemoryOutputStream out;
    out.writeByte(static_cast<char>(0xff));
    out.writeByte(static_cast<char>(0xfe));
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        out.writeShort(static_cast<short>(*p));
    const auto result = XmlReader::parse(out.getData(), out.getDataSize());
    ASSERT_TRUE(result.wasOk()) << result.error;
    EXPECT_EQ(result.root->getStringAttribute("b"), "c");
}

// Each of these must come back quickly with an error and no element.
TEST(XmlReaderTest, RefusesHostileAndBrokenInput) {
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><l>&c;&c;&c;&c;&c;&c;&c;&c;</l>";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"processing instruction without target, then junk",
         "<PROPERTIES><?"
         "?>-"},
        {"unclosed element", "<a><b></a>"},
        {"undefined entity", "<a>&nope;</a>"},
        {"entity expansion", laughs},
        {"malformed UTF-8 in an attribute", "<a b=\"\xc3\x28\xff\"/>"},
        {"truncated UTF-8 in text", "<a>\xe2\x82</a>"},
        {"encoded surrogate", "<a>\xed\xa0\x80</a>"},
        {"NUL character reference", "<a>&#0;</a>"},
        {"text only", "just text"},
        {"empty", ""},
        {"two roots", "<a/><b/>"},
        {"200000 levels of nesting", nested(200000)},
    };
    for (const auto& c : cases) {
        const auto result = XmlReader::parse(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(result.wasOk()) << c.what;
        EXPECT_TRUE(result.error.isNotEmpty()) << c.what;
    }
}

TEST(XmlReaderTest, EnforcesEachLimit) {
    XmlReadLimits limits;
    limits.maxDepth = 4;
    EXPECT_TRUE(XmlReader::parse(juce::String(nested(4)), limits).wasOk());
    EXPECT_FALSE(XmlReader::parse(juce::String(nested(5)), limits).wasOk());

    limits = {};
    limits.maxBytes = 10;
    EXPECT_TRUE(XmlReader::parse(juce::String("<a>1234</a>"), limits).error.contains("larger"));

    limits = {};
    limits.maxNodes = 3;
    EXPECT_TRUE(XmlReader::parse(juce::String("<a><b/>x</a>"), limits).wasOk());
    EXPECT_FALSE(XmlReader::parse(juce::String("<a><b/><c/><d/></a>"), limits).wasOk());

    std::string wide = "<a";
    for (int i = 0; i < 300; ++i)
        wide += " n" + std::to_string(i) + "=\"\"";
    wide += "/>";
    EXPECT_TRUE(XmlReader::parse(wide.data(), wide.size()).error.contains("attributes"));
}

TEST(XmlReaderTest, ReadsFilesWithinTheSizeBound) {
    const juce::TemporaryFile temp;
    ASSERT_TRUE(temp.getFile().replaceWithText("<a>1</a>"));
    EXPECT_TRUE(XmlReader::parseFile(temp.getFile()).wasOk());

    XmlReadLimits small;
    small.maxBytes = 4;
    EXPECT_FALSE(XmlReader::parseFile(temp.getFile(), small).wasOk());
    EXPECT_FALSE(XmlReader::parseFile(temp.getFile().getSiblingFile("missing.xml")).wasOk());
}
