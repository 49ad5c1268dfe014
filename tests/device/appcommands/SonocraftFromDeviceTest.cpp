/*
 * Checks how presets arriving from the pedal end up in the application's store. Command 34 is a
 * request, so its tests look at the returned result code as well as the store: 0 for a preset that
 * was kept, 1 for a refusal or a failed write. Command 33 is a response, so its helper first sends
 * a matching read request and the tests can judge only by the store and the refresh counters. Both
 * paths create unknown presets and update the user's own ones, but leave library presets alone.
 */
#include "AppCommandsTestFixture.h"

namespace device::testing {
namespace {

using framework::commands::SonocraftReadResponse;
using framework::commands::SonocraftUpdateRequest;
using framework::commands::SonocraftUpdateResponse;
using framework::datamodel::Sonocraft;

// Command 34: the pedal stored a preset and asks the application to keep it.
class SonocraftUpdateFromDevice : public AppCommandsTest {
protected:
    // EXPECT is used because gtest's ASSERT macros work only in functions returning void. The
    // early return avoids a null dereference, and -100 matches neither of the codes the tests
    // expect, so the calling check fails too.
    int32_t send34(const Sonocraft& preset, int32_t requestResultCode = 0) {
        SonocraftUpdateRequest request(pedalboard.context, preset);
        request.resultCode = requestResultCode;
        loop.sendFromDevice(request);
        const auto answer = lastSent<SonocraftUpdateResponse>();
        EXPECT_NE(answer, nullptr);
        if (answer == nullptr)
            return -100;
        EXPECT_EQ(answer->sessionId, request.sessionId);
        EXPECT_FALSE(answer->result.hasValue());
        return answer->resultCode;
    }

    // Gives words of the same length that surely differ from the original: the last one becomes
    // -1, or 0 if it was -1 already. Keeping the length matters, since data of another length is
    // refused for that reason alone.
    std::vector<int32_t> changedWords() const {
        auto changed = words;
        changed.back() = changed.back() == -1 ? 0 : -1;
        return changed;
    }
};

TEST_F(SonocraftUpdateFromDevice, NewLocalPresetIsStored) {
    EXPECT_EQ(send34(devicePreset("new-id")), 0);
    const auto stored = loop.store.getSonocraftById("new-id");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, "Made on the pedal");
    EXPECT_EQ(stored->modelId, kProductId);
    EXPECT_EQ(stored->effectTypeName, juce::String(kEffectTypeName));
    EXPECT_EQ(loop.store.wordsOf("new-id"), words);
    // Exactly one refresh, made with the argument false.
    EXPECT_EQ(loop.mainWindow.libraryRefreshes, std::vector<bool>{false});
}

// The pedal's texts are outside bytes: a cut sequence is repaired, not trusted.
TEST_F(SonocraftUpdateFromDevice, MalformedUtf8InTheNameIsRepaired) {
    auto preset = devicePreset("bad-name");
    // E2 82 is the start of a three-byte sequence whose last byte is missing. Each of the two
    // stray bytes is replaced by its own U+FFFD (EF BF BD), hence two of them in the expected
    // name.
    preset.name = "Cut\xe2\x82";
    EXPECT_EQ(send34(preset), 0);
    const auto stored = loop.store.getSonocraftById("bad-name");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, juce::String::fromUTF8("Cut\xef\xbf\xbd\xef\xbf\xbd"));
}

// Storing does not depend on boards; without them just the library refresh is left out.
TEST_F(SonocraftUpdateFromDevice, NewPresetOnAProductWithoutBoardsStillAnswersSuccess) {
    loop.model.hasBoards = false;
    EXPECT_EQ(send34(devicePreset("new-id")), 0);
    EXPECT_TRUE(loop.store.getSonocraftById("new-id").has_value());
    EXPECT_TRUE(loop.mainWindow.libraryRefreshes.empty());
}

// Each preset departs from an acceptable one in a single point, so a wrong acceptance names the
// check that failed. The artist comparison is case-sensitive: "Local" is refused like any other
// foreign artist.
TEST_F(SonocraftUpdateFromDevice, RejectedNewPresetsStoreNothing) {
    auto noName = devicePreset("a");
    noName.name.clear();
    auto noEffect = devicePreset("b");
    noEffect.effectId = 0;
    auto unknownEffect = devicePreset("c");
    unknownEffect.effectId = 999999;
    auto shortData = devicePreset("d");
    shortData.scData.front().data.pop_back();
    auto noData = devicePreset("e");
    noData.scData.clear();

    const std::pair<const char*, Sonocraft> cases[] = {
        {"artist differs in case only", devicePreset("f", "Local")},
        {"other artist", devicePreset("g", "someone")},
        {"no name", noName},
        {"no effect", noEffect},
        {"effect unknown to the product", unknownEffect},
        {"data one word short", shortData},
        {"no data", noData},
    };
    for (const auto& [what, preset] : cases)
        EXPECT_EQ(send34(preset), 1) << what;
    // The preset itself is fine here; the result code 5 in the request is enough for a refusal.
    EXPECT_EQ(send34(devicePreset("h"), 5), 1) << "request carried a result code";
    EXPECT_TRUE(loop.store.presets.empty());
}

// Covers both ways into the store, creating and then updating. Writes are allowed in between so
// that the preset to update can be put in place first.
TEST_F(SonocraftUpdateFromDevice, FailedStoreIsReported) {
    loop.store.failWrites = true;
    EXPECT_EQ(send34(devicePreset("new-id")), 1);

    loop.store.failWrites = false;
    loop.store.addPreset("mine", "local", true, kProductId, kEffectTypeName, effectId, words);
    loop.store.failWrites = true;
    auto update = devicePreset("mine");
    update.scData.front().data = changedWords();
    EXPECT_EQ(send34(update), 1);
    // The failed update must leave the old words untouched.
    EXPECT_EQ(loop.store.wordsOf("mine"), words);
}

