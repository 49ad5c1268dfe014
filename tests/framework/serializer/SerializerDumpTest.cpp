/*
 * Pins down the exact text that SerializerDump produces, including blanks, line breaks and
 * indentation. Each case passes a body to dump, which runs it on a fresh serializer and returns
 * the collected text. Records are written through the dumpFields overloads, and list headers take
 * their element names from the DumpTypeName specializations. The later tests cover nested records,
 * maps, and the two limits, on depth and on element count, past which contents shrink to three
 * dots.
 */
#include "framework/serializer/SerializerDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace framework::serializer {
namespace dumptest {
struct Pair {
    uint32_t id = 0;
    std::string name;
};

// A vector of the type still being defined is allowed as a member since C++17, as long as the type
// is complete before the vector's members are used.
struct Node {
    std::vector<Node> children;
};

// The fixed underlying type makes casts from other int32 values well defined, which the oversized
// map relies on for keys 3 to 5.
enum class Layer : int32_t {
    first = 1,
    second = 2,
};

void dumpFields(SerializerDump& d, const Pair& pair) {
    d.setKey("id").writeUInt32(pair.id);
    d.setKey("name").writeString(pair.name);
}

void dumpFields(SerializerDump& d, const Node& node) {
    // The lambda calls back into this overload for each child, so the dump descends as far as the
    // nodes nest or until the depth limit stops it.
    d.setKey("children").writeRecordVector(node.children, [](SerializerDump& dd, const Node& n) { dumpFields(dd, n); });
}
}  // namespace dumptest

// A specialization has to be declared in a namespace enclosing the primary template, hence outside
// dumptest, and before the first use that would instantiate it. The word is free text: list
// headers show it as written, not the C++ name of the type.
template <>
struct DumpTypeName<dumptest::Pair> {
    static constexpr const char* kWord = "struct test::Pair";
};

template <>
struct DumpTypeName<dumptest::Node> {
    static constexpr const char* kWord = "struct test::Node";
};

template <>
struct DumpTypeName<dumptest::Layer> {
    static constexpr const char* kWord = "enum test::Layer";
};

