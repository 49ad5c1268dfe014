// Stamps, base64, and the backend entities built from content-service records.
#include "appdatabase/BE_Artist.h"
#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"
#include "appdatabase/BE_ProductType.h"
#include "appdatabase/BE_SelectType.h"
#include "appdatabase/BE_Sonocraft.h"
#include "appdatabase/Base64Decode.h"
#include "appdatabase/ContentRecordText.h"
#include "appdatabase/EntityCollections.h"
#include "appdatabase/ProductEffectIdsMap.h"
#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/Stamp.h"

#include "JucePrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace appdatabase;

// Widens the bytes to int so that a failed comparison prints numbers. Without the unsigned cast,
// 0x81 would come out as -127 where char is signed.
std::vector<int> bytesOf(const juce::MemoryBlock& block) {
    std::vector<int> bytes;
    for (size_t i = 0; i < block.getSize(); ++i)
        bytes.push_back(static_cast<unsigned char>(block[i]));
    return bytes;
}

// Answers null for text that is not well-formed XML. JUCE keeps the "a:" prefix as part of the tag
// name and needs no namespace declaration, so short fragments are enough for the tests.
std::unique_ptr<juce::XmlElement> record(const juce::String& xml) {
    return juce::parseXML(xml);
}

TEST(Stamp, WritesUtcWithMillisecondsAndZ) {
    EXPECT_EQ(juce::String("1970-01-01T00:00:00.000Z"), Stamp::zero());
    EXPECT_EQ(juce::String("2021-03-04T05:06:07.089Z"), Stamp::fromTime(juce::Time(1614834367089LL)));
    // One millisecond before the epoch has to round down to the previous second, giving
    // 23:59:59.999; a division that truncates toward zero would give a negative fraction.
    EXPECT_EQ(juce::String("1969-12-31T23:59:59.999Z"), Stamp::fromTime(juce::Time(-1)));
}

TEST(Stamp, ParsesBackToTheSameMillisecond) {
    const juce::Time time(1614834367089LL);
    EXPECT_EQ(time, Stamp::parse(Stamp::fromTime(time)));
    // The offset is taken off the clock time: 06:06:07 at +01:00 is 05:06:07 UTC, the same instant
    // as above.
    EXPECT_EQ(time, Stamp::parse("2021-03-04T06:06:07.089+01:00"));
}

// Every text reads as juce::Time::fromISO8601 reads it, the written form
// (read by position) and its near misses alike.
TEST(Stamp, ReadsEveryTextAsIso8601Does) {
    // The expected value is whatever JUCE itself answers, so a fast path for the written form must
    // step aside for the near misses: fields out of range, a missing or lower-case Z, a short
    // fraction, a comma, a letter among the digits, or trailing characters.
    const char* const texts[] = {
        "2021-03-04T05:06:07.089Z",      "1970-01-01T00:00:00.000Z", "1969-12-31T23:59:59.999Z",
        "2000-02-29T12:00:00.500Z",      "2100-12-31T23:59:59.999Z", "0001-01-01T00:00:00.000Z",
        "2021-13-40T25:61:61.999Z",      "2021-03-04T05:06:07.089",  "2021-03-04T05:06:07.089Z ",
        "2021-03-04T05:06:07.08Z",       "2021-03-04T05:06:07Z",     "2021-03-04",
        "2021-03-04T06:06:07.089+01:00", "2021-03-04 05:06:07.089Z", "2021-03-04T05:06:07,089Z",
        "202a-03-04T05:06:07.089Z",      "2021-03-04T05:06:07.089z", "-021-03-04T05:06:07.089Z",
        "2021-03-04T05:06:07.0a9Z",      "2021-03-04T05:06:07.089Zx"};
    for (const char* text : texts)
        EXPECT_EQ(juce::Time::fromISO8601(text), Stamp::parse(text)) << text;
    // Runs from 1906 to 2096 in steps of about 92 days. The uneven step moves the month, the time
    // of day and the milliseconds with every sample, on both sides of the epoch.
    for (juce::int64 millis = -2000000000000LL; millis < 4000000000000LL; millis += 7919000123LL)
        EXPECT_EQ(juce::Time(millis), Stamp::parse(Stamp::fromTime(juce::Time(millis)))) << millis;
}

