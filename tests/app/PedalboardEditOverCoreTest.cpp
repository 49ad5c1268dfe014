#include "MainContentOverCoreFixture.h"
#include "app/AppCommands.h"
#include "app/BoardMove.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commands/CRUDCommands.h"
#include "framework/datamodel/PersistenceLayer.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using framework::commands::LiveSonocraftUpdateRequest;

// The command-protocol pedalboard, its boards kept in a file of its own,
// under the real main content. It plays board 1A, whose preset "Edge of
// Breakup" (a user preset, id 30) is open in the editor with a knob turned,
// and its boards are listed.
class EditedPedalboardTest : public MainContentOverCoreTest {
protected:
    static constexpr const char* kEdited = "Edge of Breakup";
    static constexpr const char* kEditedId = "30";
    // Board 2B: the boards of the A halves first, then those of the B halves.
    static constexpr int kBoard2B = 8;

    void SetUp() override {
        ASSERT_TRUE(pedalboard.plugInShapedAsItsProduct());
        createCore();
        openWindow();
        core->initialise(*window);
        // Every command that leaves for the pedal, as it leaves.
        core->setCommandTap([this](const auto& bytes) { tapped.push_back(copyOf(*bytes)); });
        ASSERT_TRUE(runUntil([this] {
            return appModel->isConnected() && window->isContentEnabled() && !core->isAwaitingInitialResponses() &&
                   appModel->getSelectedSonocraftId() == kEditedId;
        }));
        closeStartNotes();
        pressBoardsButton();
        ASSERT_TRUE(runUntil([this] {
            return list().getNumRows() == 7 && !window->getLibraryPane()->isWaitingForBoards() &&
                   appModel->getBoard(kBoard2B) != nullptr;
        }));
        ASSERT_EQ(appModel->getCurrentBoardIndex(), 0);

        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        ASSERT_TRUE(window->isEditorShown());
        ASSERT_EQ(editorPage().getTitleText(), kEdited);
        stored = storedValues();
        ASSERT_FALSE(stored.empty());
        const int sent = liveUpdatesSent();
        turnKnob();
        ASSERT_TRUE(runUntil([&] { return liveUpdatesSent() > sent; }));
        ASSERT_EQ(editorPage().getTitleText(), juce::String(kEdited) + ui::editor::EditorContent::kUnsavedMark);
        ASSERT_NE(shownValues(), stored);
    }

    static framework::serializer::SerializerGeneric copyOf(const framework::serializer::SerializerGeneric& bytes) {
        return {const_cast<uint8_t*>(bytes.getBuffer()), bytes.getReadableLength(),
                framework::serializer::SerializerBuffer::kCopy};
    }

    // The live presets sent to the pedal, whole or an edit of some values, in order.
    std::vector<framework::datamodel::LiveSonocraft> liveUpdates() {
        std::vector<framework::datamodel::LiveSonocraft> updates;
        const auto context = framework::commandProtocol::getProtocolContext();
        for (const auto& each : tapped) {
            auto bytes = copyOf(each);
            const framework::commandProtocol::command::CommandHeader header(context, bytes);
            if (header.isResponse() || header.commandId != LiveSonocraftUpdateRequest::kCommandId)
                continue;
            auto whole = copyOf(each);
            updates.push_back(LiveSonocraftUpdateRequest(context, whole).argument.liveSonocraft);
        }
        return updates;
    }
    int liveUpdatesSent() { return static_cast<int>(liveUpdates().size()); }

    // The sessions of the tapped commands with that id, in order. The tap
    // sees a received answer on the message that then hands it on: once it
    // is here, the window's side has had it.
    std::vector<uint32_t> sessionsOf(int32_t commandId) const {
        std::vector<uint32_t> sessions;
        const auto context = framework::commandProtocol::getProtocolContext();
        for (const auto& each : tapped) {
            auto bytes = copyOf(each);
            const framework::commandProtocol::command::CommandHeader header(context, bytes);
            if (header.isComplete() && header.commandId == commandId)
                sessions.push_back(header.sessionId);
        }
        return sessions;
    }
    // The pedal's answer to the last board move sent to it has been handled.
    bool lastMoveAnswered(size_t movesBefore) const {
        const auto moves = sessionsOf(framework::commands::SettingsUpdateRequest::kCommandId);
        const auto answers = sessionsOf(framework::commands::SettingsUpdateResponse::kCommandId);
        return moves.size() > movesBefore && std::find(answers.begin(), answers.end(), moves.back()) != answers.end();
    }

