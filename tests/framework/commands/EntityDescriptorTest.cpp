/*
 * Builds descriptor trees, compares their binary form with hand-written bytes, and reads them back
 * to check that nothing is lost. The builder calls, lookups and flag bytes are checked on small
 * fixed trees, while seeded random trees cover the round trip through the binary and the text
 * serializer. The last tests turn to the reader's limits: nesting depth, truncated input and an
 * oversized count. Reader errors show up on the serializer through hasFailed(), so a read is
 * judged by asking the serializer as well as by comparing descriptors.
 */
#include "framework/commands/EntityDescriptor.h"
#include "framework/serializer/SerializerGeneric.h"
#include "framework/serializer/SerializerText.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using framework::commands::EntityAttribute;
using framework::commands::EntityDescriptor;
using framework::serializer::SerializerGeneric;
using framework::serializer::SerializerText;
using support::commands::Bytes;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

// The 16 passed here does not cap the output: the first test gets 22 bytes back through this
// helper.
Bytes binaryForm(const EntityDescriptor& descriptor) {
    SerializerGeneric s(16);
    descriptor.write(s);
    return writtenBytes(s);
}

TEST(EntityDescriptorTest, EffectNodeWithIdAttributeIsTwentyTwoBytes) {
    EntityDescriptor descriptor("effect");
    descriptor.addIntAttribute("id", 48012);

    // Lengths and counts stand here multiplied by four: 0x18 for the six letters of "effect", 0x04
    // for one attribute, 0x08 for "id", 0x14 for the five digits. The two zero bytes before the
    // key are the attribute's kind and disabled flags. The last three zeros are the empty child,
    // read field and write field lists, which gives 1+6+1+2+3+6+3 = 22 bytes.
    const Bytes expected{0x18, 0x65, 0x66, 0x66, 0x65, 0x63, 0x74, 0x04, 0x00, 0x00, 0x08,
                         0x69, 0x64, 0x14, 0x34, 0x38, 0x30, 0x31, 0x32, 0x00, 0x00, 0x00};
    EXPECT_EQ(binaryForm(descriptor), expected);

    EntityDescriptor read;
    auto received = receivedBuffer(expected);
    read.read(*received);
    EXPECT_FALSE(received->hasFailed());
    EXPECT_EQ(read, descriptor);
}

TEST(EntityDescriptorTest, NameOnlyNodeIsTheNameAndFourZeroCounts) {
    EXPECT_EQ(binaryForm(EntityDescriptor("ab")), (Bytes{0x08, 0x61, 0x62, 0x00, 0x00, 0x00, 0x00}));
}

TEST(EntityDescriptorTest, ChildrenTravelBeforeTheFieldLists) {
    EntityDescriptor descriptor("a");
    // addChild returns the node it was called on, not the new child, so "w" becomes a write field
    // of a. That is why 0x77 closes the bytes of a and b ends in four zero counts.
    descriptor.addChild("b").addWriteField("w");
    descriptor.readFields = {"r"};

    const Bytes expected{0x04, 0x61, 0x00, 0x04,               // a, no attributes, one child
                         0x04, 0x62, 0x00, 0x00, 0x00, 0x00,   // b
                         0x04, 0x04, 0x72, 0x04, 0x04, 0x77};  // read fields {r}, write fields {w}
    EXPECT_EQ(binaryForm(descriptor), expected);
}

TEST(EntityDescriptorTest, BuildingLandsOnTheDeepestLastDescendant) {
    EntityDescriptor root("root");
    root.addAttribute("onRoot", "1");
    // addAttribute and addChildToDeepest follow the last child downwards, while addChild adds
    // directly under the node it is called on. So "onA" lands on A, B goes under A, and "onB"
    // lands on B. The next addChild("C") starts a new last branch, which takes "onC" and D.
    root.addChild("A").addAttribute("onA", "2").addChildToDeepest("B").addAttribute("onB", "3");
    root.addChild("C").addAttribute("onC", "4").addChildToDeepest("D");
    // Unlike addAttribute, addWriteField does not descend: "w" stays on root although C and D
    // exist by now.
    root.addWriteField("w");

    ASSERT_EQ(root.children.size(), 2u);
    const auto& a = root.children[0];
    const auto& c = root.children[1];
    EXPECT_EQ(root.getAttributeText("onRoot"), "1");
    EXPECT_EQ(a.getAttributeText("onA"), "2");
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0].name, "B");
    EXPECT_EQ(a.children[0].getAttributeText("onB"), "3");
    EXPECT_EQ(c.getAttributeText("onC"), "4");
    ASSERT_EQ(c.children.size(), 1u);
    EXPECT_EQ(c.children[0].name, "D");
    EXPECT_EQ(root.writeFields, std::vector<std::string>{"w"});
    EXPECT_TRUE(c.writeFields.empty());
}