// Text that cannot be read gives the epoch and no error, so a caller cannot tell it from a real
// zero stamp, and writing it back gives the zero text.
TEST(Stamp, TextThatIsNotIso8601IsZeroTime) {
    EXPECT_EQ(juce::Time(), Stamp::parse(""));
    EXPECT_EQ(juce::Time(), Stamp::parse("yesterday"));
    EXPECT_EQ(juce::String("1970-01-01T00:00:00.000Z"), Stamp::fromTime(Stamp::parse("yesterday")));
}

// Holds because the written form has a fixed width and runs from year to millisecond. The two
// times differ by one millisecond, the smallest step the text can show, so stamps can be compared
// as text without parsing them.
TEST(Stamp, TextOrderIsTimeOrder) {
    const juce::String earlier = Stamp::fromTime(juce::Time(1000000000000LL));
    const juce::String later = Stamp::fromTime(juce::Time(1000000000001LL));
    EXPECT_LT(earlier.compare(later), 0);
    EXPECT_LT(Stamp::zero().compare(earlier), 0);
}

// The artist map and preset groups keep the order juce::String's own
// comparison gives, on ASCII and on text of one to four UTF-8 bytes a character.
TEST(Utf8TextOrder, KeysKeepTheOrderOfTheirTextComparison) {
    // Prefixes such as 121, 1210 and 12100 must sort shorter first, as text and not as numbers.
    // U+FFFD stands next to a four-byte character because the two change places when compared by
    // UTF-16 units, and bytes compared as signed char would put everything beyond ASCII first.
    const juce::StringArray ids{"",
                                "1210",
                                "121",
                                "12100",
                                "a",
                                "B",
                                "artist0099",
                                "artist01",
                                juce::String::fromUTF8("caf\xc3\xa9"),
                                juce::String::fromUTF8("cafe\xcc\x81"),
                                juce::String::fromUTF8("\xc3\xbf"),
                                juce::String::fromUTF8("\xe2\x82\xac"),
                                juce::String::fromUTF8("\xef\xbf\xbd"),
                                juce::String::fromUTF8("\xf0\x9d\x84\x9e"),
                                juce::String::fromUTF8("\xe6\xbc\xa2\xe5\xad\x97"),
                                "~"};
    ArtistMap map;
    SonocraftGroups groups;
    for (const auto& id : ids) {
        map[id] = new BE_Artist();
        groups[id].add(new BE_Sonocraft());
    }
    // The expected order comes from juce::String's own operator, so the test follows the library
    // instead of a list written by hand.
    std::vector<juce::String> expected(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end(), [](const juce::String& a, const juce::String& b) { return a < b; });
    std::vector<juce::String> inMap;
    for (const auto& [id, artist] : map)
        inMap.push_back(id);
    EXPECT_EQ(expected, inMap);
    std::vector<juce::String> inGroups;
    for (const auto& [name, group] : groups)
        inGroups.push_back(name);
    EXPECT_EQ(expected, inGroups);
    // Iteration alone would not show that lookup agrees with the order, so the map is also asked
    // for each key, and for "artist1", which a comparison that ignores leading zeros could confuse
    // with "artist01".
    for (const auto& id : ids)
        EXPECT_EQ(1u, map.count(id)) << id;
    EXPECT_EQ(0u, map.count("artist1"));
}

struct Base64Case {
    const char* text;
    std::vector<int> bytes;
};

