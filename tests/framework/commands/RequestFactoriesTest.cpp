/*
 * Checks the requests that the factory functions build: command id, entity descriptor and
 * argument. Expected descriptors are put together by the node and attribute helpers and compared
 * as whole trees, so a wrong order, a stray field or an extra child fails the test. Read requests
 * describe what is wanted in the entity and leave the argument empty or zero, while updates carry
 * their data in the argument. The last test looks at the header values that a new request starts
 * with.
 */
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "framework/datamodel/LiveSonocraft.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace {
using namespace framework::commands;
using namespace framework::datamodel;
using framework::datamodel::views::AssignedSonocraft;
using framework::serializer::SerializerGeneric;
using support::commands::Bytes;
using support::commands::writtenBytes;

// Sets the members directly instead of using the builder calls, which would put attributes on the
// last descendant. With node("effect", {}, {...}) the attributes therefore belong to the named
// node itself. Both field lists start empty, so a test that expects read or write fields assigns
// them afterwards.
EntityDescriptor node(const std::string& name, std::vector<EntityDescriptor> children = {},
                      std::vector<EntityAttribute> attributes = {}) {
    EntityDescriptor descriptor(name);
    descriptor.children = std::move(children);
    descriptor.attributes = std::move(attributes);
    return descriptor;
}

// The two zeros are kind and disabled, the values an attribute made by the factories is expected
// to carry.
EntityAttribute attribute(const std::string& key, const std::string& value) {
    return {0, 0, key, value};
}

TEST(RequestFactoriesTest, EffectReadAsksForTheInitialEffect) {
    const auto request = makeEffectReadRequest();
    EXPECT_EQ(request->commandId, 52);
    EXPECT_EQ(request->entity, node("effect", {}, {attribute("id", "48012")}));
    EXPECT_TRUE(request->argument.empty());

    // Ties the request to the wire form: this entity must have the same 22 bytes that
    // EntityDescriptorTest spells out.
    SerializerGeneric s(32);
    request->entity.write(s);
    EXPECT_EQ(writtenBytes(s).size(), 22u);
}

TEST(RequestFactoriesTest, ProgramChangeReadCarriesTheDirectionAsText) {
    // The direction is a number in the call but a text attribute in the entity. The argument stays
    // 0 even for direction 1, so the value travels in one place.
    EXPECT_EQ(makeMidiPCMappingReadRequest(1)->entity, node("MidiPCMapping", {}, {attribute("direction", "1")}));
    EXPECT_EQ(makeMidiPCMappingReadRequest(0)->entity, node("MidiPCMapping", {}, {attribute("direction", "0")}));
    EXPECT_EQ(makeMidiPCMappingReadRequest(1)->argument, 0u);
}

TEST(RequestFactoriesTest, SettingsReadDescriptors) {
    auto all = node("settingsGroup", {node("setting", {node("settingsAllowedValue")})},
                    {attribute("name", "ProductSettings")});
    // The read fields sit on the outer settingsGroup, not on the nested setting they apply to.
    // Reading everything also adds a settingsAllowedValue level, which the values request below
    // leaves out.
    all.readFields = {"_ALL"};
    EXPECT_EQ(makeSettingsReadAllRequest("ProductSettings")->entity, all);

    auto values = node("settingsGroup", {node("setting")}, {attribute("name", "SystemState")});
    values.readFields = {"name", "key", "value"};
    EXPECT_EQ(makeSettingsReadValuesRequest("SystemState")->entity, values);
}

TEST(RequestFactoriesTest, LiveReadAsksForBothSectionKindsOfLayerTwo) {
    const auto request = makeLiveSonocraftReadRequest();

    // Child order is part of the comparison: the effect section comes before the modifier section.
    // The layer number is an attribute of the outermost node, while the LiveSonocraftLayer node
    // has none.
    const auto layer = node("LiveSonocraftLayer", {node("scEffectSection", {node("scParameter")}),
                                                   node("scModifierSection", {node("scModifiableParameter")})});
    const auto expected = node("AssignedLiveSonocraft", {node("liveSonocraft", {layer})}, {attribute("layer", "2")});

    EXPECT_EQ(request->commandId, 1012);
    EXPECT_EQ(request->entity, expected);
    EXPECT_TRUE(request->argument.empty());
}

