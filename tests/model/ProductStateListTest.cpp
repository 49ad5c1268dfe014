/*
 * Tests the list of product states from its construction, out of the catalogue or out of
 * definitions given by the test, through connecting, selecting and disconnecting. The connected
 * product id and the current product are kept apart: disconnecting or selecting an unknown id
 * changes the first and leaves the second. The tests therefore hold on to the current state's
 * pointer and compare it after each group of calls. Some lookups leave the current product alone,
 * but fetching another product's slot switches to it.
 */
#include "model/ProductStateList.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "model/HardwareStatusParserFactory.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using catalogue::products::ProductModelDefinition;
using namespace model::testing;

// Sets only the id and name and leaves the other fields at their defaults, so each test states
// just the fields it is about.
ProductModelDefinition plainDefinition(int32_t productId) {
    ProductModelDefinition definition;
    definition.productId = productId;
    definition.productName = "Test product";
    return definition;
}

TEST(ProductStateListTest, StartsWithoutCurrentProductInCatalogueOrder) {
    ProductStateList list;
    const auto ids = catalogue::products::getSupportedProductIds();
    ASSERT_EQ(list.getStateCount(), static_cast<int>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(list.getState(static_cast<int>(i))->productId, ids[i]);

    EXPECT_EQ(list.getConnectedProductId(), ProductStateList::kNoProduct);
    // Until a product is connected there is no current state, and the calls that depend on one
    // have to answer with null, -1, 0, false or an empty text instead of failing.
    EXPECT_EQ(list.getCurrentProductState(), nullptr);
    EXPECT_EQ(list.getCurrentSlotPresetModel(), nullptr);
    EXPECT_EQ(list.getCurrentSlotIndex(), -1);
    EXPECT_EQ(list.getSlotCount(), 0);
    EXPECT_FALSE(list.versionWordIsPacked());
    EXPECT_EQ(list.getCurrentStatusParser(), nullptr);
    EXPECT_EQ(list.getCurrentEffectName(), "");
    EXPECT_FALSE(list.setParameterValue(0, 0, 1));
    EXPECT_FALSE(list.setModifierValue(0, 0, 1));
    EXPECT_EQ(list.getStatusParameterCount(), 0);
    EXPECT_EQ(list.getStatusParameterName(0), "");
    // The pointer and size are usable; loading is refused because there is no current slot to take
    // the data.
    const uint8_t data[64] = {};
    EXPECT_FALSE(list.loadSonocraftData(data, sizeof data));
}

TEST(ProductStateListTest, EveryProductBuildsItsStateAndDecoder) {
    ProductStateList list;
    for (int i = 0; i < list.getStateCount(); ++i) {
        const auto* state = list.getState(i);
        const auto* definition = catalogue::products::findProductModel(static_cast<int>(state->productId));
        ASSERT_NE(definition, nullptr);
        // A negative slot count in a definition means no slots, the same as 0.
        EXPECT_EQ(state->slots.size(), juce::jmax(0, definition->slotCount)) << state->productName;
        if (definition->statusParserClassName.empty()) {
            EXPECT_EQ(state->statusParser, nullptr);
        } else {
            // Asserted because the next line dereferences the parser. A definition without a
            // decoder name must leave it null instead.
            ASSERT_NE(state->statusParser, nullptr) << definition->statusParserClassName;
            EXPECT_EQ(state->statusParser->getName(), juce::String(definition->statusParserClassName));
        }
    }
}

TEST(ProductStateListTest, FactoryResolvesEveryDecoderNameAndNothingElse) {
    // The definitions refer to decoders by these texts, so they have to match exactly. The refused
    // cases below are an empty name, the bare common beginning and a name in lower case.
    const char* const names[] = {
        "HardwareStatusPackageParserVesk",         "HardwareStatusPackageParserVeskMini",
        "HardwareStatusPackageParserVeskCompGate", "HardwareStatusPackageParserVeskMiniCompGate",
        "HardwareStatusPackageParserVeskSqueeze",  "HardwareStatusPackageParserV4",
        "HardwareStatusPackageParserTesselIC4",    "HardwareStatusPackageParserQuillon",
    };
    for (const auto* name : names) {
        const auto parser = makeHardwareStatusParser(name, -1, false);
        ASSERT_NE(parser, nullptr) << name;
        EXPECT_EQ(parser->getName(), juce::String(name));
    }
    EXPECT_EQ(makeHardwareStatusParser("", -1, false), nullptr);
    EXPECT_EQ(makeHardwareStatusParser("HardwareStatusPackageParser", -1, false), nullptr);
    EXPECT_EQ(makeHardwareStatusParser("hardwarestatuspackageparservesk", -1, false), nullptr);
}

TEST(ProductStateListTest, MultiSlotSingleEffectProductNumbersSectionsPerSlot) {
    ProductStateList list;
    const auto* state = list.getState(list.indexOfProduct(kTripleDelay));
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->slots.size(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        // Section names end in the slot's number, counted from 1. The catalogue has "Delay 1" for
        // the effect, so the second slot must show "Delay 2". This requires each slot to have its
        // own copy of the sections, as the last check on the catalogue confirms.
        const juce::String n(slot + 1);
        const auto* model = state->getSlot(slot);
        ASSERT_EQ(model->getCurrentEffectSectionCount(), 3);
        EXPECT_EQ(model->getSectionName(0), "Router " + n);
        EXPECT_EQ(model->getSectionName(1), "Delay " + n);
        EXPECT_EQ(model->getSectionName(2), "Modulation " + n);
    }
    // The catalogue keeps its names.
    EXPECT_EQ(catalogue::effects::findEffectType("Marlin Triple Delay")->sections[1].name, "Delay 1");
}

// A product with boards has its full number of boards from the start, each with an empty id and
// name and the number -1.
TEST(ProductStateListTest, BoardProductGetsItsSlotsAndEmptyBoards) {
    ProductStateList list;
    const auto* state = list.getState(list.indexOfProduct(kPalisade));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isBoardProduct);
    EXPECT_EQ(state->slots.size(), 5);
    EXPECT_EQ(state->slotsPerBoard, 5);
    ASSERT_EQ(state->boards.size(), 127);
    for (const auto* board : state->boards) {
        EXPECT_EQ(board->id, "");
        EXPECT_EQ(board->name, "");
        EXPECT_EQ(board->number, -1);
    }
    const auto* single = list.getState(list.indexOfProduct(kMarlinDelay));
    EXPECT_FALSE(single->isBoardProduct);
    // A boardCount of -1 marks a product that has no boards, as distinct from one with a count of
    // its own.
    EXPECT_EQ(single->boardCount, -1);
    EXPECT_TRUE(single->boards.isEmpty());
    EXPECT_TRUE(list.getBoardProductNames().contains(state->productName));
    EXPECT_FALSE(list.getBoardProductNames().contains(single->productName));
}

