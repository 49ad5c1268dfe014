/*
 * Feeds documents to an XML reader that works in two ways: building a whole tree, or handing each
 * child of the root to a callback as a flat record while reading. The helpers turn records into
 * short strings, so that the two ways can be compared with each other and with literals. The rest
 * covers text encodings, malformed input that must be refused with a message, and the bounds on
 * bytes, depth, nodes and attributes. Errors come back in the result object, so a test checks
 * wasOk() before it touches the root.
 */
#include "framework/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using framework::xml::XmlReader;
using framework::xml::XmlReadLimits;
using framework::xml::XmlRecord;

namespace {

// Builds elements nested to the given depth with nothing inside: 2 gives "<a><a></a></a>". The
// depth equals the node count, so a test of one bound has to leave the other wide enough.
std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

// A record as text, to compare in one line: "tag{field=text|...}", or "text".
std::string describe(const XmlRecord& record) {
    // The content of a loose text child is left out, so comparisons see that such a child arrived
    // and where, but not what it said.
    if (record.isText)
        return "text";
    std::string text = record.tag.toStdString() + "{";
    for (const auto& field : record.fields)
        text += field.tag.toStdString() + "=" + field.text.toStdString() + "|";
    return text + "}";
}

// Keeps the outcome beside the records because a read can fail after some records were already
// handed over.
struct ReadAsRecords {
    framework::xml::XmlReadResult result;
    std::vector<std::string> records;
};

ReadAsRecords readRecords(const std::string& text, const XmlReadLimits& limits = {}) {
    ReadAsRecords read;
    // The callback runs during this call and captures the local by reference, so the list is
    // complete when the call returns. Returning true keeps the read going; false would end it as a
    // failure.
    read.result = XmlReader::parseRecords(text.data(), text.size(), limits, [&](const XmlRecord& record) {
        read.records.push_back(describe(record));
        return true;
    });
    return read;
}

}  // namespace

TEST(XmlReaderTest, ReadsElementsAttributesAndTextInOrder) {
    const auto result = XmlReader::parse(juce::String::fromUTF8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"version\" val=\"1\"/>\n"
        "  <VALUE name=\"b\" val=\"x &amp; y\"/>\n  <NOTE>caf\xc3\xa9 <![CDATA[<raw>]]></NOTE>\n</PROPERTIES>\n"));
    ASSERT_TRUE(result.wasOk()) << result.error;
    const auto& root = *result.root;
    EXPECT_EQ(root.getTagName(), "PROPERTIES");
    // Exactly three children means that the line breaks and indentation between the elements
    // produce no text nodes.
    ASSERT_EQ(root.getNumChildElements(), 3);
    EXPECT_EQ(root.getChildElement(0)->getStringAttribute("name"), "version");
    EXPECT_EQ(root.getChildElement(1)->getStringAttribute("val"), "x & y");
    // Plain text and the CDATA section next to it read as one string, and the markup inside CDATA
    // stays literal.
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
// text, is handed over as a record as soon as it is complete, each element
// inside it a field with all the text within it; the root keeps its
// attributes and no children, and the handler can stop the read.
TEST(XmlReaderTest, HandsTheRootsChildrenOverAsRecordsAsTheyComplete) {
    const std::string text = "<r a=\"1\"><b n=\"2\">loose<f>1</f> <g>two <i>and</i> three</g><h/></b>x<c><d/></c></r>";
    const auto read = readRecords(text);
    ASSERT_TRUE(read.result.wasOk()) << read.result.error;
    EXPECT_EQ(read.result.root->getNumChildElements(), 0);
    EXPECT_EQ(read.result.root->getStringAttribute("a"), "1");
    // Text lying directly in b, such as "loose", belongs to no field and is dropped, and markup
    // inside g is flattened into its text. An element without content still gives a field, with
    // empty text.
    EXPECT_EQ(read.records, (std::vector<std::string>{"b{f=1|g=two and three|h=|}", "text", "c{d=|}"}));

    int seen = 0;
    // The handler returns true for the first child (1 < 2) and false for the second (2 < 2). The
    // third child is then never handed over, and a read stopped this way does not count as ok.
    EXPECT_FALSE(
        XmlReader::parseRecords(text.data(), text.size(), {}, [&](const XmlRecord&) { return ++seen < 2; }).wasOk());
    EXPECT_EQ(seen, 2);

    // Broken after its first child: that one was handed over, the read fails.
    const auto broken = readRecords("<r><b/><c>");
    EXPECT_FALSE(broken.result.wasOk());
    EXPECT_EQ(broken.records, std::vector<std::string>{"b{}"});
}