TEST(RequestFactoriesTest, PresetReadWithAndWithoutArtist) {
    const auto withoutArtist = makeSonocraftReadRequest("sc-9", false);
    EXPECT_EQ(withoutArtist->commandId, 32);
    EXPECT_EQ(withoutArtist->entity, node("sonocraft", {node("scData")}, {attribute("scId", "sc-9")}));

    const auto withArtist = makeSonocraftReadRequest("sc-9", true);
    // The artist becomes a second child next to scData, not below it, and the scId attribute stays
    // on the sonocraft node.
    EXPECT_EQ(withArtist->entity, node("sonocraft", {node("scData"), node("artist")}, {attribute("scId", "sc-9")}));
    EXPECT_TRUE(withArtist->argument.empty());
}

TEST(RequestFactoriesTest, PresetUpdateAndDelete) {
    Sonocraft preset("sc-1", "name", {-1}, "a", 3);

    // The flag decides which fields are named for writing: false gives {"name"}, true gives
    // {"name", "scData"}. The preset itself travels as the argument, and its id is read from
    // there.
    const auto nameOnly = makeSonocraftUpdateRequest(preset, false);
    EXPECT_EQ(nameOnly->commandId, 34);
    EXPECT_EQ(nameOnly->entity.writeFields, (std::vector<std::string>{"name"}));
    EXPECT_EQ(nameOnly->argument.scId, "sc-1");

    const auto withData = makeSonocraftUpdateRequest(preset, true);
    EXPECT_EQ(withData->entity.writeFields, (std::vector<std::string>{"name", "scData"}));

    const auto deletion = makeSonocraftDeleteRequest("sc-1");
    EXPECT_EQ(deletion->commandId, 36);
    // A delete names its preset through the scId attribute and leaves the argument an empty
    // string, the reverse of the update above, where the id is checked in the argument.
    EXPECT_EQ(deletion->entity, node("sonocraft", {}, {attribute("scId", "sc-1")}));
    EXPECT_EQ(deletion->argument, "");
}

TEST(RequestFactoriesTest, SlotAssignments) {
    // The arguments are board, slot and preset id, and the group number is filled in as 0. A
    // single assignment is still sent as a list of one, so it has the same shape as the list
    // request below.
    const auto request = makeSlotAssignmentRequest(2, 3, "sc-1");
    EXPECT_EQ(request->commandId, 1004);
    EXPECT_EQ(request->entity, node("AssignedSonocraft"));
    ASSERT_EQ(request->argument.size(), 1u);
    EXPECT_EQ(request->argument[0].groupNumber, 0u);
    EXPECT_EQ(request->argument[0].boardNumber, 2u);
    EXPECT_EQ(request->argument[0].slotNumber, 3u);
    EXPECT_EQ(request->argument[0].sonocraftId, "sc-1");

    const auto list = makeAssignedSonocraftUpdateRequest({AssignedSonocraft(1, 0, "x"), AssignedSonocraft(1, 1, "y")});
    ASSERT_EQ(list->argument.size(), 2u);
    EXPECT_EQ(list->argument[1].sonocraftId, "y");
}