namespace {
using dumptest::Layer;
using dumptest::Node;
using dumptest::Pair;

// The serializer is taken by value and the default argument is built anew on each call, so no
// pending key, separator or indentation carries over between cases. Pass one explicitly to change
// the limits.
std::string dump(const std::function<void(SerializerDump&)>& body, SerializerDump d = SerializerDump()) {
    body(d);
    return d.str();
}

// Wraps the overloaded dumpFields in a single callable that fixes the Pair overload, so it can be
// handed to both the vector and the map writer.
auto dumpPair = [](SerializerDump& d, const Pair& pair) { dumptest::dumpFields(d, pair); };

TEST(SerializerDump, EachFieldKindDumpsAsItsText) {
    // Line breaks differ by case. A keyed list puts its brace on a new line, while an unkeyed one
    // keeps it on the header line and shows two blanks where the key would stand. An empty list
    // ends without a line break. In a string vector each element is an unkeyed scalar that ends
    // its own line, which pushes the closing brace to the next one.
    const struct {
        const char* name;
        std::function<void(SerializerDump&)> body;
        const char* text;
        // clang-format off
    } cases[] = {
        { "keyed scalars",
          [] (SerializerDump& d) { d.setKey ("id").writeUInt32 (5).setKey ("name").writeString ("x"); },
          "uint32 id=5\nstring name=x\n" },
        { "uint32 vector",
          [] (SerializerDump& d) { d.setKey ("ids").writeUInt32Vector ({ 1, 2, 3 }); },
          "vector<uint32>[3] ids = \n{1,2,3}\n" },
        { "uint32 vector of five",
          [] (SerializerDump& d) { d.setKey ("ids").writeUInt32Vector ({ 1, 2, 3, 4, 5 }); },
          "vector<uint32>[5] ids = \n{...}\n" },
        { "empty uint32 vector",
          [] (SerializerDump& d) { d.setKey ("ids").writeUInt32Vector ({}); },
          "vector<uint32>[0] ids = {}" },
        { "string vector",
          [] (SerializerDump& d) { d.setKey ("names").writeStringVector ({ "a", "b" }); },
          "vector<string>[2] names = \n{\n  {string=a\n  },\n  {string=b\n  }\n}\n" },
        { "unkeyed uint32 vector",
          [] (SerializerDump& d) { d.writeUInt32Vector ({ 1, 2 }); },
          "vector<uint32>[2]  = {1,2}\n" },
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(dump(c.body), c.text) << c.name;
}

TEST(SerializerDump, ScalarTypeWordsAndValues) {
    // A key applies to the next value only, so a second value without a key prints as type=value.
    // The line break missing after an empty list is owed and appears once something follows. The
    // smallest int32 is spelled as a subtraction because 2147483648 doesn't fit in an int literal.
    const struct {
        const char* name;
        std::function<void(SerializerDump&)> body;
        const char* text;
    } cases[] = {
        {"bool ends with a blank", [](SerializerDump& d) { d.setKey("active").writeBool(true); },
         "bool active=true \n"},
        {"false", [](SerializerDump& d) { d.setKey("on").writeBool(false); }, "bool on=false \n"},
        {"uint8", [](SerializerDump& d) { d.setKey("b").writeUInt8(200); }, "uint8 b=200\n"},
        {"int32", [](SerializerDump& d) { d.setKey("v").writeInt32(-2147483647 - 1); }, "int32 v=-2147483648\n"},
        {"uint32 max", [](SerializerDump& d) { d.setKey("v").writeUInt32(4294967295u); }, "uint32 v=4294967295\n"},
        {"empty string", [](SerializerDump& d) { d.setKey("s").writeString(""); }, "string s=\n"},
        {"a key is used once", [](SerializerDump& d) { d.setKey("a").writeUInt32(1).writeUInt32(2); },
         "uint32 a=1\nuint32=2\n"},
        {"int32 vector",
         [](SerializerDump& d) {
             d.setKey("data").writeInt32Vector({-1, 7});
         },
         "vector<int32>[2] data = \n{-1,7}\n"},
        {"four elements print in full",
         [](SerializerDump& d) {
             // Four is the most elements the default limit prints; the list of five above is cut
             // to three dots.
             d.setKey("ids").writeUInt32Vector({1, 2, 3, 4});
         },
         "vector<uint32>[4] ids = \n{1,2,3,4}\n"},
        {"the owed separator of an empty vector comes before the next line",
         [](SerializerDump& d) { d.setKey("ids").writeUInt32Vector({}).setKey("n").writeUInt32(1); },
         "vector<uint32>[0] ids = {}\nuint32 n=1\n"},
        {"keys return after an integer list",
         [](SerializerDump& d) { d.setKey("ids").writeUInt32Vector({1}).setKey("n").writeUInt32(2); },
         "vector<uint32>[1] ids = \n{1}\nuint32 n=2\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump(c.body), c.text) << c.name;
}

TEST(SerializerDump, FloatsUseSixSignificantDigits) {
    // The values sit on both sides of the switch to exponent form: 123456 and 0.0001 stay plain,
    // 1e6 and 1.5e-5 do not. 1234567 has seven digits and is rounded to 1.23457e+06.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5f, "float f=0.5\n"},
        {1234.5f, "float f=1234.5\n"},
        {1e6f, "float f=1e+06\n"},
        {1.5e-5f, "float f=1.5e-05\n"},
        {0.0001f, "float f=0.0001\n"},
        {123456.0f, "float f=123456\n"},
        {1234567.0f, "float f=1.23457e+06\n"},
        {-2.0f, "float f=-2\n"},
        {0.0f, "float f=0\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump([&](SerializerDump& d) { d.setKey("f").writeFloat(c.value); }), c.text);
}

TEST(SerializerDump, VectorsOfRecordsNameTheirTypeAndIndentTheirFields) {
    const std::vector<Pair> pairs{{1, "x"}, {2, "y"}};
    // Each level indents by two blanks, and a record in a list takes two levels, one for the list
    // and one for its own braces, so fields start at four.
    EXPECT_EQ(dump([&](SerializerDump& d) { d.setKey("pairs").writeRecordVector(pairs, dumpPair); }),
              "vector<struct test::Pair>[2] pairs = \n"
              "{\n"
              "  {\n"
              "    uint32 id=1\n"
              "    string name=x\n"
              "  },\n"
              "  {\n"
              "    uint32 id=2\n"
              "    string name=y\n"
              "  }\n"
              "}\n");
}

TEST(SerializerDump, ARecordThatIsAFieldLeavesAnEmptyIndentedLineForItsKey) {
    const std::vector<Pair> pairs{{1, "x"}};
    const auto text = dump([&](SerializerDump& d) {
        d.setKey("pairs").writeRecordVector(pairs, [](SerializerDump& dd, const Pair& pair) {
            // This key is replaced by "id" before any value is written, so the word inner never
            // shows up; only the indented blank line remains.
            dd.setKey("inner");
            dumptest::dumpFields(dd, pair);
        });
    });
    EXPECT_EQ(text,
              "vector<struct test::Pair>[1] pairs = \n"
              "{\n"
              "  {\n"
              "    \n"
              "    uint32 id=1\n"
              "    string name=x\n"
              "  }\n"
              "}\n");
}

TEST(SerializerDump, MapsPrintKeysAsUnkeyedUInt32) {
    // The key prints as uint32 although Layer is signed underneath. Being a scalar, it ends its
    // own line, so the comma that separates it from the record opens the next one, ahead of the
    // first field's indentation.
    const std::map<Layer, Pair> layers{{Layer::first, {0, "x"}}};
    EXPECT_EQ(dump([&](SerializerDump& d) { d.setKey("layers").writeRecordMap(layers, dumpPair); }),
              "map<enum test::Layer,struct test::Pair>[1] layers = \n"
              "{\n"
              "  {uint32=1\n"
              ",    uint32 id=0\n"
              "    string name=x\n"
              "  }\n"
              "}\n");
}

TEST(SerializerDump, EmptyAndOversizedMaps) {
    const std::map<Layer, Pair> none;
    EXPECT_EQ(dump([&](SerializerDump& d) { d.setKey("layers").writeRecordMap(none, dumpPair); }),
              "map<enum test::Layer,struct test::Pair>[0] layers = {}");

    // Five entries exceed the default limit of four. Unlike an integer list, an elided map closes
    // its brace on a line of its own.
    std::map<Layer, Pair> many;
    for (int32_t key = 1; key <= 5; ++key)
        many[static_cast<Layer>(key)] = Pair{};
    EXPECT_EQ(dump([&](SerializerDump& d) { d.setKey("layers").writeRecordMap(many, dumpPair); }),
              "map<enum test::Layer,struct test::Pair>[5] layers = \n{...\n}\n");
}

// A node whose record vectors nest `vectors` deep, each holding one node.
Node chain(int vectors) {
    // Builds from the inside out: each pass wraps the node so far in a new parent, so chain(0) has
    // no children and chain(2) is a node in a node in a node.
    Node node;
    for (int i = 0; i < vectors; ++i) {
        Node parent;
        parent.children.push_back(node);
        node = parent;
    }
    return node;
}

TEST(SerializerDump, NestingBeyondTheDepthLimitIsElided) {
    // Three nested vectors reach depth 5 and print in full; the fourth reaches depth 7.
    const auto three = dump([&](SerializerDump& d) { dumptest::dumpFields(d, chain(3)); });
    EXPECT_EQ(three.find("..."), std::string::npos) << three;

    // A vector and the record inside it each add a level, so the vectors open at depths 1, 3, 5
    // and 7. The header of the fourth is still printed with its count; only its contents are
    // elided.
    const auto four = dump([&](SerializerDump& d) { dumptest::dumpFields(d, chain(4)); });
    EXPECT_EQ(four,
              "vector<struct test::Node>[1] children = \n"
              "{\n"
              "  {\n"
              "    vector<struct test::Node>[1] children = \n"
              "    {\n"
              "      {\n"
              "        vector<struct test::Node>[1] children = \n"
              "        {\n"
              "          {\n"
              "            vector<struct test::Node>[1] children = \n"
              "            {...\n"
              "            }\n"
              "          }\n"
              "        }\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}\n");
}

TEST(SerializerDump, LimitsComeFromTheConstructor) {
    // The first argument limits depth, the second the element count. Two elements exceed a limit
    // of 1 here; below, a single element is within 4, but opening the list already reaches depth
    // 1, past a limit of 0.
    EXPECT_EQ(dump(
                  [](SerializerDump& d) {
                      d.setKey("ids").writeUInt32Vector({1, 2});
                  },
                  SerializerDump(6, 1)),
              "vector<uint32>[2] ids = \n{...}\n");
    EXPECT_EQ(dump([](SerializerDump& d) { d.setKey("ids").writeUInt32Vector({1}); }, SerializerDump(0, 4)),
              "vector<uint32>[1] ids = \n{...}\n");
    EXPECT_EQ(SerializerDump().getProtocolVersion(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace framework::serializer