    // The first effect section's values: as the editor's slot holds them, as
    // the library keeps the preset, and as the last whole preset sent to the
    // pedal carries them (none when no whole preset was sent).
    std::vector<int> shownValues() const {
        std::vector<int> values;
        for (int p = 0; p < editing->getSectionParameterCount(0); ++p)
            values.push_back(editing->getParameterValue(0, p));
        return values;
    }
    std::vector<int> storedValues() const {
        std::vector<std::vector<int32_t>> sections, modifiers;
        if (!appModel->readSonocraftLayerValues(kEditedId, sections, modifiers) || sections.empty())
            return {};
        return {sections[0].begin(), sections[0].end()};
    }
    std::vector<int> lastWholePresetSent() {
        const auto updates = liveUpdates();
        for (auto update = updates.rbegin(); update != updates.rend(); ++update) {
            if (update->scId != kEditedId || update->updateType != kWholePreset)
                continue;
            std::vector<int> values;
            if (const auto* section = update->getEffectLayer().findEffectSection(0))
                for (const auto& parameter : section->presetParameters)
                    values.push_back(parameter.value);
            return values;
        }
        return {};
    }
    // The parameters of the first section whose controls show another
    // value than the slot's, as "parameter: held" each.
    juce::String knobsShowingOtherValues() {
        juce::String differing;
        for (const auto* view : editorPage().getParameterViews().getViews())
            for (const auto* control : view->getControls()) {
                const auto& binding = control->getBinding();
                const int held = editing->getParameterValue(binding.section, binding.parameter);
                if (binding.section == 0 && !control->showsValue(held))
                    differing << binding.parameter << ": " << held << "; ";
            }
        return differing;
    }
    static constexpr uint32_t kWholePreset = 4;

    // Board 2B clicked: the question about the edit comes.
    void chooseBoard2B() {
        events->selectedBoardChanged(appModel->getBoard(kBoard2B)->id);
        const bool asked = runUntil([this] { return window->getDialogQueue().isShown(question()); });
        ASSERT_TRUE(asked);
        EXPECT_TRUE(question().getMessageText().startsWith("\"" + juce::String(kEdited) + "\" has changes"))
            << question().getMessageText();
    }

    // The editor, the title and the close show no edit, and the values are
    // the preset's as stored, in the editor and on their way to the pedal.
    void expectTheEditDropped() {
        EXPECT_FALSE(editing->hasUnsavedEdits());
        EXPECT_EQ(shownValues(), stored) << "the editor's slot holds the edit";
        EXPECT_EQ(storedValues(), stored) << "the library changed";
        if (window->isEditorShown()) {
            EXPECT_EQ(editorPage().getTitleText(), kEdited);
            EXPECT_EQ(knobsShowingOtherValues(), "");
        }
        EXPECT_TRUE(closesWithoutAsking(kEdited));
    }

    // The titles of the notices that show until `count` have shown, and of
    // any that follows them, each closed once read; their texts are kept.
    juce::StringArray readNotices(int count) {
        juce::StringArray titles;
        const auto shown = [this] { return window->getDialogQueue().isShown(notice()); };
        for (;;) {
            if (titles.size() < count)
                runUntil(shown, 100);
            else
                advanceAndSettle(300);
            if (!shown() || titles.size() > count)
                return titles;
            titles.add(notice().getTitleText());
            texts.add(notice().getMessageText());
            notice().acknowledge();
        }
    }

    FilePedalboard pedalboard{ports, "Palisade V1", 258};
    std::vector<framework::serializer::SerializerGeneric> tapped;
    // The first section's values of the preset as the library kept it before the edit.
    std::vector<int> stored;
    juce::StringArray texts;
};