TEST(RequestFactoriesTest, SettingsUpdateReplacesARepeatedKeyInPlace) {
    // The second "a" overwrites the value of the first and keeps its position, so {a:1, b:2, a:3}
    // becomes {a:3, b:2}. Sending both would leave two entries for one key.
    const auto request = makeSettingsUpdateRequest("ProductSettings", {{"a", "1"}, {"b", "2"}, {"a", "3"}});

    EXPECT_EQ(request->commandId, 94);
    ASSERT_EQ(request->argument.size(), 1u);
    const auto& group = request->argument[0];
    EXPECT_EQ(group.name, "ProductSettings");
    EXPECT_FALSE(group.readonly);
    ASSERT_EQ(group.settings.size(), 2u);
    EXPECT_EQ(group.settings[0].key, "a");
    EXPECT_EQ(group.settings[0].value, "3");
    EXPECT_EQ(group.settings[1].key, "b");
    EXPECT_EQ(group.settings[1].value, "2");

    // The entity nests one settingsGroup in another. The name attribute belongs to the inner group
    // and the write field to the outer one.
    auto expected =
        node("settingsGroup", {node("settingsGroup", {node("setting")}, {attribute("name", "ProductSettings")})});
    expected.writeFields = {"value"};
    EXPECT_EQ(request->entity, expected);

    // The single-key version must produce the same entity, so the two functions differ in the
    // settings they put into the argument.
    const auto single = makeSettingUpdateRequest("ProductSettings", "tempo", "120");
    ASSERT_EQ(single->argument[0].settings.size(), 1u);
    EXPECT_EQ(single->argument[0].settings[0].value, "120");
    EXPECT_EQ(single->entity, expected);
}

TEST(RequestFactoriesTest, EffectParameterUpdateMergesIntoBothLayers) {
    // Slot 4, effect section 2, and parameter 7 with value 55. The same section is expected in
    // both layers, with one parameter and nothing else in the layer.
    const auto request = makeLiveSonocraftEffectSectionUpdateRequest(4, 2, SonocraftParameter(7, 55));

    EXPECT_EQ(request->commandId, 1014);
    EXPECT_EQ(request->entity, node("AssignedLiveSonocraft"));
    EXPECT_EQ(request->argument.slotNumber, 4);
    const auto& live = request->argument.liveSonocraft;
    for (auto layer : {kLayer1, kLayer2}) {
        SCOPED_TRACE(layer);
        const auto& sections = live.getLayer(layer).effects;
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].id, 2);
        ASSERT_EQ(sections[0].presetParameters.size(), 1u);
        EXPECT_EQ(sections[0].presetParameters[0].id, 7);
        EXPECT_EQ(sections[0].presetParameters[0].value, 55);
        EXPECT_TRUE(live.getLayer(layer).modifiers.empty());
    }
}

TEST(RequestFactoriesTest, ModifierParameterUpdateMergesIntoBothLayers) {
    // The parameter's own id 2, effect id 4 and parameter id 6 all differ, as does section id 3,
    // so a mix-up between them would show.
    const auto request = makeLiveSonocraftModifierSectionUpdateRequest(
        1, 3, SonocraftModifiableParameter(2, 4, 6, {0, 25, 50, 75, 100}));

    const auto& live = request->argument.liveSonocraft;
    // Preset id and name stay empty, because the update carries just the changed parameter.
    EXPECT_EQ(live.scId, "");
    EXPECT_EQ(live.name, "");
    for (auto layer : {kLayer1, kLayer2}) {
        SCOPED_TRACE(layer);
        const auto& sections = live.getLayer(layer).modifiers;
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].id, 3);
        ASSERT_EQ(sections[0].parameters.size(), 1u);
        EXPECT_EQ(sections[0].parameters[0].id, 2u);
        EXPECT_EQ(sections[0].parameters[0].effectId, 4);
        EXPECT_EQ(sections[0].parameters[0].parameterId, 6);
        EXPECT_EQ(sections[0].parameters[0].curvepoints, (std::vector<int32_t>{0, 25, 50, 75, 100}));
        // An absent potmeter value is different from zero: the update must not carry a position
        // that the caller did not give.
        EXPECT_FALSE(sections[0].potmeterValue.hasValue());
        EXPECT_TRUE(live.getLayer(layer).effects.empty());
    }
}

// Two requests of the same kind need different session ids. A new request also starts as one
// fragment with result code 0.
TEST(RequestFactoriesTest, EveryCallDrawsANewSessionId) {
    const auto first = makeLiveSonocraftReadRequest();
    const auto second = makeLiveSonocraftReadRequest();
    EXPECT_NE(first->sessionId, second->sessionId);
    EXPECT_EQ(first->fragmentsInSequence, 1u);
    EXPECT_EQ(second->resultCode, 0);
}

}  // namespace