TEST(EntityDescriptorTest, ModifierSectionChildGoesUnderTheGivenNode) {
    EntityDescriptor root("root");
    // A and B both become children of root, so A is not the last branch. The section must still go
    // under A, because the node is passed explicitly, and root keeps its two children.
    root.addChild("A").addChild("B");
    root.addModifierSectionChild(root.children[0]);

    EXPECT_EQ(root.children[0].children[0].name, "scModifierSection");
    EXPECT_EQ(root.children.size(), 2u);
}

TEST(EntityDescriptorTest, AttributeLookupsTable) {
    EntityDescriptor node("n");
    node.addAttribute("twelveAbc", "12abc")
        .addAttribute("letters", "abc")
        .addIntAttribute("minusSeven", -7)
        .addAttribute("spaced", " \t+5")
        .addAttribute("max", "2147483647")
        .addAttribute("min", "-2147483648")
        .addAttribute("tooBig", "99999999999")
        .addAttribute("tooSmall", "-99999999999")
        .addAttribute("bareSign", "-")
        .addAttribute("dup", "1")
        .addAttribute("dup", "2");
    // Pushed directly because addAttribute takes just a key and a value, while this entry needs
    // its disabled flag set to 1.
    node.attributes.push_back({0, 1, "disabled", "5"});

    // Parsing takes the leading number and ignores what follows, so "12abc" gives 12, and text
    // without digits gives 0. Values out of range are clamped to the int32_t limits. A disabled or
    // missing attribute gives -1, and the first of two equal keys wins. The minimum is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    const std::pair<const char*, int32_t> ints[] = {
        {"twelveAbc", 12},      {"letters", 0},
        {"minusSeven", -7},     {"spaced", 5},
        {"max", 2147483647},    {"min", -2147483647 - 1},
        {"tooBig", 2147483647}, {"tooSmall", -2147483647 - 1},
        {"bareSign", 0},        {"dup", 1},
        {"disabled", -1},       {"missing", -1},
    };
    for (const auto& [key, expected] : ints)
        EXPECT_EQ(node.getAttributeInt(key), expected) << key;

    EXPECT_EQ(node.getAttributeText("minusSeven"), "-7");
    EXPECT_EQ(node.getAttributeText("dup"), "1");
    EXPECT_EQ(node.getAttributeText("disabled"), "");
    EXPECT_EQ(node.getAttributeText("missing"), "");
    // findAttribute still returns a disabled entry, although the text and int getters treat it as
    // absent.
    ASSERT_NE(node.findAttribute("disabled"), nullptr);
    EXPECT_EQ(node.findAttribute("missing"), nullptr);
}

TEST(EntityDescriptorTest, ChildLookupsAreOneLevelAndCaseSensitive) {
    EntityDescriptor root("root");
    root.addChild("scData").addChildToDeepest("deep");

    EXPECT_TRUE(root.hasChild("scData"));
    EXPECT_FALSE(root.hasChild("ScData"));
    EXPECT_FALSE(root.hasChild("deep"));
    EXPECT_EQ(root.findChild("scData"), &root.children[0]);
    EXPECT_EQ(root.findChild("none"), nullptr);
}

// Never empty: the text form cannot carry an empty token.
std::string randomText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(1, 6);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += static_cast<char>(letter(random));
    return text;
}