// A Discard answered to the question about the edit on board 1A, once board
// 2B is clicked, drops the edit at once: the editor shows Edge of Breakup as
// stored under a title without the mark, the pedal is sent it as stored and
// a close asks nothing, before the pedal has said a word about the board.
// Whatever the pedal then does, the window frames the board it plays and says
// why that is not board 2B: the pedal refused it, did not answer in time (and
// then answered after all), or was unplugged before it answered.
TEST_F(EditedPedalboardTest, ADiscardDropsTheEditAtOnceAndTheWindowFollowsWhatThePedalDoesWithTheBoard) {
    using app::BoardMove;
    const struct {
        const char* name;
        std::function<void()> beforeTheClick;  // the pedal's fault
        std::function<void()> afterTheDiscard;
        juce::StringArray notices;
        int playedBoard;  // -1: unplugged
    } cases[] = {
        {"the pedal plays board 2B", [] {}, [] {}, {}, kBoard2B},
        {"the pedal answers late",
         [this] { pedalboard.setAnswersAfterVersion(false); },
         [this] {
             ASSERT_TRUE(runUntil([this] { return window->getDialogQueue().isShown(notice()); }, 100));
             EXPECT_EQ(notice().getTitleText(), BoardMove::kNotConfirmedTitle);
             EXPECT_TRUE(notice().getMessageText().contains("did not confirm that it plays board 2B"))
                 << notice().getMessageText();
             notice().acknowledge();
             EXPECT_EQ(appModel->getCurrentBoardIndex(), 0);
             EXPECT_TRUE(window->isEditorShown());
             EXPECT_EQ(editorPage().getTitleText(), kEdited);
             pedalboard.setAnswersAfterVersion(true);
         },
         {BoardMove::kChangedAfterAllTitle},
         kBoard2B},
        // Its board 2B gone behind the window's back: it refuses it.
        {"the pedal refuses board 2B",
         [this] { ASSERT_TRUE(pedalboard.database().exec("DELETE FROM board WHERE boardNumber = 9;")); },
         [] {},
         {BoardMove::kNotChangedTitle},
         0},
        {"the silent pedal is unplugged",
         [this] { pedalboard.setAnswersAfterVersion(false); },
         [this] { pedalboard.unplug(); },
         {BoardMove::kNotConfirmedTitle},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!editing->hasUnsavedEdits()) {
            ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
            turnKnob();
        }
        ASSERT_TRUE(window->isEditorShown());
        ASSERT_NE(shownValues(), stored);
        c.beforeTheClick();
        ASSERT_NO_FATAL_FAILURE(chooseBoard2B());
        question().discard();
        // Before the pedal's word on the board.
        expectTheEditDropped();
        EXPECT_TRUE(window->isEditorShown());
        EXPECT_EQ(appModel->getCurrentBoardIndex(), 0);
        // Sent first, whatever comes of the board.
        EXPECT_TRUE(runUntil([this] { return lastWholePresetSent() == stored; }))
            << "the pedal was not sent the preset as stored";
        c.afterTheDiscard();

        texts.clear();
        EXPECT_EQ(readNotices(c.notices.size()), c.notices) << texts.joinIntoString("\n");
        if (c.playedBoard < 0) {
            EXPECT_TRUE(texts[0].contains("unplugged before it confirmed that it plays board 2B")) << texts[0];
            EXPECT_FALSE(appModel->isConnected());
            continue;
        }
        // The page of what the pedal plays, once it has reported it: board 2B
        // is empty; board 1A plays Edge of Breakup as stored.
        EXPECT_TRUE(runUntil([&] { return !window->isEditorShown(); }));
        EXPECT_EQ(pedalboard.getCurrentBoardNumber(), c.playedBoard + 1);
        EXPECT_EQ(appModel->getCurrentBoardIndex(), c.playedBoard);
        EXPECT_EQ(window->isDetailViewShown(), c.playedBoard == 0);
        if (c.playedBoard == 0) {
            EXPECT_EQ(shownValues(), stored);
        }
        EXPECT_EQ(lastWholePresetSent(), stored);
        EXPECT_TRUE(closesWithoutAsking(kEdited));

        // Back on board 1A for the next case: a pedal that stayed there is
        // not asked again, for its report could come in the next case.
        if (c.playedBoard != 0) {
            const auto movesBefore = sessionsOf(framework::commands::SettingsUpdateRequest::kCommandId).size();
            events->selectedBoardChanged(appModel->getBoard(0)->id);
            ASSERT_TRUE(runUntil([&] {
                return lastMoveAnswered(movesBefore) && pedalboard.getCurrentBoardNumber() == 1 &&
                       appModel->getCurrentBoardIndex() == 0 && window->isDetailViewShown();
            }));
        }
        EXPECT_EQ(readNotices(0), juce::StringArray());
    }
}

}  // namespace