TEST(Base64Decode, DecodesTheStandardAlphabet) {
    // Four characters carry 24 bits, and each "=" drops one byte from the end. "+/8A" stands for
    // the values 62, 63, 60 and 0, whose bits regroup as FB FF 00, which covers both of the
    // alphabet's signs.
    const Base64Case cases[] = {
        {"TWFu", {0x4D, 0x61, 0x6E}},
        {"TWE=", {0x4D, 0x61}},
        {"TQ==", {0x4D}},
        {"", {}},
        {"+/8A", {0xFB, 0xFF, 0x00}},
        {"TWFu\r\nTWE=", {0x4D, 0x61, 0x6E, 0x4D, 0x61}},  // line breaks are skipped
        {" TW Fu\t", {0x4D, 0x61, 0x6E}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bytes, bytesOf(base64Decode(c.text))) << c.text;
}

TEST(Base64Decode, RejectsMalformedText) {
    // The cases are an incomplete group, a character outside the alphabet, padding in the wrong
    // place, text after padding and too much padding. The answer is an empty block and not the
    // part decoded so far, so "TQ==TWFu" does not give its first byte.
    for (const char* text : {"TWF", "TWFuT", "TW-u", "TW\xC3\xA9u", "T=Fu", "TQ==TWFu", "T===", "TWFu!"})
        EXPECT_TRUE(base64Decode(juce::String::fromUTF8(text)).isEmpty()) << text;
}

// A field is the first child whose tag equals its name ignoring case, as
// juce::String::equalsIgnoreCase tells: tags that differ in case alone, in
// length, in a letter, or in a character beyond ASCII, each read by name, by
// prefix and field, and as an entity's field; a record that holds an earlier
// tag in another case and a later exact one reads the earlier.
TEST(ContentRecordText, AFieldIsTheFirstChildWhoseTagEqualsItsNameIgnoringCase) {
    // Only the first four tags equal the field name ignoring case. One literal is split in two
    // because its hex escape would otherwise take in the "a" that follows. The empty entry stands
    // for a record without the field.
    const char* const tags[] = {"a:Name",
                                "A:NAME",
                                "a:name",
                                "a:nAmE",
                                "a:Nam",
                                "a:Names",
                                "a:Nbme",
                                "b:Name",
                                "aName",
                                "a:N\xc3\xa1me",
                                "a:NAM\xc3\x89",
                                "a:\xc5\xbf"
                                "ame",
                                "a:Nam\xc3\xa9",
                                "\xc3\xa1:Name",
                                "a:Name\xc3\xa9",
                                ""};
    for (const char* tag : tags) {
        const auto tagText = juce::String::fromUTF8(tag);
        juce::XmlElement xml("a:CmsSonocraftFull");
        xml.createNewChildElement("a:Id")->addTextElement("id");
        // A text node between the elements has no tag, and the search has to pass over it.
        xml.addChildElement(juce::XmlElement::createTextElement(" loose text "));
        if (tagText.isNotEmpty())
            xml.createNewChildElement(tagText)->addTextElement(" hit ");
        // A field behind the tested one shows that a near miss does not end the search early.
        xml.createNewChildElement("a:Description")->addTextElement("d");

        // JUCE's comparison decides the expected result, so the lookup is held to the same rule
        // for characters beyond ASCII. The text " hit " must come back trimmed.
        const bool matches = tagText.equalsIgnoreCase("a:Name");
        const juce::String expected = matches ? "hit" : "";
        SCOPED_TRACE(tagText);
        EXPECT_EQ(getChildElementText(xml, "a:Name"), expected);
        EXPECT_EQ(getChildElementText(xml, "a:", "Name"), expected);
        EXPECT_EQ(getChildElement(xml, "a:Name") != nullptr, matches);
        EXPECT_EQ(BE_Sonocraft(xml, 0).name, expected);
        EXPECT_EQ(getChildElementText(xml, "a:", "Id"), "id");
        EXPECT_EQ(getChildElementText(xml, "a:", "Description"), "d");
    }

    // Order in the record decides, not the better match: the upper-case tag comes first and wins
    // over the exact one.
    auto twice = record("<r><a:NAME>first</a:NAME><a:Name>second</a:Name></r>");
    EXPECT_EQ(getChildElementText(*twice, "a:", "Name"), "first");
    EXPECT_EQ(getChildElementText(*twice, "a:Name"), "first");
}

TEST(BE_Sonocraft, ContentRecordFillsFieldsAndUnpacksThePresetFrame) {
    // Frame F0 00 01 02 | 12 34 | 02 | packed payload | F7; the payload packs
    // the raw bytes 81 02 FF 04 05 06 07 88 with group headers 0x50 and 0x40.
    const juce::MemoryBlock frame(std::vector<char>{'\xF0', 0x00, 0x01, 0x02, 0x12, 0x34, 0x02, 0x50, 0x01, 0x02, 0x7F,
                                                    0x04, 0x05, 0x06, 0x07, 0x40, 0x08, '\xF7'}
                                      .data(),
                                  18);
    // Some fields are untidy on purpose: the id has spaces around it, the product id has a leading
    // space and a trailing letter and must read as 45368, and the update stamp is no date and must
    // become the zero time.
    auto xml = record(
        "<a:CmsSonocraftFull><a:Id> sc1 </a:Id><a:Name>Warm</a:Name>"
        "<a:Description>d</a:Description><a:Created>2020-01-02T03:04:05.006Z</a:Created>"
        "<a:Updated>nonsense</a:Updated><a:ArtistId>art</a:ArtistId><a:ProductId> 45368x</a:ProductId>"
        "<a:EffectId>-7</a:EffectId><a:SonocraftEffectName>Delay</a:SonocraftEffectName>"
        "<a:Segment>Bass and Guitar</a:Segment><a:VideoHeadline>vh</a:VideoHeadline>"
        "<a:VideoYoutubeId>yt</a:VideoYoutubeId><a:VideoDescription>vd</a:VideoDescription>"
        "<a:SoundCloudId>sc</a:SoundCloudId><a:SoundCloudType>st</a:SoundCloudType>"
        "<a:SysexData>" +
        juce::Base64::toBase64(frame.getData(), frame.getSize()) +
        "</a:SysexData><a:Featured>true</a:Featured></a:CmsSonocraftFull>");
    ASSERT_NE(nullptr, xml);
    // The model id is passed in by the caller; the record has no field for it.
    BE_Sonocraft sonocraft(*xml, 0x2B0C);
    EXPECT_EQ(juce::String("sc1"), sonocraft.id);
    EXPECT_EQ(juce::String("Warm"), sonocraft.name);
    EXPECT_EQ(juce::String("art"), sonocraft.creatorId);
    EXPECT_EQ(45368, sonocraft.productId);
    EXPECT_EQ(-7, sonocraft.effectId);
    EXPECT_EQ(0x2B0C, sonocraft.modelId);
    EXPECT_EQ(Stamp::parse("2020-01-02T03:04:05.006Z"), sonocraft.created);
    EXPECT_EQ(juce::Time(), sonocraft.updated);
    EXPECT_EQ(juce::Time(), sonocraft.graphicsUpdated);
    // The text names both instruments, but the mask holds guitar alone, since guitar is preferred
    // over bass when a record's text is read.
    EXPECT_EQ(BE_Base::kSegmentGuitar, sonocraft.segments);
    EXPECT_EQ(juce::String("yt"), sonocraft.youtubeId);
    EXPECT_EQ(juce::String("st"), sonocraft.soundcloudType);
    EXPECT_TRUE(sonocraft.isFeatured);
    EXPECT_TRUE(sonocraft.readPermission);
    EXPECT_FALSE(sonocraft.isUser);
    EXPECT_FALSE(sonocraft.isFavorite);
    // The bits of a group header, from bit 6 down, are the high bits of the bytes after it. 0x50
    // has bits 6 and 4 set, so the first byte 01 becomes 81 and the third, 7F, becomes FF. In the
    // second group 0x40 turns 08 into 88. The seven bytes of the head and the closing F7 are
    // dropped.
    EXPECT_EQ((std::vector<int>{0x81, 0x02, 0xFF, 0x04, 0x05, 0x06, 0x07, 0x88}), bytesOf(sonocraft.data));
}

TEST(BE_Sonocraft, ShortOrUndecodableFramesGiveNoData) {
    // The eight-byte frame is a head of seven bytes and the end byte with nothing between them;
    // the next one stops after six bytes, inside the head. Neither may be read past its end, and
    // both give empty data, as does text that cannot be decoded.
    for (const char* sysex : {"", "8AABAhI0Avc=" /* 8 bytes, empty payload */, "8AABAhI0", "not*base64"}) {
        auto xml = record(juce::String("<r><a:SysexData>") + sysex + "</a:SysexData></r>");
        EXPECT_TRUE(BE_Sonocraft(*xml, 0).data.isEmpty()) << sysex;
    }
}

TEST(BE_Sonocraft, LegacyPresetIsTheUsersOwnWithItsDataOnlyDecoded) {
    // Bytes that would pass for a SysEx frame stay as they are: no head is dropped, nothing unpacked.
    const std::vector<int> raw{0xF0, 0x00, 0x01, 0x02, 0x12, 0x34, 0x02, 0x50, 0x01, 0xF7};
    // The values above are ints so they can be compared with bytesOf; the encoder needs them as
    // single bytes, hence this copy.
    std::vector<char> chars(raw.begin(), raw.end());
    const juce::String dataText = juce::Base64::toBase64(chars.data(), chars.size());

    // The arguments run id, name, creation time, creator, product id, model id, effect id as text,
    // effect name and data. Two numbers and several texts stand side by side, so the compiler
    // would not notice a swap; the checks below do.
    const BE_Sonocraft sonocraft("0123456789abcdef0123456789abcdef", "Crunch", juce::Time(1234567LL), "local", 45368,
                                 0x73, "", "Overdrive", dataText);
    EXPECT_EQ(juce::String("0123456789abcdef0123456789abcdef"), sonocraft.id);
    EXPECT_EQ(juce::String("Crunch"), sonocraft.name);
    EXPECT_EQ(juce::Time(1234567LL), sonocraft.created);
    // Only the creation time is given, so the other two stamps stay at zero.
    EXPECT_EQ(juce::Time(), sonocraft.updated);
    EXPECT_EQ(juce::Time(), sonocraft.graphicsUpdated);
    EXPECT_EQ(juce::String("local"), sonocraft.creatorId);
    EXPECT_EQ(45368, sonocraft.productId);
    EXPECT_EQ(0x73, sonocraft.modelId);
    EXPECT_EQ(0, sonocraft.effectId);
    EXPECT_EQ(juce::String("Overdrive"), sonocraft.sonocraftEffectName);
    EXPECT_EQ(raw, bytesOf(sonocraft.data));
    EXPECT_TRUE(sonocraft.isUser);
    EXPECT_TRUE(sonocraft.readPermission);
    EXPECT_FALSE(sonocraft.isFavorite);
    EXPECT_FALSE(sonocraft.isFeatured);
    EXPECT_EQ(BE_Base::kSegmentNone, sonocraft.segments);
    EXPECT_TRUE(sonocraft.segment.isEmpty());
    EXPECT_TRUE(sonocraft.description.isEmpty());
    EXPECT_TRUE(sonocraft.cloudId.isEmpty());
    // The constructor stores ids alone. The linked entities stay null until something else sets
    // them, so code that follows these pointers has to check them first.
    EXPECT_EQ(nullptr, sonocraft.artist);
    EXPECT_EQ(nullptr, sonocraft.product);
    EXPECT_EQ(nullptr, sonocraft.effect);
}

TEST(BE_Sonocraft, LegacyPresetReadsItsEffectIdAsDecimalText) {
    // Leading spaces and a sign are accepted and reading stops at the first other character, so "
    // -12abc" gives -12. Text that does not begin with a number gives 0, the same as no effect.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"41402", 41402}, {"  -12abc", -12}, {"+7", 7}, {"x12", 0}};
    for (const auto& [text, effectId] : cases)
        EXPECT_EQ(effectId, BE_Sonocraft("id", "n", {}, "local", 1, 2, text, "e", "").effectId) << text;
}

TEST(BE_Sonocraft, LegacyPresetWithUndecodableDataHasNone) {
    // Undecodable data does not keep the preset from being built; it merely has an empty data
    // block, which users of the data must expect.
    for (const char* dataText : {"", "TWF", "TW-u"})
        EXPECT_TRUE(BE_Sonocraft("id", "n", {}, "local", 1, 2, "", "e", dataText).data.isEmpty()) << dataText;
}

TEST(BE_Sonocraft, SegmentMask) {
    // The words are found anywhere in the text and in any case. "ggUITAR" needs a search that
    // starts again at the second g. "bass guitar" gives 1 and not 3, because guitar is preferred,
    // so this path does not give both.
    const std::pair<const char*, int> cases[] = {
        {"Guitar", 1}, {"BASS", 2},  {"bass guitar", 1},          {"Keys", 0},          {"", 0}, {"ggUITAR", 1},
        {"guita", 0},  {"ba ss", 0}, {"\xC3\x89lectric BaSs", 2}, {"Gui\xC3\xA4tar", 0}};
    for (const auto& [text, mask] : cases) {
        BE_Sonocraft sonocraft;
        sonocraft.segment = juce::String::fromUTF8(text);
        // Starts from a mask with both bits set, so a method that added to the old value instead
        // of replacing it would fail on the rows that expect 0, 1 or 2.
        sonocraft.segments = BE_Base::kSegmentBoth;
        sonocraft.setSegmentsFromText();
        EXPECT_EQ(mask, sonocraft.segments) << text;
    }
}

TEST(BE_Base, AddSegmentByTextComparesExactly) {
    struct Case {
        int before;
        const char* text;
        int after;
    };
    // Unlike the reading of a record's text, this compares the whole word: "Bass" and "bass "
    // change nothing. A mask of 5 also stays 5 when bass is added, where a plain bitwise OR would
    // give 7.
    const Case cases[] = {
        {0, "bass", 2},   {0, "guitar", 1}, {0, "Bass", 0},   {0, "", 0},      {1, "bass", 3},
        {1, "guitar", 1}, {1, "GUITAR", 1}, {2, "guitar", 3}, {2, "bass", 2},  {2, "keys", 2},
        {3, "bass", 3},   {3, "other", 3},  {5, "bass", 5},   {0, "bass ", 0},
    };
    for (const auto& c : cases) {
        BE_Base entity;
        entity.segments = c.before;
        entity.addSegment(juce::String(c.text));
        EXPECT_EQ(c.after, entity.segments) << c.before << " + '" << c.text << "'";
    }
}

TEST(BE_Base, AddSegmentByMaskFollowsTheTransitionTable) {
    struct Case {
        int before;
        int value;
        int after;
    };
    // This is no bitwise OR. Only guitar plus bass, in either order, makes 3; adding 3 to 1 leaves
    // 1, where an OR would give 3. An empty mask takes over the value unchecked, even -1.
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3},   {0, 5, 5}, {0, -1, -1},  // an empty mask takes any value
        {1, 0, 1}, {1, 1, 1}, {1, 2, 3}, {1, 3, 1},   {1, 5, 1},               //
        {2, 0, 2}, {2, 1, 3}, {2, 2, 2}, {2, 3, 2},   {2, 5, 2},               //
        {3, 1, 3}, {3, 2, 3}, {5, 1, 5}, {-1, 2, -1},                          // other masks stay
    };
    for (const auto& c : cases) {
        BE_Base entity;
        entity.segments = c.before;
        entity.addSegment(c.value);
        EXPECT_EQ(c.after, entity.segments) << c.before << " + " << c.value;
    }
}