// Fills the members directly, since addAttribute would move attributes to the last descendant. The
// caller starts at depth 1 and recursion stops at 5, so a tree has at most five levels with up to
// three children per node. Flags stay within 0 to 3, so they survive being sent as one byte.
EntityDescriptor randomTree(std::mt19937& random, int depth) {
    std::uniform_int_distribution<int> small(0, 3);
    EntityDescriptor node(randomText(random));
    for (int i = small(random); i > 0; --i)
        node.attributes.push_back({static_cast<uint32_t>(small(random)), static_cast<uint32_t>(small(random)),
                                   randomText(random), randomText(random)});
    for (int i = small(random); i > 0; --i)
        node.readFields.push_back(randomText(random));
    for (int i = small(random); i > 0; --i)
        node.writeFields.push_back(randomText(random));
    if (depth < 5)
        for (int i = small(random); i > 0; --i)
            node.children.push_back(randomTree(random, depth + 1));
    return node;
}

TEST(EntityDescriptorTest, RandomTreesRoundTripInBinaryAndTextForm) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const auto tree = randomTree(random, 1);

        auto received = receivedBuffer(binaryForm(tree));
        // The target starts with a name and a child of its own, so equality also proves that read
        // replaces old content instead of adding to it.
        EntityDescriptor fromBinary("stale");
        fromBinary.addChild("stale");
        fromBinary.read(*received);
        EXPECT_FALSE(received->hasFailed());
        EXPECT_EQ(fromBinary, tree);

        SerializerGeneric text(std::make_shared<SerializerText>(1 << 16));
        tree.write(text);
        // The same serializer is written and then read, so its position must go back to the start
        // first.
        text.rewind();
        EntityDescriptor fromText;
        fromText.read(text);
        EXPECT_FALSE(text.hasFailed());
        EXPECT_EQ(fromText, tree);
    }
}

TEST(EntityDescriptorTest, OnlyTheLowByteOfTheFlagsTravels) {
    EntityDescriptor node("n");
    // 0x1FF keeps 0xFF and 0x102 keeps 0x02 once the higher bits are dropped.
    node.attributes.push_back({0x1FF, 0x102, "k", "v"});

    EntityDescriptor read;
    auto received = receivedBuffer(binaryForm(node));
    read.read(*received);
    EXPECT_EQ(read.attributes[0].kind, 0xFFu);
    EXPECT_EQ(read.attributes[0].disabled, 0x02u);
}

// The root counts as the first level, so the loop adds depth - 1 nodes: chain(3) is n with a child
// n that has a child n.
EntityDescriptor chain(uint32_t depth) {
    EntityDescriptor root("n");
    for (uint32_t level = 1; level < depth; ++level)
        root.addChildToDeepest("n");
    return root;
}

TEST(EntityDescriptorTest, ReaderAcceptsTheDepthCapAndRejectsDeeperTrees) {
    const auto deepest = chain(EntityDescriptor::kMaxReadDepth);
    auto accepted = receivedBuffer(binaryForm(deepest));
    EntityDescriptor read;
    read.read(*accepted);
    EXPECT_FALSE(accepted->hasFailed());
    EXPECT_EQ(read, deepest);

    // One level above the cap is enough to fail, which pins the limit as inclusive.
    auto rejected = receivedBuffer(binaryForm(chain(EntityDescriptor::kMaxReadDepth + 1)));
    read.read(*rejected);
    EXPECT_TRUE(rejected->hasFailed());
}

TEST(EntityDescriptorTest, TruncatedAndHostileBodiesFailCleanly) {
    EntityDescriptor tree("root");
    tree.addAttribute("k", "v").addChild("child").addChildToDeepest("grandchild");
    tree.readFields = {"_ALL"};
    const auto full = binaryForm(tree);

    // Tries each proper prefix, from no bytes up to one byte short. Even the longest must fail,
    // because the last byte is the root's write field count and the reader needs it although the
    // list is empty.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        auto received = receivedBuffer(Bytes(full.begin(), full.begin() + static_cast<long>(length)));
        EntityDescriptor read;
        read.read(*received);
        EXPECT_TRUE(received->hasFailed());
    }

    // A name, then an attribute count far beyond the bytes that follow.
    auto hostile = receivedBuffer({0x04, 0x61, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00});
    EntityDescriptor read;
    read.read(*hostile);
    EXPECT_TRUE(hostile->hasFailed());
    // The list must still be empty, so the claimed count may not create entries before the data
    // for them has been read.
    EXPECT_TRUE(read.attributes.empty());
}

}  // namespace