TEST(ProductStateListTest, DefinitionFieldsAndFlags) {
    auto mismatched = plainDefinition(1000);
    // Three preset slots are announced but only two numbers are given. The count is kept and the
    // numbers are dropped altogether, so there is no single preset number either.
    mismatched.presetSlotCount = 3;
    mismatched.presetNumbers = {1, 2};
    // An unknown decoder name leaves the state without a parser and does not stop the list from
    // being built.
    mismatched.statusParserClassName = "NoSuchDecoder";
    mismatched.hasEditor = false;
    mismatched.appliesKnobPositions = false;
    mismatched.downloadPageUrl = "https://example.invalid/update";

    auto matched = plainDefinition(1001);
    // One preset slot with one number is the case in which getSinglePresetNumber has an answer,
    // here 9.
    matched.presetSlotCount = 1;
    matched.presetNumbers = {9};
    matched.hasEditor = true;
    matched.sonocraftNeedsConnection = true;
    matched.hasNamedDevicePresets = true;
    // Role 1 makes the toggle a slot select switch, as the checks at the end show, and not a
    // play/edit switch.
    matched.toggleSwitchRole = 1;

    auto noSlots = plainDefinition(1002);
    noSlots.slotCount = 0;

    // States keep the order of the definitions, so the positions 0, 1 and 2 below stand for
    // mismatched, matched and noSlots.
    ProductStateList list({mismatched, matched, noSlots});
    const auto* first = list.getState(0);
    EXPECT_EQ(first->presetNumberCount, 3);
    EXPECT_TRUE(first->presetNumbers.isEmpty());
    EXPECT_EQ(first->getSinglePresetNumber(), -1);
    EXPECT_EQ(first->statusParser, nullptr);
    EXPECT_FALSE(first->editorAvailable);
    EXPECT_FALSE(first->appliesKnobChanges);
    EXPECT_TRUE(first->signalChainLeftToRight);
    EXPECT_EQ(first->productUrl.toString(false), "https://example.invalid/update");

    const auto* second = list.getState(1);
    EXPECT_EQ(second->getSinglePresetNumber(), 9);
    EXPECT_TRUE(second->editorAvailable);
    EXPECT_TRUE(second->productUrl.isEmpty());
    EXPECT_TRUE(list.productNeedsConnection(1001));
    EXPECT_TRUE(list.productSendsSonocraftTexts(1001));
    EXPECT_FALSE(list.productSendsSonocraftTexts(1000));

    EXPECT_TRUE(list.getState(2)->slots.isEmpty());
    // Asking for a slot the product does not have gives null, so callers must check before using
    // it.
    EXPECT_EQ(list.getState(2)->getSlot(0), nullptr);

    // The preset number and switch questions take no product id and are answered for the current
    // product, so one has to be connected first.
    list.connectProduct(1001);
    EXPECT_TRUE(list.isPresetNumber(9));
    EXPECT_FALSE(list.isPresetNumber(1));
    EXPECT_TRUE(list.hasToggleSwitch());
    EXPECT_TRUE(list.hasSlotSelectSwitch());
    EXPECT_FALSE(list.hasPlayEditSwitch());
}