TEST(BE_Artist, ProductIdsKeepFirstSeenOrderWithoutRepeats) {
    BE_Artist artist;
    // The ids repeat both next to the end and in the middle, and 7 comes before 3, so neither
    // sorting them nor dropping only adjacent repeats would give 7, 3, 9.
    for (int id : {7, 3, 7, 9, 3})
        artist.addProductId(id);
    EXPECT_EQ((std::vector<int>{7, 3, 9}), artist.getProductIds());
}

TEST(BE_Artist, EntityRefsKeepDuplicatesAndHoldTheirReference) {
    BE_Artist artist;
    BE_Effect::Ptr effect(new BE_Effect());
    // Adding the same effect twice is kept as two entries, unlike product ids, and each entry
    // holds a reference of its own.
    artist.addEntityRefA(effect.get());
    artist.addEntityRefA(effect.get());
    // The new product is handed over as a bare pointer, so the artist's list becomes its sole
    // owner and keeps it alive.
    artist.addEntityRefB(new BE_Product());
    EXPECT_EQ(2, artist.getEntityRefACount());
    EXPECT_EQ(1, artist.entityRefsB.size());
    EXPECT_EQ(3, effect->getReferenceCount());                                  // ours and the artist's two
    EXPECT_EQ(1, artist.entityRefsB.getObjectPointer(0)->getReferenceCount());  // the artist's only
}

