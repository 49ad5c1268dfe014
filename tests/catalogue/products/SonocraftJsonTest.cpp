#include "catalogue/products/ProductEffectMaps.h"
#include "catalogue/products/SonocraftJson.h"

#include <gtest/gtest.h>

namespace {
using namespace catalogue::products;

// The fields the writer reads of a content-database preset.
struct FakePreset {
    juce::String id;
    int effectId = 0;
    juce::String creatorId;
    juce::String name;
    juce::MemoryBlock data;
};

TEST(SonocraftJson, WritesTheSevenMembersAsStrings) {
    FakePreset preset{"a1b2", -7, "local", "Warm Hall", {}};
    // 0x00 and 0x0F need a leading zero in hex, so a writer that dropped the padding would not
    // give 000fa0ff.
    const uint8_t bytes[] = {0x00, 0x0F, 0xA0, 0xFF};
    preset.data.append(bytes, sizeof(bytes));

    EXPECT_EQ(writeSonocraftJson(preset),
              "{ \"sonocraftId\" : \"a1b2\", \"effectId\" : \"-7\", \"artistId\" : \"local\", \"sonocraftName\" : "
              "\"Warm Hall\", "
              "\"showInList\" : \"1\", \"builtIn\" : \"0\", \"sonocraftData\" : \"000fa0ff\" }");
}

TEST(SonocraftJson, EmptyDataGivesAnEmptyValue) {
    const FakePreset preset{"", 0, "", "", {}};
    EXPECT_TRUE(writeSonocraftJson(preset).endsWith("\"sonocraftData\" : \"\" }"));
}

TEST(SonocraftJson, EscapedValuesStayParseable) {
    const struct {
        juce::String name;
        const char* written;
    } cases[] = {
        {"Say \"hi\"", "Say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"line\nbreak\ttab", "line\\nbreak\\ttab"},
        {juce::String::charToString(0x01), "\\u0001"},
        {juce::String::fromUTF8("Gr\xc3\xbcn"), "Gr\xc3\xbcn"},
    };
    for (const auto& c : cases) {
        const FakePreset preset{"id", 1, "artist", c.name, {}};
        const auto json = writeSonocraftJson(preset);
        // The expected text goes through fromUTF8 because one case holds a two-byte character.
        EXPECT_TRUE(
            json.contains(juce::String::fromUTF8((std::string("\"sonocraftName\" : \"") + c.written + "\"").c_str())))
            << json;

        const auto parsed = juce::JSON::parse(json);
        ASSERT_TRUE(parsed.isObject()) << json;
        EXPECT_EQ(parsed["sonocraftName"].toString(), c.name);
        EXPECT_EQ(parsed["effectId"].toString(), "1");
    }
}

struct FakeEffect : juce::ReferenceCountedObject {
    using Ptr = juce::ReferenceCountedObjectPtr<FakeEffect>;
    explicit FakeEffect(int id) : cmsId(id) {}
    int cmsId;
};

TEST(ProductEffectMaps, AppendsEffectsAndIdsWithDuplicates) {
    clearProductEffectMaps<FakeEffect>();
    const FakeEffect::Ptr reverb = new FakeEffect(41241);
    const FakeEffect::Ptr delay = new FakeEffect(41402);

    // The same effect is added twice on purpose: both entries must stay, giving 41241, 41241,
    // 41402.
    addEffectToProduct(40884, reverb);
    addEffectToProduct(40884, reverb);
    addEffectToProduct(40884, delay);
    addEffectToProduct(41403, delay);
    // A null effect adds nothing, so this product still holds one effect below.
    addEffectToProduct(41403, FakeEffect::Ptr());

    const auto& maps = productEffectMaps<FakeEffect>();
    ASSERT_EQ(maps.getProductEffectIdsMap().size(), 2u);
    EXPECT_EQ(maps.getProductEffectIdsMap().at(40884), (juce::Array<int>{41241, 41241, 41402}));
    EXPECT_EQ(maps.getProductEffectsMap().at(40884).size(), 3);
    EXPECT_EQ(maps.getProductEffectsMap().at(41403).size(), 1);
    // Three references: the local pointer plus the two entries under 40884.
    EXPECT_EQ(reverb->getReferenceCount(), 3);

    clearProductEffectMaps<FakeEffect>();
    // The reference taken before the clear still shows the emptied maps, and the count of 1 below
    // proves that they released their effects.
    EXPECT_TRUE(maps.getProductEffectIdsMap().empty());
    EXPECT_TRUE(maps.getProductEffectsMap().empty());
    EXPECT_EQ(reverb->getReferenceCount(), 1);
}

}  // namespace