TEST(ProductStateListTest, ConnectionMakesTheProductCurrentAndDisconnectionKeepsIt) {
    ProductStateList list;
    list.connectProduct(kTripleDelay);
    // Its selector has not told which slot it plays yet.
    EXPECT_EQ(list.getCurrentSlotIndex(), -1);
    EXPECT_EQ(list.getCurrentSlotPresetModel(), nullptr);
    // Until the slot is set, the triple product has no current slot model, and callers must be
    // ready for null even while it is connected.
    list.setCurrentSlotIndex(2);
    EXPECT_EQ(list.getCurrentSlotPresetModel(), list.getState(list.indexOfProduct(kTripleDelay))->getSlot(2));

    // Only the connected id is reset. The model name, the current state and the chosen slot 2 all
    // stay available.
    list.disconnectProduct();
    EXPECT_EQ(list.getConnectedProductId(), ProductStateList::kNoProduct);
    EXPECT_EQ(list.getCurrentModelName(), "Marlin Triple Delay");
    ASSERT_NE(list.getCurrentProductState(), nullptr);
    EXPECT_EQ(list.getCurrentProductState()->productId, kTripleDelay);
    EXPECT_EQ(list.getCurrentSlotIndex(), 2);

    list.connectProduct(kPalisade);
    EXPECT_EQ(list.getConnectedProductId(), kPalisade);
    EXPECT_EQ(list.getCurrentProductState()->productId, kPalisade);
    // The slot index does not carry over from the previous product: the 2 chosen before is
    // replaced by 0, and unlike the triple product this one has a current slot at once.
    EXPECT_EQ(list.getCurrentSlotIndex(), 0);
    EXPECT_TRUE(list.isBoardProduct());
    EXPECT_EQ(list.getSlotCount(), 5);
}

// Board data left in a state must not outlive a new connection. The boards themselves stay, 127 of
// them, and the state is still the same object, so the pointer taken before connecting can be used
// afterwards.
TEST(ProductStateListTest, ConnectionEmptiesTheBoards) {
    ProductStateList list;
    auto* state = list.getState(list.indexOfProduct(kPalisade));
    state->boards[3]->id = "board-3";
    list.connectProduct(kPalisade);
    ASSERT_EQ(state->boards.size(), 127);
    EXPECT_EQ(state->boards[3]->id, "");
}

TEST(ProductStateListTest, UnknownProductsLeaveTheCurrentProductAlone) {
    ProductStateList list;
    list.connectProduct(kMarlinDelay);
    auto* current = list.getCurrentProductState();

    // Selecting an unknown product reports -1, yet its id is recorded as the connected one.
    // Connected id and current state then belong to different products, so neither may be derived
    // from the other.
    EXPECT_EQ(list.selectProduct(0x7777), -1);
    EXPECT_EQ(list.getConnectedProductId(), 0x7777);
    EXPECT_EQ(list.getCurrentProductState(), current);

    EXPECT_EQ(list.getSlotOfProduct(0x7777, 0), nullptr);
    EXPECT_EQ(list.getCurrentProductState(), current);

    EXPECT_EQ(list.indexOfProduct(0x7777), -1);
    EXPECT_EQ(list.getProductName(0x7777), "");
    // An unknown product has no name to share, so the answer is false even when an id is compared
    // with itself; two empty names do not count as equal.
    EXPECT_FALSE(list.haveSameProductName(0x7777, 0x7777));
    EXPECT_FALSE(list.productNeedsConnection(0x7777));
    EXPECT_EQ(list.getPresetValueCount(0x7777), -1);
    EXPECT_EQ(list.getCurrentProductState(), current);
}

TEST(ProductStateListTest, LookupsByProductId) {
    ProductStateList list;
    list.connectProduct(kMarlinDelay);
    auto* current = list.getCurrentProductState();

    // The ids 8 and 111 belong to one product, so comparing names finds a match that comparing ids
    // would miss.
    EXPECT_TRUE(list.haveSameProductName(kMarlinDelay, kMarlinDelayAlt));
    EXPECT_FALSE(list.haveSameProductName(kMarlinDelay, kPalisade));
    EXPECT_TRUE(list.productNeedsConnection(kPalisade));
    EXPECT_EQ(list.getBetaKey(kPalisade), "");
    EXPECT_FALSE(list.productNeedsConnection(kMarlinDelay));
    // The count for a product equals that of its first slot.
    EXPECT_EQ(list.getPresetValueCount(kTripleDelay),
              list.getState(list.indexOfProduct(kTripleDelay))->getSlot(0)->getPresetValueCount());
    // None of the lookups above may switch the product, even though they ask about others.
    EXPECT_EQ(list.getCurrentProductState(), current);

    // Taking a slot of another product makes that product current.
    auto* slot = list.getSlotOfProduct(kTripleDelay, 1);
    EXPECT_EQ(slot, list.getState(list.indexOfProduct(kTripleDelay))->getSlot(1));
    EXPECT_EQ(list.getCurrentProductState()->productId, kTripleDelay);
    // The product has slots 0 to 2, so both 3 and -1 give null.
    EXPECT_EQ(list.getSlotOfProduct(kTripleDelay, 3), nullptr);
    EXPECT_EQ(list.getSlotOfProduct(kTripleDelay, -1), nullptr);
}

}  // namespace
}  // namespace model