// A document read as records reads as the records of the tree the reader
// builds of it (XmlRecord::of each child of the root), and is refused where
// the tree is: entities, character references, CDATA, comments and
// processing instructions, nesting inside a field, whitespace-only text,
// attributes, text beyond ASCII; within tight bounds as without.
TEST(XmlReaderTest, RecordsReadAsTheyComeAreTheRecordsOfTheTree) {
    // The last three documents are broken: a closing tag that does not match, a missing end of the
    // root, and an undefined entity. Both ways of reading must refuse them.
    const char* const documents[] = {
        "<r/>",
        "<r><a><f>1</f></a></r>",
        "<r>\n  <a>\n    <f>  one  </f>\n    <g></g>\n    <h/>\n  </a>\n  <a><f>2</f></a>\n</r>",
        "<r><a><f>x &amp; y &#65;&#x42;</f><g><![CDATA[<raw> & ]]></g></a></r>",
        "<r><a><!-- c --><f>be<!-- c -->fore<?pi x?>after</f></a></r>",
        "<r><a><f><n><m>deep</m> text</n> tail</f><f>second of the name</f></a></r>",
        "<r><a>head<f>1</f>middle<g>2</g>tail</a>between<b k=\"v\"><f k=\"w\">3</f></b></r>",
        "<r><a><f>caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8</f></a></r>",
        "<r><a><f>   </f><g> <i> </i> </g></a></r>",
        "<r>only text</r>",
        "<r><a><f>1</f></a><a><f>2</a></r>",
        "<r><a><f>1</f></a>",
        "<r><a><f>&nope;</f></a></r>",
    };
    // Under these bounds some valid documents are refused as well. The one with n and m nests r,
    // a, f, n, m, which is five levels against four allowed, and the record reader must refuse it
    // although it builds no such tree.
    XmlReadLimits tight;
    tight.maxDepth = 4;
    tight.maxNodes = 12;
    for (const char* document : documents) {
        for (const auto& limits : {XmlReadLimits{}, tight}) {
            const std::string text = document;
            const auto tree = XmlReader::parse(text.data(), text.size(), limits);
            std::vector<std::string> expected;
            if (tree.wasOk())
                for (const auto* child : tree.root->getChildIterator())
                    expected.push_back(describe(XmlRecord::of(*child)));
            const auto read = readRecords(text, limits);
            SCOPED_TRACE(text + (limits.maxNodes == tight.maxNodes ? " within tight bounds" : ""));
            ASSERT_EQ(read.result.wasOk(), tree.wasOk()) << read.result.error << " / " << tree.error;
            // For a refused document only the refusal is compared, because records completed
            // before the error may already have been delivered.
            if (tree.wasOk()) {
                EXPECT_EQ(read.records, expected);
            }
        }
    }
}

TEST(XmlReaderTest, ReadsUtf16WithByteOrderMark) {
    const juce::String text("<a b=\"c\"/>");
    juce::MemoryOutputStream out;
    // The bytes ff fe mark little-endian UTF-16, which matches writeShort, as JUCE writes shorts
    // in little-endian order. The mark has to come first for the encoding to be recognised.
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
    // Each level multiplies the one below: b is 8 * 10 = 80 characters, c is 8 * 80 = 640, and the
    // root would hold 8 * 640 = 5120. That is modest in size and must be refused all the same.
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
        // A refusal has to carry a message as well, since callers show or log the error text.
        EXPECT_TRUE(result.error.isNotEmpty()) << c.what;
    }
}

TEST(XmlReaderTest, EnforcesEachLimit) {
    XmlReadLimits limits;
    limits.maxDepth = 4;
    // The bound is inclusive: four levels pass with maxDepth 4 and five do not.
    EXPECT_TRUE(XmlReader::parse(juce::String(nested(4)), limits).wasOk());
    EXPECT_FALSE(XmlReader::parse(juce::String(nested(5)), limits).wasOk());

    limits = {};
    limits.maxBytes = 10;
    // The text is 11 bytes long, one over the bound, and the message must say that the size was
    // the reason.
    EXPECT_TRUE(XmlReader::parse(juce::String("<a>1234</a>"), limits).error.contains("larger"));

    limits = {};
    limits.maxNodes = 3;
    // Text counts as a node: a, b and "x" make exactly three and pass, while the four elements in
    // the next document do not.
    EXPECT_TRUE(XmlReader::parse(juce::String("<a><b/>x</a>"), limits).wasOk());
    EXPECT_FALSE(XmlReader::parse(juce::String("<a><b/><c/><d/></a>"), limits).wasOk());

    std::string wide = "<a";
    for (int i = 0; i < 300; ++i)
        wide += " n" + std::to_string(i) + "=\"\"";
    wide += "/>";
    // No limits are passed, so the defaults alone must refuse 300 attributes on one element. The
    // names are all different, which rules out a duplicate as the cause.
    EXPECT_TRUE(XmlReader::parse(wide.data(), wide.size()).error.contains("attributes"));
}

TEST(XmlReaderTest, ReadsFilesWithinTheSizeBound) {
    const juce::TemporaryFile temp;
    ASSERT_TRUE(temp.getFile().replaceWithText("<a>1</a>"));
    EXPECT_TRUE(XmlReader::parseFile(temp.getFile()).wasOk());

    XmlReadLimits small;
    // The file holds 8 bytes, so a bound of 4 refuses it. A missing file is likewise a failed
    // result and not an exception.
    small.maxBytes = 4;
    EXPECT_FALSE(XmlReader::parseFile(temp.getFile(), small).wasOk());
    EXPECT_FALSE(XmlReader::parseFile(temp.getFile().getSiblingFile("missing.xml")).wasOk());
}