TEST_F(SonocraftUpdateFromDevice, OwnPresetIsUpdatedKeepingNameAndDescription) {
    loop.store.addPreset("mine", "local", true, kProductId, kEffectTypeName, effectId, words);
    auto update = devicePreset("mine");
    update.scData.front().data = changedWords();
    update.name = "Renamed on the pedal";  // the stored name stays

    EXPECT_EQ(send34(update), 0);
    EXPECT_EQ(loop.store.wordsOf("mine"), changedWords());
    EXPECT_EQ(loop.store.getSonocraftById("mine")->name, "Stored mine");
    EXPECT_EQ(loop.store.getSonocraftById("mine")->description, "Description of mine");
}

// The false passed to addPreset is what sets this preset apart from the user's own ones. The
// update count of 0 shows that the request is refused before the store is asked to write.
TEST_F(SonocraftUpdateFromDevice, LibraryPresetIsNeverOverwritten) {
    loop.store.addPreset("factory", "maker", false, kProductId, kEffectTypeName, effectId, words);
    auto update = devicePreset("factory");
    update.scData.front().data = changedWords();
    EXPECT_EQ(send34(update), 1);
    EXPECT_EQ(loop.store.wordsOf("factory"), words);
    EXPECT_EQ(loop.store.updates, 0);
}

// Command 33: the pedal answers a read of one preset.
class SonocraftReadFromDevice : public AppCommandsTest {
protected:
    void send33(std::vector<Sonocraft> presets, int32_t resultCode = 0) {
        framework::commands::SonocraftReadRequest request(loop.appContext);
        SonocraftReadResponse response(request, resultCode);
        response.result = std::move(presets);
        // A response reaches the hook only as the answer to the outstanding request.
        loop.handler.sendCommand(request.serializeToBuffer());
        // Drops what the request left behind, so the response starts on an empty wire and later
        // frames are not mixed with it.
        loop.framesToDevice.clear();
        loop.wire = {};
        loop.sendFromDevice(response);
    }
};

// For a preset already in the store the result code is ignored: 9 does not stop the update. Only
// the data words are taken over; name and description stay as stored.
TEST_F(SonocraftReadFromDevice, StoredUserPresetTakesTheDataEvenWithAResultCode) {
    loop.store.addPreset("mine", "local", true, kProductId, kEffectTypeName, effectId, words);
    auto changed = words;
    changed.back() = 0;
    auto read = devicePreset("mine");
    read.scData.front().data = changed;
    read.name = "Other name";

    send33({read}, 9);
    EXPECT_EQ(loop.store.wordsOf("mine"), changed);
    EXPECT_EQ(loop.store.getSonocraftById("mine")->name, "Stored mine");
    EXPECT_EQ(loop.store.getSonocraftById("mine")->description, "Description of mine");
}

// Three reads that must change nothing: no data, data cut to 10 words, and well-formed data for a
// library preset. Each goes out in a response of its own, because several presets in one response
// could be refused for their number.
TEST_F(SonocraftReadFromDevice, StoredPresetKeepsItsDataWhenTheReadIsUnfitOrAFactoryPreset) {
    loop.store.addPreset("mine", "local", true, kProductId, kEffectTypeName, effectId, words);
    loop.store.addPreset("factory", "maker", false, kProductId, kEffectTypeName, effectId, words);

    auto empty = devicePreset("mine");
    empty.scData.clear();
    auto shortData = devicePreset("mine");
    shortData.scData.front().data.resize(10);
    auto overFactory = devicePreset("factory");
    overFactory.scData.front().data.back() = 0;

    for (const auto& preset : {empty, shortData, overFactory})
        send33({preset});
    EXPECT_EQ(loop.store.wordsOf("mine"), words);
    EXPECT_EQ(loop.store.wordsOf("factory"), words);
    EXPECT_EQ(loop.store.updates, 0);
}

// Unlike command 34, a read accepts an artist other than the local one, here artist-7.
TEST_F(SonocraftReadFromDevice, UnknownPresetIsCreatedAndTheBoardsRefreshed) {
    send33({devicePreset("from-pedal", "artist-7")});
    ASSERT_TRUE(loop.store.getSonocraftById("from-pedal").has_value());
    EXPECT_EQ(loop.store.wordsOf("from-pedal"), words);
    EXPECT_EQ(loop.model.slotNameRefreshes, 1);
    EXPECT_EQ(loop.mainWindow.libraryRefreshes, std::vector<bool>{false});
}

// Creating is stricter than updating. The five responses fail in turn on an empty artist, a result
// code of 1, two presets at once, no preset, and data one word too long. Result code 1 blocks
// creation although an update goes through with 9.
TEST_F(SonocraftReadFromDevice, UnknownPresetNeedsOneCleanValidPreset) {
    auto noArtist = devicePreset("a", "");
    send33({noArtist});
    send33({devicePreset("b", "artist")}, 1);
    send33({devicePreset("c", "artist"), devicePreset("d", "artist")});
    send33({});
    auto bad = devicePreset("e", "artist");
    bad.scData.front().data.push_back(0);
    send33({bad});
    EXPECT_TRUE(loop.store.presets.empty());
    EXPECT_EQ(loop.model.slotNameRefreshes, 0);
}

}  // namespace
}  // namespace device::testing