TEST(BE_Sonocraft, IsListedNeedsEveryEntityAndFlag) {
    // Builds a fully linked preset with one switch for each condition, so each call below that
    // turns one off shows that this condition alone keeps the preset from being listed.
    auto make = [](bool artistFlag, bool effectFlag, bool productFlag, bool permission) {
        BE_Sonocraft::Ptr sonocraft(new BE_Sonocraft());
        sonocraft->setArtist(new BE_Artist());
        sonocraft->artist->canBeEdited = artistFlag;
        sonocraft->effect = new BE_Effect();
        sonocraft->effect->canBeEdited = effectFlag;
        sonocraft->product = new BE_Product();
        sonocraft->product->canBeEdited = productFlag;
        sonocraft->readPermission = permission;
        return sonocraft;
    };
    EXPECT_TRUE(make(true, true, true, true)->isListed());
    EXPECT_FALSE(make(false, true, true, true)->isListed());
    EXPECT_FALSE(make(true, false, true, true)->isListed());
    EXPECT_FALSE(make(true, true, false, true)->isListed());
    EXPECT_FALSE(make(true, true, true, false)->isListed());
    auto missing = make(true, true, true, true);
    // The preset would be listed but for this one link. isListed has to test the pointer before it
    // reads the flag behind it.
    missing->product = nullptr;
    EXPECT_FALSE(missing->isListed());
}

