/*
 * Checks the bytes that a slot's preset image and a preset record are built from, and the cutting
 * of a preset frame into numbered chunks. The image tests fill a slot from the catalogue's product
 * states, build its image, load that back and build again, and also hand it to the parser used for
 * database records. The chunk tests make a frame, draw chunks until none is left and unpack each
 * one to look at its numbering.
 */
#include "model/PresetImage.h"

#include "catalogue/products/ProductModelTable.h"
#include "conversion/ParsedSonocraftData.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "model/SonocraftSysexChunker.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace model {
namespace {

using namespace model::testing;

class PresetImageTest : public ProductStatesFixture {};

// The image starts with a four-byte word, followed by a name field of 20 bytes at offsets 4 to 23
// and four bytes for each preset value. The name field ends in a zero, so at most 19 bytes of text
// fit: of the 25 letters passed, A to S remain.
TEST_F(PresetImageTest, HeadAndNameField) {
    const auto& slot = connect(kTripleDelay);
    device::ByteArray image;
    buildSonocraftData(slot, kNoDeviceVersionWord, "ABCDEFGHIJKLMNOPQRSTUVWXY", image);
    ASSERT_EQ(image.size(), 24u + 4u * static_cast<size_t>(slot.getPresetValueCount()));
    EXPECT_EQ(device::ByteArray(image.begin(), image.begin() + 4), device::ByteArray({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::string(image.begin() + 4, image.begin() + 23), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(image[23], 0);

    // A two-byte character that would take bytes 19 and 20 is left out whole.
    const juce::String name = juce::String::repeatedString("a", 18) + juce::String::fromUTF8("\xC3\xA9") + "b";
    // The 18 letters fill offsets 4 to 21, and the two-byte character would need 22 and 23, where
    // 23 belongs to the closing zero. The "b" behind it would fit at 22 but is dropped too, as the
    // text ends at the first character that does not fit. The image is reused and must be built
    // afresh, with the word's highest byte first.
    buildSonocraftData(slot, 0x01020304u, name, image);
    EXPECT_EQ(device::ByteArray(image.begin(), image.begin() + 4), device::ByteArray({1, 2, 3, 4}));
    EXPECT_EQ(image[21], 'a');
    EXPECT_EQ(image[22], 0);
    EXPECT_EQ(image[23], 0);
}

// Random values for every parameter and modifier entry of the slot's current effect.
void fillRandomly(SlotPresetModel& slot, std::mt19937& random) {
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s) {
        auto* section = slot.getCurrentEffectSection(s);
        for (auto& parameter : section->parameters) {
            // The distribution requires min not to be above max, so every parameter definition has
            // to keep that order.
            std::uniform_int_distribution<int> values(parameter.definition->min, parameter.definition->max);
            parameter.value = values(random);
        }
    }
    // Modifier values are drawn without regard to their valid ranges, because the bytes must
    // survive the round trip even when loading reports a value as invalid.
    std::uniform_int_distribution<int> any(-5, 5000);
    for (auto& modifier : slot.modifiers)
        for (auto& value : modifier.values)
            value.value = any(random);
}

TEST_F(PresetImageTest, ImagesOfEveryEffectParseBackToTheSameBytes) {
    // The fixed seed gives the same generator sequence on every run, so a failure can be repeated.
    std::mt19937 random(2024);
    int parsed = 0;
    for (int i = 0; i < list.getStateCount(); ++i) {
        auto* state = list.getState(i);
        auto* slot = state->getSlot(0);
        const auto* definition = catalogue::products::findProductModel(static_cast<int>(state->productId));
        if (slot == nullptr || definition == nullptr)
            continue;
        for (const auto& effect : slot->effects) {
            // The effect must be selected before the filling, which works on the slot's current
            // effect. The loop holds a reference into slot->effects, so selecting must not change
            // that list.
            ASSERT_TRUE(slot->selectEffect(effect.name));
            fillRandomly(*slot, random);
            device::ByteArray image;
            buildSonocraftData(*slot, 0x00010203u, "Round trip", image);

            // Loading the image into the slot and building it again gives the same bytes.
            const auto before = image;
            slot->loadSonocraftData(image.data(), image.size());  // random targets may be reported invalid
            buildSonocraftData(*slot, 0x00010203u, "Round trip", image);
            EXPECT_EQ(image, before) << effect.name;

            // The same bytes go through a second, separate reader. The record takes two different
            // ids: the catalogue's cmsProductId and the product id of the state.
            appdatabase::BE_Sonocraft record;
            record.productId = definition->cmsProductId;
            record.modelId = static_cast<int>(state->productId);
            record.sonocraftEffectName = effect.name;
            record.data.replaceAll(image.data(), image.size());
            const conversion::ParsedSonocraftData data(record);
            if (!data.isParsed())
                continue;
            // Images the parser does not take are skipped, so the count is what keeps the test
            // from passing with nothing compared.
            ++parsed;
            EXPECT_EQ(data.serialise(), image) << effect.name;
            for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s)
                for (int p = 0; p < slot->getSectionParameterCount(s); ++p)
                    EXPECT_EQ(data.sectionValues[static_cast<size_t>(s)][static_cast<size_t>(p)],
                              slot->getParameterValue(s, p));
        }
    }
    EXPECT_GT(parsed, 20);
}

// Names end in a zero, while the two ids take exactly 32 bytes without one: 31 characters gain a
// space, and 40 are cut to 32. The effect id follows with its highest byte first, then the data as
// they are. The leading 0xAA shows that the record is appended to what the buffer already holds.
TEST_F(PresetImageTest, PresetRecordCarriesNamesIdsAndData) {
    appdatabase::BE_Sonocraft::Ptr record = new appdatabase::BE_Sonocraft();
    record->name = "Tone";
    record->id = juce::String::repeatedString("i", 31);
    record->creatorId = juce::String::repeatedString("c", 40);
    record->effectId = 0x01020304;
    const uint8_t blob[] = {9, 8, 7};
    record->data.replaceAll(blob, sizeof blob);
    device::ByteArray out{0xAA};
    appendPresetRecord(out, record);

    device::ByteArray expected{0xAA, 'T', 'o', 'n', 'e', 0};
    expected.insert(expected.end(), 31, 'i');
    expected.push_back(' ');
    expected.push_back(0);  // no artist: an empty name
    expected.insert(expected.end(), 32, 'c');
    expected.insert(expected.end(), {1, 2, 3, 4, 9, 8, 7});
    EXPECT_EQ(out, expected);

    // A null record adds nothing, not even empty fields.
    appendPresetRecord(out, nullptr);
    appendSonocraftData(out, nullptr);
    EXPECT_EQ(out, expected);
}

device::ByteArray presetFrame(size_t payloadBytes) {
    return device::makeSysexFrame(0x0102, device::sysexCommand::kPresetData, device::ByteArray(payloadBytes, 0x5A));
}

TEST(SonocraftSysexChunkerTest, SplitsIntoChunksOfSixtyFourBytes) {
    // The count is the payload divided by 64, rounded up, so 65 bytes need two chunks. 255 * 64 =
    // 16320 bytes is the largest payload whose count fits in one byte. An empty payload is
    // accepted but yields no chunk.
    const struct {
        size_t payload;
        int chunks;
    } cases[] = {{64, 1}, {65, 2}, {128, 2}, {255 * 64, 255}, {0, 0}};
    for (const auto& c : cases) {
        SonocraftSysexChunker chunker(presetFrame(c.payload));
        EXPECT_TRUE(chunker.isChunked());
        int count = 0;
        juce::MemoryBlock chunk;
        while (chunker.getNextChunk(chunk)) {
            ++count;
            const auto* bytes = static_cast<const uint8_t*>(chunk.getData());
            EXPECT_EQ(bytes[device::kCommandOffset], device::sysexCommand::kPresetChunk);
            device::ByteArray raw;
            device::unpackFramePayload(raw, bytes, chunk.getSize());
            ASSERT_GE(raw.size(), 2u);
            // Each chunk's payload opens with its own number, from 1, and the total; the data
            // follow.
            EXPECT_EQ(raw[0], count);
            EXPECT_EQ(raw[1], c.chunks);
            if (count == 2 && c.payload == 65) {
                // Two leading bytes and the one byte left over from 65 - 64.
                EXPECT_EQ(raw.size(), 3u);
            }
        }
        EXPECT_EQ(count, c.chunks) << c.payload;
        EXPECT_FALSE(chunker.getNextChunk(chunk));
    }
}

TEST(SonocraftSysexChunkerTest, RefusesWhatOneCountByteCannotNumber) {
    // One byte more than 16320 would need 256 chunks, so the whole frame is refused instead of
    // being cut short.
    SonocraftSysexChunker tooLong(presetFrame(255 * 64 + 1));
    EXPECT_FALSE(tooLong.isChunked());
    EXPECT_EQ(tooLong.getChunkCount(), 0);
    juce::MemoryBlock chunk;
    EXPECT_FALSE(tooLong.getNextChunk(chunk));

    SonocraftSysexChunker notAFrame(device::ByteArray{1, 2, 3});
    EXPECT_FALSE(notAFrame.getNextChunk(chunk));
}

}  // namespace
}  // namespace model