TEST(BE_Entities, FlagsAreSetOnlyByTheExactTextTrue) {
    // The value is compared with its case, although tag names are matched without it: "True" and
    // "1" count as false. " true " passes because the spaces are removed before the comparison.
    for (const char* text : {"true", "True", "TRUE", "1", " true "}) {
        auto xml = record(juce::String("<r><a:CanBeEdited>") + text + "</a:CanBeEdited></r>");
        const bool expected = juce::String(text).trim() == "true";  // fields are trimmed first
        EXPECT_EQ(expected, BE_Effect(*xml).canBeEdited) << text;
        EXPECT_EQ(expected, BE_Artist(*xml).canBeEdited) << text;
    }
}

TEST(BE_Entities, ContentRecordsOfTheCatalogueTables) {
    auto artistXml = record(
        "<a:CmsArtistFull><a:Id>1210</a:Id><a:Name>Ann</a:Name><a:WebsiteUrl>w</a:WebsiteUrl>"
        "<a:ImageMain>i</a:ImageMain><a:Bands><a:string>One</a:string><a:string>Two</a:string>"
        "</a:Bands></a:CmsArtistFull>");
    // An artist's id stays text, while the other catalogue entities below read theirs as a number.
    // The bands come from the child elements, in the order of the record.
    BE_Artist artist(*artistXml);
    EXPECT_EQ(juce::String("1210"), artist.creatorId);
    EXPECT_EQ(juce::String("Ann"), artist.name);
    EXPECT_EQ(juce::String("w"), artist.urlWebsite);
    EXPECT_EQ(juce::String("i"), artist.urlImageMain);
    EXPECT_EQ(juce::StringArray({"One", "Two"}), artist.bands);

    auto selectXml = record("<r><a:Id>3</a:Id><a:Name>ignored</a:Name><a:Text>Pick</a:Text><a:Image>u</a:Image></r>");
    BE_SelectType selectType(*selectXml);
    EXPECT_EQ(3, selectType.cmsId);
    // The record does have a name, but this entity does not take it; its description comes from
    // the Text field instead.
    EXPECT_EQ(juce::String(""), selectType.name);
    EXPECT_EQ(juce::String("Pick"), selectType.description);
    EXPECT_EQ(juce::String("u"), selectType.urlImage);

    auto typeXml = record(
        "<r><a:Id>4</a:Id><a:Name>Pedal</a:Name><a:Description>x</a:Description>"
        "<a:ImageBeamButtonOverlay>b</a:ImageBeamButtonOverlay>"
        "<a:ImageSendButtonOverlay>s</a:ImageSendButtonOverlay></r>");
    BE_ProductType productType(*typeXml);
    EXPECT_EQ(4, productType.cmsId);
    // The description in the record is likewise left out for product types.
    EXPECT_EQ(juce::String(""), productType.description);
    EXPECT_EQ(juce::String("b"), productType.beamButtonOverlay);
    EXPECT_EQ(juce::String("s"), productType.sendButtonOverlay);

    auto effectXml = record(
        "<r><a:Id>41402</a:Id><a:ImageCircle>c</a:ImageCircle><a:ImageIcon>i</a:ImageIcon>"
        "<a:ImageBeamButton>b</a:ImageBeamButton><a:ImageEffectIconUpdate>e</a:ImageEffectIconUpdate>"
        "<a:ImagePancakeEffectIconUpdate>p</a:ImagePancakeEffectIconUpdate></r>");
    BE_Effect effect(*effectXml);
    EXPECT_EQ(41402, effect.cmsId);
    EXPECT_EQ(juce::String("c"), effect.urlImageCircle);
    EXPECT_EQ(juce::String("i"), effect.urlImageIcon);
    EXPECT_EQ(juce::String("b"), effect.urlImageBeamButton);
    EXPECT_EQ(juce::String("e"), effect.urlImageEffectIconUpdate);
    EXPECT_EQ(juce::String("p"), effect.urlImagePancakeEffectIconUpdate);
    // A content record fills the addresses of the images; the location of a stored image stays
    // empty after construction.
    EXPECT_TRUE(effect.locationImageCircle.isEmpty());
}

TEST(BE_Product, ContentRecordReplacesItsEffectList) {
    auto xml = record(
        "<a:CmsProductFull><a:Id>77</a:Id><a:ProductType>2</a:ProductType>"
        "<a:SonocraftSelectType>5</a:SonocraftSelectType><a:IsMultieffectVersionProduct>true"
        "</a:IsMultieffectVersionProduct><a:Effects><a:int>12</a:int><b>13</b><a:int>7</a:int>"
        "</a:Effects></a:CmsProductFull>");
    // The constructor has an effect beyond the object: it stores the effect ids under the
    // product's id in a global map. That map outlives this test, so another test using id 77 would
    // see what is left here.
    BE_Product product(*xml);
    EXPECT_EQ(77, product.cmsId);
    EXPECT_EQ(2, product.productTypeId);
    EXPECT_EQ(5, product.selectTypeId);
    EXPECT_TRUE(product.isMultiEffectVersionProduct);
    // The record gives only the id of the product type; the pointer to the type itself stays null.
    EXPECT_EQ(nullptr, product.productType);
    // The 13 stands in a tag with another name and is taken all the same, so the children of the
    // list are read by position and not by tag.
    EXPECT_EQ((std::vector<int>{12, 13, 7}), ProductEffectIdsMap::global().get(77));

    // Same product id, but with an empty effect list. Building it must replace the old ids and not
    // add to them.
    auto without = record("<a:CmsProductFull><a:Id>77</a:Id><a:Effects/></a:CmsProductFull>");
    BE_Product emptied(*without);
    // The entry stays in the map with an empty list, which keeps a product without effects apart
    // from one that was not seen at all.
    EXPECT_TRUE(ProductEffectIdsMap::global().contains(77));
    EXPECT_TRUE(ProductEffectIdsMap::global().get(77).empty());
}

}  // namespace
