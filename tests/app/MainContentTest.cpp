#include "app/AppCommands.h"
#include "app/BoardMove.h"
#include "app/DroppedEdits.h"
#include "app/MainContentComponent.h"
#include "app/PaneLayout.h"
#include "app/WindowGeometry.h"
#include "MainContentFakes.h"
#include "MainContentOverCoreFixture.h"
#include "cloud/content/ContentCache.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "developer/XmlChecksum.h"
#include "framework/commandProtocol/handler/CommandProtocolHandler.h"
#include "librarian/RecordingBrowseEvents.h"
#include "model/AppModel.h"
#include "model/FirmwareVersion.h"
#include "model/PresetImage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "pedal/ManualMessageThread.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"
#include "ui/dialogs/ActionDialog.h"
#include "ui/editor/ParameterControlComponentBase.h"
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/dialogs/BusyShade.h"
#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/OKMessageDialog.h"
#include "ui/dialogs/ReplaceStoredPresetDialog.h"
#include "ui/dialogs/TemplateSaveDialog.h"
#include "ui/dialogs/UnsavedChangesDialog.h"
#include "ui/dialogs/UserSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveNewXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveSCSaveSchemeSelectorDialog.h"
#include "ui/editor/ParameterView.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/ComponentRendering.h"
#include "ui/PictureButtons.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using app::MainContentComponent;
using app::PaneLayout;
using Page = PaneLayout::RightPage;
namespace commands = app::commands;

TEST(AppCommandsTest, OffersTheSixtyFiveCommandsInOrderEachOnce) {
    const auto& all = commands::kAllCommands;
    ASSERT_EQ(all.size(), 65u);
    EXPECT_EQ(all.front(), 0x100055);
    EXPECT_EQ(all[33], 0x201200);  // offered before 0x201180
    EXPECT_EQ(all[34], 0x201180);
    EXPECT_EQ(all[36], 0x201210);
    EXPECT_EQ(all[37], 0x201220);
    EXPECT_EQ(all[38], 0x201230);
    EXPECT_EQ(all[39], 0x201240);
    EXPECT_EQ(all[61], 0x500110);
    EXPECT_EQ(all[63], 0x600010);
    EXPECT_EQ(all.back(), juce::StandardApplicationCommandIDs::quit);
    EXPECT_EQ(std::set<juce::CommandID>(all.begin(), all.end()).size(), all.size());
}

TEST(AppCommandsTest, InfoOfEveryCommandButTheUnnamedOne) {
    for (const auto id : commands::kAllCommands) {
        juce::ApplicationCommandInfo info(id);
        const bool filled = commands::fillCommandInfo(id, info);
        EXPECT_EQ(filled, id != commands::unnamedDialogCommand) << std::hex << id;
        EXPECT_EQ(info.flags, 0);
        EXPECT_EQ(info.shortName.isNotEmpty(), filled);
        EXPECT_EQ(info.categoryName.isNotEmpty(), filled);
    }
    juce::ApplicationCommandInfo info(0x200341);
    ASSERT_TRUE(commands::fillCommandInfo(0x200341, info));
    EXPECT_EQ(info.shortName, "Leave board mode");
    EXPECT_EQ(info.description, "The user has pressed any other button than the boards button.");
    EXPECT_EQ(info.categoryName, "Boards category");
    juce::ApplicationCommandInfo unknown(0x123456);
    EXPECT_FALSE(commands::fillCommandInfo(0x123456, unknown));
}

// Up to the width of the list beside a whole detail page the list keeps its
// width; a wider window shares the rest: the list grows by its proportion
// (up to half its width again), the pages fill the right pane up to the
// editor's width.
TEST(PaneLayoutTest, AWideWindowSharesItsWidthBetweenTheListAndThePages) {
    const PaneLayout::Widths widths;
    struct Case {
        int width;
        Page page;
        int expectedList;
        int expectedPageWidth;
    };
    const Case cases[] = {
        {1023, Page::detail, 380, 640},
        {1023, Page::editor, 380, 640},
        {883, Page::detail, 380, 500},
        {790, Page::empty, 380, 407},
        {1283, Page::detail, 476, 804},
        {1283, Page::editor, 476, 804},
        {1920, Page::detail, 570, 1280},
        {1920, Page::editor, 570, 1280},
        {1920, Page::developer, 570, 1280},
        {1920, Page::empty, 570, 1280},
        {2383, Page::detail, 570, 1280},
        {300, Page::editor, 380, 0},  // narrower than the list: the right pane has no width
    };
    for (const auto& c : cases) {
        const auto layout = PaneLayout::compute(c.width, 700, widths, c.page);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->librarian, juce::Rectangle<int>(0, 0, c.expectedList, 700)) << c.width;
        EXPECT_EQ(layout->page.getWidth(), c.expectedPageWidth) << c.width;
        EXPECT_EQ(layout->rightPane.getX(), c.expectedList + PaneLayout::kGap) << c.width;
        EXPECT_EQ(layout->rightPane.getWidth(), juce::jmax(0, c.width - c.expectedList - PaneLayout::kGap)) << c.width;
        EXPECT_LE(layout->page.getWidth(), layout->rightPane.getWidth()) << c.width;
        EXPECT_EQ(layout->libraryCover, juce::Rectangle<int>(0, 0, c.expectedList + PaneLayout::kGap, 700));
        EXPECT_EQ(layout->whole, juce::Rectangle<int>(0, 0, c.width, 700));
    }
    EXPECT_FALSE(PaneLayout::compute(0, 700, widths, Page::editor).has_value());
    EXPECT_FALSE(PaneLayout::compute(-5, 700, widths, Page::editor).has_value());
}

TEST(PaneLayoutTest, WidthsFromTheSettingsJson) {
    const auto widths =
        PaneLayout::Widths::fromJson(R"({"searchResultListWidth": 300, "detailViewMaximumWidth": 500})");
    EXPECT_EQ(widths.list, 300);
    EXPECT_EQ(widths.detailMaximum, 500);
    EXPECT_EQ(widths.editorMaximum, 1280);
    const auto broken = PaneLayout::Widths::fromJson("not json");
    EXPECT_EQ(broken.list, 380);
    librarian::PaneLayoutSettings settings;
    const auto fromSettings = PaneLayout::Widths::fromJson(settings.toJson());
    EXPECT_EQ(fromSettings.list, 380);
    EXPECT_EQ(fromSettings.detailMaximum, 640);
    EXPECT_EQ(fromSettings.editorMaximum, 1280);
}

TEST(WindowGeometryTest, RestoreOverTheDisplaysThereAre) {
    using R = juce::Rectangle<int>;
    const juce::Array<R> two{R(0, 0, 1920, 1040), R(1920, 0, 1280, 984)};
    const juce::Array<R> one{R(0, 0, 1920, 1040)};
    const juce::Array<R> small{R(0, 0, 1366, 728)};
    struct Case {
        const char* what;
        R saved;
        bool maximised;
        juce::Array<R> areas;
        R expectedContent;  // only the size when centred
        R expectedArea;
        bool centred;
    };
    const Case cases[] = {
        {"where it was", R(100, 120, 1200, 800), false, two, R(100, 120, 1200, 800), two[0], false},
        {"on the second display", R(2000, 50, 1000, 700), false, two, R(2000, 50, 1000, 700), two[1], false},
        {"maximised on the second display", R(2000, 50, 1000, 700), true, two, R(2000, 50, 1000, 700), two[1], false},
        // Closed maximised before it was kept as the place to go back to.
        {"a maximised size", R(1920, 0, 1280, 984), true, two, R(1920, 0, 1280, 984), two[1], false},
        {"maximised, its display gone", R(1920, 0, 1280, 984), true, one, R(640, 0, 1280, 984), one[0], false},
        {"its display gone", R(2000, 100, 1200, 800), false, one, R(0, 0, 1023, 768), one[0], true},
        {"larger than a smaller screen", R(0, 39, 1920, 1061), false, small, R(0, 0, 1366, 728), small[0], false},
        {"partly left of the screen", R(-200, 100, 1000, 700), false, one, R(0, 100, 1000, 700), one[0], false},
        {"below the screen's bottom", R(300, 900, 1000, 700), false, one, R(300, 340, 1000, 700), one[0], false},
        {"first start", R(), false, one, R(0, 0, 1023, 768), one[0], true},
        {"first start maximised", R(), true, one, R(0, 0, 1023, 768), one[0], true},
        {"first start on a low area", R(), false, {R(0, 0, 1200, 700)}, R(0, 0, 932, 700), R(0, 0, 1200, 700), true},
    };
    for (const auto& c : cases) {
        const auto g = app::WindowGeometry::restore(c.saved, c.maximised, c.areas, c.areas[0]);
        EXPECT_EQ(g.centred, c.centred) << c.what;
        EXPECT_EQ(g.maximised, c.maximised) << c.what;
        EXPECT_EQ(g.workArea, c.expectedArea) << c.what;
        if (c.centred) {
            EXPECT_EQ(g.content.withZeroOrigin(), c.expectedContent) << c.what;
        } else {
            EXPECT_EQ(g.content, c.expectedContent) << c.what;
        }
    }
}

// The content and the frame the window manager puts around it lie inside
// the work area; the window is never made smaller than it allows.
TEST(WindowGeometryTest, AContentAndItsFrameAreFittedIntoTheWorkArea) {
    using R = juce::Rectangle<int>;
    const R area(0, 0, 1920, 1080);
    const juce::BorderSize<int> frame(20, 1, 5, 1);  // a title bar above, thin sides
    struct Case {
        const char* what;
        R content, areaUsed;
        juce::BorderSize<int> frame;
        R expected;
    };
    const Case cases[] = {
        {"inside already", R(100, 100, 1023, 768), area, frame, R(100, 100, 1023, 768)},
        {"as large as the screen", R(0, 39, 1920, 1061), area, frame, R(1, 20, 1918, 1055)},
        {"off the right edge", R(1500, 100, 1023, 768), area, frame, R(896, 100, 1023, 768)},
        {"its title bar above the top", R(100, 5, 1023, 768), area, frame, R(100, 20, 1023, 768)},
        {"on a display right of the first", R(1900, 10, 900, 700), R(1920, 0, 1280, 1024), frame,
         R(1921, 20, 900, 700)},
        {"a screen below the smallest window", R(50, 50, 1023, 768), R(0, 0, 800, 600), frame, R(1, 20, 798, 600)},
        {"no frame known", R(0, 39, 1920, 1061), area, {}, R(0, 19, 1920, 1061)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::WindowGeometry::fitInside(c.content, c.areaUsed, c.frame), c.expected) << c.what;
}

// A window manager puts the frame where the content was asked to go, so the
// content may land up to the frame's left and top edges from it; any other
// place or size was given by the user, whose choice the window keeps.
TEST(WindowGeometryTest, APlaceOrSizeOtherThanAskedIsTheUsers) {
    using R = juce::Rectangle<int>;
    const R asked(100, 100, 1023, 768);
    const juce::BorderSize<int> frame(20, 1, 5, 1);
    struct Case {
        const char* what;
        R now;
        bool usersOwn;
    };
    const Case cases[] = {
        {"where asked", asked, false},
        {"below its title bar", R(101, 120, 1023, 768), false},
        {"partly down", R(100, 110, 1023, 768), false},
        {"below a frame the maximised one replaced", R(102, 122, 1023, 768), false},
        {"sized", R(100, 100, 900, 640), true},
        {"sized by a pixel", R(100, 100, 1023, 767), true},
        {"moved left", R(99, 100, 1023, 768), true},
        {"moved up", R(100, 99, 1023, 768), true},
        {"moved past the frame", R(100, 130, 1023, 768), true},
        {"moved elsewhere", R(120, 90, 1023, 768), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::WindowGeometry::changedByTheUser(asked, c.now, frame), c.usersOwn) << c.what;
}

class MainContentTest : public ::testing::Test, protected uitest::MainContentFakes {
protected:
    bool perform(juce::CommandID id) { return content->perform(juce::ApplicationCommandTarget::InvocationInfo(id)); }

    void TearDown() override {
        content.reset();
        ui::deleteApplicationCommandManager();
    }

    // The editor open over a connected pedalboard's SonoCraft, in a window of that size.
    void openThePedalboardsEditor(juce::Point<int> size = {1400, 800}) {
        content->setSize(size.x, size.y);
        editorProductStates.connectProduct(258);  // a pedalboard with an editor
        host.hasEditor = true;
        connected = true;
        ASSERT_TRUE(ui::invokeApplicationCommand(commands::editSonocraft));
    }

    std::unique_ptr<MainContentComponent> content = std::make_unique<MainContentComponent>(contentServices());
};

TEST_F(MainContentTest, IsTheFirstCommandTargetAndPerformsOnlyItsCommands) {
    EXPECT_EQ(ui::getApplicationCommandManager().getFirstCommandTarget(0), content.get());
    juce::Array<juce::CommandID> offered;
    content->getAllCommands(offered);
    EXPECT_EQ(offered.size(), 65);
    EXPECT_FALSE(perform(commands::unnamedDialogCommand));
    EXPECT_FALSE(perform(0x123456));
    EXPECT_TRUE(perform(commands::refreshSearchResult));
    juce::ApplicationCommandInfo info(commands::unnamedDialogCommand);
    content->getCommandInfo(commands::unnamedDialogCommand, info);
    EXPECT_TRUE(info.shortName.isEmpty());
}

// Edits of a preset the pedal has left: Save stores them over their own user
// preset, or under the name asked for, and nothing reaches the pedal's slots.
// A save that did not happen, its name given up or the library refusing it,
// brings the question back: only Discard drops the edits. Every answer is
// told once it is done, so the window can show what the pedal plays by then.
TEST_F(MainContentTest, EditsThePedalLeftAreSavedAsTheUserAnswers) {
    juce::StringArray saves;
    bool refuse = false;
    const auto save = [&saves, &refuse](const juce::String& newName) {
        if (refuse)
            return model::SaveOutcome{false, {}, "The disk is full."};
        saves.add(newName.isEmpty() ? "over its own" : newName);
        return model::SaveOutcome{true, "id", {}};
    };
    int answers = 0;
    const auto answered = [&answers] { ++answers; };
    // The answers counted once the expected one has come (or the failsafe is up).
    const auto answersOnceDone = [&answers](int expected) {
        uitest::dispatchUntil([&] { return answers >= expected; });
        return answers;
    };
    auto& asked = dynamic_cast<ui::UnsavedChangesDialog&>(*content->getDialogOf(commands::showLeftEditsDialog));
    content->offerToSaveLeftEdits("Mine", false, save, answered);
    ASSERT_TRUE(content->getDialogQueue().isShown(asked));
    EXPECT_FALSE(asked.getButton(0).isVisible()) << "no staying with edits the pedal has left";
    asked.save();
    EXPECT_EQ(saves, juce::StringArray({"over its own"}));
    EXPECT_EQ(answers, 1);

    content->offerToSaveLeftEdits("Gentle Tide", true, save, answered);
    asked.save();
    EXPECT_EQ(answers, 1) << "the name is still to come";
    auto& naming = dynamic_cast<ui::TemplateSaveDialog&>(*content->getDialogOf(commands::showTemplateSaveDialog));
    ASSERT_TRUE(content->getDialogQueue().isShown(naming));
    naming.getTextEditor().setText(" Kept Tide ");
    naming.submit();
    EXPECT_EQ(saves, juce::StringArray({"over its own", "Kept Tide"}));
    EXPECT_EQ(storesRequested, 0);
    EXPECT_EQ(answersOnceDone(2), 2);

    // The name given up, then the library refusing either save: nothing is
    // stored, and the question about the same edits comes back each time.
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*content->getDialogOf(commands::showNoticeDialog));
    // The question back, or an answer that went on without it.
    const auto askedAgainAbout = [&](const juce::String& name, int answersBefore) {
        uitest::dispatchUntil([&] {
            if (content->getDialogQueue().isShown(notice))
                notice.acknowledge();
            return content->getDialogQueue().isShown(asked) || answers > answersBefore;
        });
        return content->getDialogQueue().isShown(asked) && asked.getMessageText().contains("\"" + name + "\"");
    };
    const struct {
        const char* what;
        juce::String name;
        bool needsNewName, refused;
    } unsaved[] = {
        {"name given up", "Gentle Tide", true, false},
        {"named save refused", "Gentle Tide", true, true},
        {"overwrite refused", "Mine", false, true},
    };
    for (const auto& c : unsaved) {
        SCOPED_TRACE(c.what);
        refuse = c.refused;
        const int answersBefore = answers;
        content->offerToSaveLeftEdits(c.name, c.needsNewName, save, answered);
        asked.save();
        if (c.needsNewName) {
            ASSERT_TRUE(content->getDialogQueue().isShown(naming));
            if (c.refused) {
                naming.getTextEditor().setText("Refused Tide");
                naming.submit();
            } else {
                naming.cancel();
            }
        }
        EXPECT_TRUE(askedAgainAbout(c.name, answersBefore));
        EXPECT_EQ(answers, answersBefore) << "the edits are still to be answered for";
        refuse = false;
        // Dropped: nothing is stored, and the answer comes.
        asked.discard();
        EXPECT_EQ(saves.size(), 2);
        EXPECT_EQ(answers, answersBefore + 1);
    }

    // Escape answers nothing: the question stays until Save or Discard.
    content->offerToSaveLeftEdits("Mine", false, save, answered);
    EXPECT_TRUE(content->getDialogOverlay().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(content->getDialogQueue().isShown(asked));
    EXPECT_EQ(saves.size(), 2);
    EXPECT_EQ(answers, 5);
    asked.discard();
    EXPECT_EQ(answers, 6);
}

// The question before an edit is left names the edited preset, not what
// the library selected meanwhile. Cancel leaves the editor as it was: the
// same page on the same tab, its title marked. Save of a library preset asks
// for a name; given up, the question comes back, and only Discard goes on.
TEST_F(MainContentTest, TheQuestionAboutAnEditNamesItAndOnlyDiscardOrASaveGoesOn) {
    host.editedName = "Edge of Breakup";
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor());
    // An effect of more than one tab.
    ASSERT_TRUE(editorProductStates.getCurrentSlotPresetModel()->selectEffect("Lantern Tandem 2 Doubler"));
    content->createEditorContent();
    auto* page = content->getEditor().getContent();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(editorModel.setParameterValue(0, 0, editorModel.getParameterMaximum(0, 0)) ||
                editorModel.setParameterValue(0, 0, editorModel.getParameterMinimum(0, 0)));
    const auto title = page->getTitleText();
    ASSERT_EQ(title, juce::String("Edge of Breakup") + ui::editor::EditorContent::kUnsavedMark);
    auto& tabs = page->getTabs();
    ASSERT_GT(tabs.getNumTabs(), 1);
    // Another tab than the one a page opens on.
    const int chosenTab = tabs.getCurrentTabIndex() == 0 ? tabs.getNumTabs() - 1 : 0;
    tabs.setCurrentTabIndex(chosenTab);

    auto& asked = dynamic_cast<ui::UnsavedChangesDialog&>(*content->getDialogOf(commands::showUnsavedChangesDialog));
    auto& naming = dynamic_cast<ui::TemplateSaveDialog&>(*content->getDialogOf(commands::showTemplateSaveDialog));
    std::vector<bool> answers;
    const auto ask = [&] {
        content->confirmLeavingUnsavedEdits([&answers](bool goOn) { answers.push_back(goOn); });
        return content->getDialogQueue().isShown(asked) && asked.getMessageText().contains("\"Edge of Breakup\"");
    };
    ASSERT_TRUE(ask());
    asked.cancel();
    EXPECT_EQ(answers, std::vector<bool>({false}));
    // As the library does once the user has stayed, the question gone.
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !content->getDialogOverlay().isVisible(); }));
    content->returnToEditedSonocraft();
    EXPECT_EQ(content->getEditor().getContent()->getTabs().getCurrentTabIndex(), chosenTab);
    EXPECT_EQ(content->getEditor().getContent()->getTitleText(), title);

    ASSERT_TRUE(ask());
    asked.save();
    ASSERT_TRUE(content->getDialogQueue().isShown(naming));
    naming.cancel();
    // The question back, or an answer that went on without it.
    EXPECT_TRUE(uitest::dispatchUntil([&] { return content->getDialogQueue().isShown(asked) || answers.size() > 1; }));
    EXPECT_TRUE(content->getDialogQueue().isShown(asked));
    EXPECT_TRUE(asked.getMessageText().contains("\"Edge of Breakup\""));
    EXPECT_EQ(answers.size(), 1) << "no answer while the edit is there to be asked about";
    asked.discard();
    EXPECT_EQ(answers, std::vector<bool>({false, true}));
}

// Before a stored preset is replaced the user is asked; keeping it is the
// default button and Escape's answer too. A second question while one is
// open keeps the slot at once.
TEST_F(MainContentTest, TheQuestionBeforeAStoredPresetIsReplacedAnswersOnce) {
    auto& asked =
        dynamic_cast<ui::ReplaceStoredPresetDialog&>(*content->getDialogOf(commands::showReplaceStoredPresetDialog));
    EXPECT_EQ(asked.getDefaultButtonIndex(), 0);
    EXPECT_EQ(asked.getButton(0).getButtonText(), "Cancel");
    std::vector<int> answers;
    const auto answer = [&answers](bool replace) { answers.push_back(replace ? 1 : 0); };
    const struct {
        std::function<void()> press;
        int expected;
    } cases[] = {
        {[&asked] { asked.confirm(); }, 0},
        {[&asked] { asked.dismiss(); }, 0},
        {[&asked] { asked.getButton(1).triggerClick(); }, 1},
    };
    for (const auto& c : cases) {
        answers.clear();
        content->confirmReplacingSlotPreset("\"Old\" is stored in board 1A of Pedal.\nReplace it with \"New\"?",
                                            answer);
        ASSERT_TRUE(content->getDialogQueue().isShown(asked));
        EXPECT_EQ(asked.getMessageText(), "\"Old\" is stored in board 1A of Pedal.\nReplace it with \"New\"?");
        content->confirmReplacingSlotPreset("another", answer);
        EXPECT_EQ(answers, std::vector<int>{0});
        c.press();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        EXPECT_EQ(answers, (std::vector<int>{0, c.expected}));
        EXPECT_FALSE(content->getDialogQueue().isShown(asked));
    }
}

TEST_F(MainContentTest, WidthZeroLaysOutNothingAndThePagesAreAtMost1280Wide) {
    const auto before = content->getLibrarian().getBounds();
    content->setSize(0, 700);
    EXPECT_EQ(content->getLibrarian().getBounds(), before);  // nothing moved

    connected = true;
    content->setSize(383 + 2000, 700);
    content->showEditor();
    EXPECT_EQ(content->getShownPage(), Page::editor);
    EXPECT_EQ(content->getHolder(Page::editor).getWidth(), 1280);
    EXPECT_EQ(content->getEditor().getWidth(), 1280);
    EXPECT_FALSE(content->getHolder(Page::empty).isVisible());

    content->showDetailOrEmpty(true);
    EXPECT_EQ(content->getShownPage(), Page::detail);
    EXPECT_EQ(content->getHolder(Page::detail).getWidth(), 1280);
    EXPECT_FALSE(content->getHolder(Page::editor).isVisible());
}

// The developer tools page given by the application sits in its hidden
// holder; making it visible brings its holder to the right pane.
TEST_F(MainContentTest, TheDeveloperPageIsHeldHiddenUntilMadeVisible) {
    juce::Component page;
    auto services = contentServices();
    services.developerPage = &page;
    content.reset();
    ui::deleteApplicationCommandManager();
    content = std::make_unique<MainContentComponent>(std::move(services));
    content->setSize(1400, 700);
    auto& holder = content->getHolder(Page::developer);
    EXPECT_EQ(page.getParentComponent(), &holder);
    EXPECT_FALSE(holder.isVisible());
    page.setVisible(true);
    content->resized();
    EXPECT_TRUE(holder.isVisible());
    EXPECT_EQ(page.getWidth(), holder.getWidth());
    content.reset();  // before the page it holds
}

// Developer mode, from its shortcut: the page and its button show only in it,
// the button shows and hides the page, the editor's layout adds its developer
// tabs, and the choice is kept; the developer texts go to the editor's tabs.
TEST_F(MainContentTest, DeveloperModeShowsTheDeveloperToolsOnlyWhileItIsOn) {
    juce::Component page;
    juce::Array<bool> stored;
    juce::StringArray texts;
    auto services = contentServices();
    services.developerPage = &page;
    services.storeDeveloperMode = [&stored](bool on) { stored.add(on); };
    services.showHardwareStatusText = [&texts](const juce::String& text) { texts.add("status " + text); };
    services.appendDeveloperLogText = [&texts](const juce::String& text) { texts.add("log " + text); };
    content.reset();
    ui::deleteApplicationCommandManager();
    content = std::make_unique<MainContentComponent>(std::move(services));
    content->setSize(1400, 700);

    const auto shortcuts = ui::getApplicationCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand(
        commands::toggleDeveloperMode);
    EXPECT_TRUE(shortcuts.contains(MainContentComponent::developerModeKey()));

    auto& holder = content->getHolder(Page::developer);
    EXPECT_FALSE(content->getDeveloperButton().isVisible());
    EXPECT_TRUE(perform(commands::developerToolsButtonPressed));
    EXPECT_FALSE(holder.isVisible());  // not without developer mode

    EXPECT_TRUE(perform(commands::toggleDeveloperMode));
    EXPECT_TRUE(content->isDeveloperMode());
    EXPECT_TRUE(content->getDeveloperButton().isVisible());
    EXPECT_TRUE(holder.isVisible());
    EXPECT_EQ(content->getShownPage(), Page::developer);
    EXPECT_TRUE(editorLayout.isDeveloperMode());

    EXPECT_TRUE(perform(commands::developerToolsButtonPressed));
    EXPECT_FALSE(holder.isVisible());
    EXPECT_EQ(content->getShownPage(), Page::empty);
    EXPECT_TRUE(perform(commands::developerToolsButtonPressed));
    EXPECT_TRUE(holder.isVisible());

    EXPECT_TRUE(perform(commands::toggleDeveloperMode));
    EXPECT_FALSE(content->isDeveloperMode());
    EXPECT_FALSE(content->getDeveloperButton().isVisible());
    EXPECT_FALSE(holder.isVisible());
    EXPECT_FALSE(editorLayout.isDeveloperMode());
    EXPECT_EQ(stored, juce::Array<bool>({true, false}));

    content->setHardwareStatusText("Knob 1: 3\n\n");
    content->appendDeveloperLogText("line");
    EXPECT_EQ(texts, juce::StringArray({"status Knob 1: 3\n\n", "log line"}));
    content.reset();  // before the page it holds
}

TEST_F(MainContentTest, ShowEditorWithoutAPedalOnlyRelaysOut) {
    content->setSize(1400, 700);
    content->showEditor();
    EXPECT_FALSE(content->isEditorShown());
    EXPECT_TRUE(content->isEmptyViewShown());
    EXPECT_TRUE(content->getHolder(Page::empty).isVisible());
    connected = true;
    EXPECT_TRUE(ui::invokeApplicationCommand(commands::editSonocraft));
    EXPECT_TRUE(content->isEditorShown());
    EXPECT_TRUE(paneLayout.editorVisible);
    EXPECT_TRUE(ui::invokeApplicationCommand(commands::hideTheEditor));
    EXPECT_FALSE(content->isEditorShown());
    EXPECT_FALSE(paneLayout.editorVisible);
}

// Where a component shows within the top one: its bounds clipped by each
// of its parents (a scrolled page shows part of its controls).
juce::Rectangle<int> shownArea(juce::Component& top, const juce::Component& component) {
    auto area = top.getLocalArea(&component, component.getLocalBounds());
    for (auto* parent = component.getParentComponent(); parent != nullptr && parent != &top;
         parent = parent->getParentComponent())
        area = area.getIntersection(top.getLocalArea(parent, parent->getLocalBounds()));
    return area;
}

// The editor's parameter controls that show.
std::vector<const juce::Component*> shownValueControls(const juce::Component& root) {
    std::vector<const juce::Component*> found;
    std::function<void(const juce::Component&)> visit = [&](const juce::Component& component) {
        for (auto* child : component.getChildren()) {
            if (!child->isVisible())
                continue;
            if (dynamic_cast<const ui::editor::ParameterControlComponentBase*>(child) != nullptr)
                found.push_back(child);
            visit(*child);
        }
    };
    visit(root);
    return found;
}

// An unplug keeps an editor that shows an edit, its title marked, and says
// so in a notice that passes over the right pane, clear of the save button
// and of every value the user may change.
// The pedal back playing the edit takes mark and notice away; a pedal that
// cannot take it closes the editor. Without an edit the editor closes.
TEST_F(MainContentTest, AnUnplugKeepsTheEditorShowingAnEditAndANoticeTellsIt) {
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor());
    const auto title = [this] { return content->getEditor().getContent()->getTitleText(); };
    const auto& notice = content->getPedalNotice();

    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "played again" : "not taken");
        connected = false;
        content->onDeviceDisconnected(true);
        ASSERT_TRUE(content->isEditorShown());
        ASSERT_NE(content->getEditor().getContent(), nullptr);
        EXPECT_TRUE(title().endsWith(ui::editor::EditorContent::kUnpluggedMark)) << title();
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.getText(), MainContentComponent::kUnpluggedKeepingText);
        const auto& save = content->getEditor().getContent()->getSaveButton();
        EXPECT_FALSE(notice.getBounds().intersects(content->getLocalArea(&save, save.getLocalBounds())));
        // Nor a value the user may go on changing under it while it shows.
        const auto controls = shownValueControls(*content->getEditor().getContent());
        EXPECT_FALSE(controls.empty());
        for (const auto* control : controls)
            EXPECT_FALSE(notice.getBounds().intersects(shownArea(*content, *control))) << control->getName();
        auto& page = content->getHolder(Page::editor);
        EXPECT_TRUE(content->getLocalArea(&page, page.getLocalBounds()).contains(notice.getBounds()));

        connected = true;
        content->onKeptEditReconnected(playing);
        EXPECT_EQ(content->isEditorShown(), playing);
        EXPECT_FALSE(notice.isVisible());
        if (playing) {
            EXPECT_FALSE(title().contains(ui::editor::EditorContent::kUnpluggedMark)) << title();
        } else {
            EXPECT_EQ(content->getEditor().getContent(), nullptr);
        }
    }

    connected = false;
    content->onDeviceDisconnected(false);
    EXPECT_FALSE(content->isEditorShown());
    EXPECT_EQ(notice.getText(), MainContentComponent::kUnpluggedText);
    EXPECT_TRUE(notice.isVisible());
}

// The notice that an unplugged pedal's edit stays in the editor goes with
// the save of that edit: the save button says it is saved, and the title
// the notice lay over shows the name without the unsaved mark.
TEST_F(MainContentTest, SavingTheEditKeptOverAnUnplugTakesItsNoticeAway) {
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor());
    connected = false;
    content->onDeviceDisconnected(true);
    const auto& notice = content->getPedalNotice();
    ASSERT_TRUE(notice.isVisible());
    auto* page = content->getEditor().getContent();
    ASSERT_NE(page, nullptr);

    host.editedId = "mine";
    content->onUserSonocraftSaved("mine");
    EXPECT_EQ(page->getSaveButton().getButtonText(), ui::editor::EditorContent::kSavedCaption);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(page->getTitleText().endsWith(ui::editor::EditorContent::kUnpluggedMark)) << page->getTitleText();
}

// The edit command opens a page with the tabs of the connected pedal's
// SonoCraft, not the empty page of a layout never made.
TEST_F(MainContentTest, TheEditorOpensWithTheTabsOfTheEditedSonocraft) {
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor());
    ASSERT_TRUE(content->isEditorShown());
    const auto* page = content->getEditor().getContent();
    ASSERT_NE(page, nullptr);
    auto& tabs = const_cast<ui::editor::EditorContent*>(page)->getTabs();
    ASSERT_GT(tabs.getNumTabs(), 0);
    // Its controls are placed at once, without waiting for a resize.
    const std::function<int(const juce::Component&)> placedControls = [&](const juce::Component& parent) {
        int placed = 0;
        for (const auto* child : parent.getChildren())
            placed +=
                (child->getChildren().isEmpty() && !child->getBounds().isEmpty() ? 1 : 0) + placedControls(*child);
        return placed;
    };
    ASSERT_NE(tabs.getCurrentContentComponent(), nullptr);
    EXPECT_GT(placedControls(*tabs.getCurrentContentComponent()), 0);
}

// Widening the window lays the open editor's knob grid out again for the new
// width: more knobs per row, as the layout of that width places them.
TEST_F(MainContentTest, WideningTheWindowReflowsTheOpenEditorsKnobGrid) {
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor({383 + 300, 800}));
    auto* page = content->getEditor().getContent();
    ASSERT_NE(page, nullptr);
    const auto* view = page->getParameterViews().getViews().getFirst();
    ASSERT_NE(view, nullptr);
    const auto rowsOfTheGrid = [view] {
        std::set<int> rows;
        for (const auto* control : view->getControls())
            rows.insert(control->getY());
        return rows.size();
    };
    const auto narrowRows = rowsOfTheGrid();

    content->setSize(383 + 1000, 800);
    const auto* group = editorLayout.findControlGroup(view->getSection(), view->getSubsection());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(view->getControls().size(), group->placements.size());
    for (int i = 0; i < view->getControls().size(); ++i)
        EXPECT_EQ(view->getControls()[i]->getBounds(), group->placements[i].cell) << i;
    EXPECT_LT(rowsOfTheGrid(), narrowRows);
}

TEST_F(MainContentTest, BoardModeIsEnteredOnlyForLegacyPedalsAndLeftOnce) {
    connected = true;
    EXPECT_TRUE(perform(commands::boardsButtonPressed));
    EXPECT_EQ(boardModeSent, juce::Array<bool>({true}));
    EXPECT_TRUE(content->isWaitingForBoardModeAnswer());
    content->onEnterBoardModeAck();
    EXPECT_FALSE(content->isWaitingForBoardModeAnswer());

    EXPECT_TRUE(perform(commands::userButtonPressed));
    EXPECT_TRUE(perform(commands::libraryButtonPressed));
    EXPECT_EQ(boardModeSent, juce::Array<bool>({true, false}));
    EXPECT_EQ(content->getLibrarianTab(), 1);

    commandProtocol = true;
    EXPECT_TRUE(perform(commands::boardsButtonPressed));
    EXPECT_TRUE(content->isBoardModeActive());
    EXPECT_FALSE(content->isWaitingForBoardModeAnswer());
    EXPECT_EQ(boardModeSent.size(), 2);
}

TEST_F(MainContentTest, FreezeDisablesTheEditorUntilItsTimer) {
    perform(commands::freezeEditor);
    EXPECT_FALSE(content->getEditor().isEnabled());
    EXPECT_TRUE(content->isTimerRunning(MainContentComponent::kFreezeTimerId));
    content->timerCallback(MainContentComponent::kFreezeTimerId);
    EXPECT_TRUE(content->getEditor().isEnabled());
    EXPECT_FALSE(content->isTimerRunning(MainContentComponent::kFreezeTimerId));
}

TEST_F(MainContentTest, SettingsProfileAndLoginPages) {
    content->setSize(1400, 700);
    perform(commands::settingsButtonPressed);
    EXPECT_TRUE(content->getSettingsPage().isVisible());
    EXPECT_FALSE(content->getLibrarian().isEnabled());
    // Over the library column and its gap, which grow with a wide window.
    EXPECT_EQ(content->getSettingsPage().getBounds(), juce::Rectangle<int>(0, 0, 520 + PaneLayout::kGap, 700));
    perform(commands::settingsDone);
    EXPECT_FALSE(content->getSettingsPage().isVisible());
    EXPECT_TRUE(content->getLibrarian().isEnabled());
    EXPECT_EQ(settingsSaved, 1);

    // Signed out: the profile button leads to the login page.
    perform(commands::myProfileButtonPressed);
    EXPECT_TRUE(content->getLoginPage().isVisible());
    EXPECT_FALSE(content->getProfilePage().isVisible());
    content->onLoginResult("Wrong password", false);
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Wrong password");
    content->onLoginResult({}, true);
    EXPECT_FALSE(content->getLoginPage().isVisible());
    EXPECT_TRUE(content->getLibrarian().isEnabled());

    account.loggedIn = true;
    perform(commands::myProfileButtonPressed);
    EXPECT_TRUE(content->getProfilePage().isVisible());
    EXPECT_FALSE(content->getLibrarian().isEnabled());
    perform(commands::myProfileDone);
    EXPECT_FALSE(content->getProfilePage().isVisible());
    EXPECT_TRUE(content->getLibrarian().isEnabled());

    content->onLoggedOut("Logged out");
    EXPECT_TRUE(content->getLoginPage().isVisible());
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Logged out");
    EXPECT_EQ(content->getLoginPage().getBounds(), juce::Rectangle<int>(0, 0, 1400, 700));
}

// A change the account refused or could not make leaves the fields with
// what the account holds, not what was typed; what the profile said belongs
// to its session and is gone after a log-out and a new log-in.
TEST_F(MainContentTest, TheProfileShowsWhatTheAccountHoldsAndItsOwnSessionsStatus) {
    content->setSize(1400, 700);
    account.loggedIn = true;
    account.loginName = "player1";
    account.artistName = "Dusk Rider";
    account.email = "player1@example.org";
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    auto& page = content->getProfilePage();
    ASSERT_TRUE(page.isVisible());

    page.getArtistNameEditor().setText("Not Kept", false);
    page.submitArtistName();
    content->onAccountUpdateResult("The server did not answer in time.");
    EXPECT_EQ(page.getArtistNameEditor().getText(), "Dusk Rider");
    EXPECT_EQ(page.getStatusText(), "The server did not answer in time.");
    page.getEmailEditor().setText("other@example.org", false);
    page.getEmailPasswordEditor().setText("wrong", false);
    page.submitEmail();
    content->onAccountUpdateResult("Wrong password!");
    EXPECT_EQ(page.getEmailEditor().getText(), "player1@example.org");

    account.artistName = "Dawn Rider";
    page.getArtistNameEditor().setText("Dawn Rider", false);
    page.submitArtistName();
    content->onAccountUpdateResult("Artist name successfully updated");
    EXPECT_EQ(page.getArtistNameEditor().getText(), "Dawn Rider");
    EXPECT_EQ(page.getStatusText(), "Artist name successfully updated");

    account.loggedIn = false;
    content->onLoggedOut("User successfully logged out");
    account.loggedIn = true;
    content->onLoginResult({}, true);
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    EXPECT_EQ(page.getStatusText(), "");
}

// A change the account server is slow to answer waits on the profile page,
// also over closing and opening it again; the late answer shows what the
// account holds. What the server made of a log-out reaches the login page
// only while nobody has signed in since.
TEST_F(MainContentTest, ALateAnswerFindsTheProfileWaitingAndALateLogOutAnswerTheLoginPage) {
    content->setSize(1400, 700);
    account.loggedIn = true;
    account.loginName = "player1";
    account.artistName = "Dusk Rider";
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    auto& page = content->getProfilePage();
    page.getArtistNameEditor().setText("Dawn Rider", false);
    page.submitArtistName();
    content->onAccountChangePending("Not confirmed yet");
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(page.getArtistNameEditor().isEnabled());
    EXPECT_EQ(page.getStatusText(), "Not confirmed yet");

    ASSERT_TRUE(perform(commands::myProfileDone));
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    EXPECT_EQ(page.getStatusText(), "Not confirmed yet");
    EXPECT_EQ(page.getArtistNameEditor().getText(), "Dawn Rider");
    EXPECT_FALSE(page.getArtistNameEditor().isEnabled());

    account.artistName = "Dawn Rider";
    content->onAccountUpdateResult("Artist name successfully updated");
    EXPECT_EQ(page.getStatusText(), "Artist name successfully updated");
    EXPECT_TRUE(page.getArtistNameEditor().isEnabled());
    EXPECT_EQ(page.getArtistNameEditor().getText(), "Dawn Rider");
    EXPECT_TRUE(page.isVisible());

    // Logged out while a change waits: the next session's page takes changes.
    page.submitArtistName();
    content->onAccountChangePending("Not confirmed yet");
    account.loggedIn = false;
    content->onLoggedOut("Logged out. Ending the session at the account server...");
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(page.getArtistNameEditor().isEnabled());
    EXPECT_TRUE(content->getLoginPage().isVisible());
    content->onLogOutAnswered("Logged out. The account server has ended the session.");
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Logged out. The account server has ended the session.");
    account.loggedIn = true;
    content->onLoginResult({}, true);
    content->onLogOutAnswered("Logged out. The account server did not confirm that it ended the session.");
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Logged out. The account server has ended the session.");
}

// A change a log-out cut short is told on the login page and stays told over
// what the server makes of the log-out; the profile page waits no more, also
// when a notice that it waits came after the log-out. The next request from
// the page, and the next log-out, start without it.
TEST_F(MainContentTest, AChangeALogOutCutShortIsToldOnTheLoginPageUntilTheNextRequest) {
    content->setSize(1400, 700);
    account.loggedIn = true;
    account.loginName = "player1";
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    auto& profile = content->getProfilePage();
    auto& login = content->getLoginPage();
    profile.getArtistNameEditor().setText("Dawn Rider", false);
    profile.submitArtistName();
    account.loggedIn = false;
    content->onLoggedOut("Logged out. Ending the session at the account server...");
    content->onAccountChangePending("Not confirmed yet");
    content->onChangeEndedWithSession("Your new artist name was not confirmed when the session ended.");
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(login.getNote(), "Your new artist name was not confirmed when the session ended.");
    EXPECT_EQ(login.getStatusText(), "Logged out. Ending the session at the account server...");
    EXPECT_TRUE(profile.getArtistNameEditor().isEnabled());
    EXPECT_EQ(profile.getStatusText(), "");

    content->onLogOutAnswered("Logged out. The account server has ended the session.");
    EXPECT_EQ(login.getStatusText(), "Logged out. The account server has ended the session.");
    EXPECT_EQ(login.getNote(), "Your new artist name was not confirmed when the session ended.");

    login.submit();
    content->onLoginResult("Invalid login name/password.", false);
    EXPECT_EQ(login.getStatusText(), "Invalid login name/password.");
    EXPECT_EQ(login.getNote(), "");

    content->onChangeEndedWithSession("Your new artist name was not confirmed when the session ended.");
    account.loggedIn = true;
    content->onLoginResult({}, true);
    account.loggedIn = false;
    content->onLoggedOut("Logged out. Ending the session at the account server...");
    EXPECT_EQ(login.getNote(), "");
}

// What the server made of a log-out speaks for that log-out only: until a
// request goes out from the login page it is the page's status; after, the
// status tells what came of that request, and the log-out's answer is a note
// above it, beside what came of a change the log-out cut short. The next
// request sent takes the note away.
TEST_F(MainContentTest, ALateLogOutAnswerIsANoteOnceARequestHasGoneOutSince) {
    const juce::String ending = "Logged out. Ending the session at the account server...";
    const juce::String ended = "Logged out. The account server has ended the session.";
    const juce::String changeCut = "Your new artist name was not confirmed when the session ended.";
    auto& login = content->getLoginPage();
    const struct {
        const char* what;
        std::function<void()> since;  // what the user did on the login page after the log-out
        const char* changeNote;       // what came of a change the log-out cut short, told meanwhile
        const char* status;
        juce::String note;
    } cases[] = {
        {"nothing", [] {}, nullptr, ended.toRawUTF8(), {}},
        {"a log-in waiting", [&] { login.submit(); }, nullptr, "Signing in", ended},
        {"a log-in refused",
         [&] {
             login.submit();
             content->onLoginResult("Invalid login name/password.", false);
         },
         nullptr, "Invalid login name/password.", ended},
        {"a log-in the busy account refused",
         [&] {
             login.submit();
             content->onLoginResult("Busy - another account request is still running, please try again", false);
         },
         changeCut.toRawUTF8(), "Busy - another account request is still running, please try again",
         changeCut + "\n" + ended},
        {"a sign-up not answered yet",
         [&] {
             login.toggleSignUpMode();
             login.submit();
             content->onSignUpPending("No answer yet from the account server: your account may still be created.");
         },
         nullptr, "No answer yet from the account server: your account may still be created.", ended},
        {"a request skipped and answered while away",
         [&] {
             login.submit();
             login.skip();
             ASSERT_TRUE(perform(ui::LoginPage::kNoLoginCommand));
             content->onLoginResult("Not logged in: the account server did not answer in time.", false);
         },
         nullptr, "Not logged in: the account server did not answer in time.", ended},
    };
    content->setSize(1400, 700);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        account.loggedIn = true;
        account.loginName = "player1";
        content->onLoginResult({}, true);
        account.loggedIn = false;
        content->onLoggedOut(ending);
        c.since();
        if (c.changeNote != nullptr)
            content->onChangeEndedWithSession(c.changeNote);
        content->onLogOutAnswered(ended);
        EXPECT_EQ(login.getStatusText(), c.status);
        EXPECT_EQ(login.getNote(), c.note);
        if (c.changeNote != nullptr) {
            EXPECT_TRUE(
                uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-log-out-note.png"));
        }

        // The next request sent is told alone.
        if (login.isSignUpMode())
            login.toggleSignUpMode();
        login.show();
        login.submit();
        EXPECT_EQ(login.getStatusText(), "Signing in");
        EXPECT_EQ(login.getNote(), "");
        content->onLoginResult("Invalid login name/password.", false);
    }
}

// Opened again before the answer to a request the user skipped, the login
// page still waits for it, saying what it said, its form closed (a request
// sent then would only be refused as busy); an offline notice does not take
// the place of that. The answer ends the wait.
TEST_F(MainContentTest, TheLoginPageOpenedAgainStillWaitsForTheRequestTheUserSkipped) {
    content->setSize(1400, 700);
    preferences.credentialsJson = R"({"accountIdentifier": "player1", "accountPassword": ""})";
    content->onSessionKeptOffline("Offline - tried again later");
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    auto& login = content->getLoginPage();
    ASSERT_TRUE(login.isVisible());
    login.toggleSignUpMode();
    login.submit();
    content->onSignUpPending("No answer yet from the account server: your account may still be created.");
    login.skip();
    ASSERT_TRUE(perform(ui::LoginPage::kNoLoginCommand));
    ASSERT_FALSE(login.isVisible());

    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.isWaitingForAnswer());
    EXPECT_EQ(login.getStatusText(), "No answer yet from the account server: your account may still be created.");
    for (auto* control : std::initializer_list<juce::Component*>{&login.getLogInButton(), &login.getModeButton(),
                                                                 &login.getEmailField(), &login.getPasswordField()})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(login.getSkipButton().isEnabled());
    EXPECT_TRUE(
        uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-login-still-waiting.png"));

    content->onLoginResult("Account already exists for this login name.", false);
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(login.isWaitingForAnswer());
    EXPECT_TRUE(login.getLogInButton().isEnabled());
    EXPECT_EQ(login.getStatusText(), "Account already exists for this login name.");
}

// A sign-up the server has not answered yet keeps the login page waiting,
// its form closed and its passwords kept, Skip at hand; the late answer ends
// the wait.
TEST_F(MainContentTest, ASignUpNotAnsweredYetKeepsTheLoginPageWaiting) {
    content->setSize(1400, 700);
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    auto& login = content->getLoginPage();
    login.toggleSignUpMode();
    login.getPasswordField().setText("Tone-pass-7731");
    login.submit();
    content->onSignUpPending("No answer yet");
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.isWaitingForAnswer());
    EXPECT_EQ(login.getStatusText(), "No answer yet");
    EXPECT_FALSE(login.getLogInButton().isEnabled());
    EXPECT_TRUE(login.getSkipButton().isEnabled());
    EXPECT_EQ(login.getPasswordField().getText(), "Tone-pass-7731");

    content->onLoginResult("Account already exists for this login name.", false);
    EXPECT_FALSE(login.isWaitingForAnswer());
    EXPECT_TRUE(login.getLogInButton().isEnabled());
    EXPECT_EQ(login.getPasswordField().getText(), "");
}

// Without a pedal nothing else enables the content the start disabled: the
// shade over it goes with content ready too.
TEST_F(MainContentTest, ContentReadyEnablesTheNavigation) {
    const auto shaded = [this] {
        return std::any_of(content->getChildren().begin(), content->getChildren().end(), [](juce::Component* child) {
            return dynamic_cast<ui::BusyShade*>(child) != nullptr && child->isVisible();
        });
    };
    content->setContentEnabled(false);
    EXPECT_TRUE(shaded());
    EXPECT_TRUE(content->isGettingReadyShown());
    EXPECT_FALSE(content->getNavigationBar().isEnabled());
    content->onContentReady();
    EXPECT_TRUE(content->isContentEnabled());
    EXPECT_FALSE(shaded());
    EXPECT_FALSE(content->isGettingReadyShown());
    EXPECT_TRUE(content->getNavigationBar().isEnabled());
    content->setSize(1023, 768);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content.png"));
}

// While the pedal's first answers are awaited the pages take nothing, under
// a shade that says what the window waits for; a dialog that shows then lies
// above the shade and takes its click.
TEST_F(MainContentTest, ADialogAboveTheShadeTakesClicksWhileThePagesWait) {
    content->onContentReady();
    content->setContentEnabled(false);
    content->setBusyText(
        "Waiting for the first answers of Palisade V1: the board and preset it plays, and its "
        "settings.\nWithout them after 60 seconds, the app stops waiting and tells you.");
    EXPECT_FALSE(content->isContentEnabled());
    EXPECT_FALSE(content->getNavigationBar().isEnabled());
    content->showNotice("What's new", "Notes of this version");
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*content->getDialogOf(commands::showNoticeDialog));
    ASSERT_TRUE(content->getDialogQueue().isShown(notice));
    EXPECT_TRUE(notice.getButton(0).isEnabled());
    const auto& children = content->getChildren();
    EXPECT_GT(children.indexOf(&content->getDialogOverlay()),
              children.indexOf(const_cast<ui::BusyShade*>(&content->getBusyShade())));
    content->setSize(1023, 768);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-waiting.png"));

    notice.getButton(0).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_FALSE(content->getDialogQueue().isShown(notice));
    content->setBusyText({});
    content->setContentEnabled(true);
    EXPECT_TRUE(content->getNavigationBar().isEnabled());
}

// A notice that comes while another is up waits for that one to close: a
// store's late answer after its "not confirmed" is told, not lost, and each
// notice shows its own title, text and address.
TEST_F(MainContentTest, ANoticeThatComesWhileAnotherIsUpIsShownOnceThatOneCloses) {
    content->onContentReady();
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*content->getDialogOf(commands::showNoticeDialog));
    content->showNotice("SonoCraft not confirmed", "The pedal has not confirmed the store yet.");
    content->showNotice("SonoCraft stored after all", "The pedal confirmed the store late.");
    content->showAddressNotOpened("https://help.invalid/editor");
    struct Shown {
        juce::String title, text, address;
    };
    const Shown expected[] = {
        {"SonoCraft not confirmed", "The pedal has not confirmed the store yet.", ""},
        {"SonoCraft stored after all", "The pedal confirmed the store late.", ""},
        {MainContentComponent::kAddressNotOpenedTitle, MainContentComponent::kAddressNotOpenedText,
         "https://help.invalid/editor"},
    };
    for (const auto& shown : expected) {
        SCOPED_TRACE(shown.title.toStdString());
        ASSERT_TRUE(content->getDialogQueue().isShown(notice));
        EXPECT_EQ(notice.getTitleText(), shown.title);
        EXPECT_EQ(notice.getMessageText(), shown.text);
        EXPECT_EQ(notice.getAddressField().isVisible(), shown.address.isNotEmpty());
        if (shown.address.isNotEmpty()) {
            EXPECT_EQ(notice.getAddressField().getText(), shown.address);
        }
        notice.acknowledge();
    }
    EXPECT_FALSE(content->getDialogQueue().isDialogVisible());
}

// While a store waits for the pedal's word the pages take no click, whatever
// the command handler's own waits say meanwhile, under the shade that names
// the store; a save or store a dialog asks for then is refused whole and told
// once. Once the store is over the pages follow the other waits again.
TEST_F(MainContentTest, AStoreWaitHoldsThePagesAndRefusesASaveOrStoreWhole) {
    content->onContentReady();
    content->setSize(1023, 768);
    const juce::String waiting = "Waiting for Palisade V1 to confirm the store of \"Mine\" in board 5B" +
                                 juce::String::charToString(0x2026) +
                                 "\nThe window takes clicks again once it answers, at the latest in 15 seconds.";
    content->setStoreWait(waiting);
    const auto& shade = content->getBusyShade();
    EXPECT_FALSE(content->isContentEnabled());
    EXPECT_TRUE(shade.isVisible());
    EXPECT_EQ(shade.getText(), waiting);
    // The command handler's resend enables the pages for a moment; another wait's text comes and goes.
    content->setContentEnabled(true);
    content->setBusyText("Sending \"Mine\" to Palisade V1.");
    EXPECT_FALSE(content->isContentEnabled());
    EXPECT_FALSE(content->getNavigationBar().isEnabled());
    EXPECT_EQ(shade.getText(), waiting);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-store-wait.png"));

    // A dialog's Overwrite (the save, then the store) and a detail page's store.
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*content->getDialogOf(commands::showNoticeDialog));
    for (const auto id : {commands::saveEditorChangesToExistingSonoCraft, commands::userPressedStoreToPedal,
                          commands::userPressedStoreToPedalInDetailView})
        ASSERT_TRUE(ui::invokeApplicationCommand(id));
    EXPECT_EQ(storesRequested, 0);
    ASSERT_TRUE(content->getDialogQueue().isShown(notice));
    EXPECT_EQ(notice.getTitleText(), MainContentComponent::kStoreWaitsTitle);
    EXPECT_EQ(notice.getMessageText(), MainContentComponent::kStoreWaitsText);
    notice.acknowledge();
    EXPECT_FALSE(content->getDialogQueue().isDialogVisible());

    content->setStoreWait({});
    EXPECT_TRUE(content->isContentEnabled());
    EXPECT_FALSE(shade.isVisible());
    content->setContentEnabled(false);
    EXPECT_EQ(shade.getText(), "Sending \"Mine\" to Palisade V1.");
    ASSERT_TRUE(ui::invokeApplicationCommand(commands::userPressedStoreToPedalInDetailView));
    EXPECT_EQ(storesRequested, 1);
}

// The pane in the library column over the browse state of a model that
// installed the shipped library, as the application builds it.
class LibraryPaneTest : public MainContentTest {
protected:
    LibraryPaneTest() {
        model::AppModel::Options options;
        options.dataFolder = profile.getDataFolder();
        options.messageThread = &clock;
        options.resources = &shippedLibrary;
        options.userAccount = &userAccount;
        options.contentLookup = &contentCache;
        appModel = std::make_unique<model::AppModel>(std::move(options));
        // What the content services do before they report the content ready.
        contentCache.setDatabase(&appModel->getStorage().getDBal());
        contentCache.reloadAll();
        source = std::make_unique<librarian::AppModelBrowseSource>(*appModel);
        events.storage = &appModel->getStorage();
        librarian::LibraryBrowseState::Services browsing;
        browsing.storage = &appModel->getStorage();
        browsing.model = source.get();
        browsing.paneLayout = &paneLayout;
        browsing.events = &events;
        browseState = std::make_unique<librarian::LibraryBrowseState>(std::move(browsing));
    }

    void TearDown() override {
        MainContentTest::TearDown();  // the pane goes before the state it shows
        browseState.reset();
    }

    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
    cloud::ShippedLibraryResources shippedLibrary;
    storage::FakeUserAccount userAccount;
    cloud::ContentCache contentCache;
    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<librarian::AppModelBrowseSource> source;
    librarian_support::RecordingBrowseEvents events;
    std::unique_ptr<librarian::LibraryBrowseState> browseState;
};

TEST_F(LibraryPaneTest, TheShippedLibrarysProductsFillTheLibraryColumnOnceContentIsReady) {
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    auto* pane = content->getLibraryPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getBounds(), content->getLibrarian().getLocalBounds());
    EXPECT_FALSE(content->getNavigationBar().isVisible());  // the pane has its own
    EXPECT_EQ(pane->getResultList().getNumRows(), 0);

    browseState->updateConnectedOnlyLists();  // as the core does on content ready
    content->onContentReady();
    EXPECT_EQ(pane->getTopLabel().getText(), "Templates");

    // The tab commands reach the pane: the library lists the shipped products.
    ASSERT_TRUE(perform(commands::libraryButtonPressed));
    EXPECT_EQ(pane->getCurrentTab(), librarian::Librarian::libraryTab);
    const int products = pane->getResultList().getNumRows();
    EXPECT_GE(products, 30);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-library.png"));

    // A product opens its own level; back returns to the same list.
    pane->rowClicked(0);
    EXPECT_GT(pane->getResultList().getNumRows(), 0);
    EXPECT_TRUE(pane->getBackButton().isVisible());
    pane->navigateBack();
    EXPECT_EQ(pane->getResultList().getNumRows(), products);

    ASSERT_TRUE(perform(commands::favoritesButtonPressed));
    EXPECT_EQ(pane->getCurrentTab(), librarian::Librarian::favoritesTab);
    // The pane's bar shows the tab a command chose.
    EXPECT_EQ(pane->getNavigationBar().getSelectedButton(), librarian::Librarian::favoritesTab);
    EXPECT_EQ(pane->getVisibleGuide(), "favorites");
    ASSERT_TRUE(perform(commands::boardsButtonPressed));
    EXPECT_EQ(pane->getNavigationBar().getSelectedButton(), librarian::Librarian::boardsTab);
}

// Tab goes through the window as it is read: the column's top bar, the tabs
// that choose its list, the way back, the list as one stop, then the
// editor's tabs, the shown tab's controls row by row and the save button.
TEST_F(LibraryPaneTest, TabGoesThroughTheWindowInReadingOrder) {
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    browseState->updateConnectedOnlyLists();
    content->onContentReady();
    ASSERT_TRUE(perform(commands::libraryButtonPressed));
    auto* pane = content->getLibraryPane();
    pane->rowClicked(0);  // a product: the way back shows
    ASSERT_TRUE(pane->getBackButton().isVisible());
    ASSERT_NO_FATAL_FAILURE(openThePedalboardsEditor({1023, 768}));
    auto* page = content->getEditor().getContent();
    ASSERT_NE(page, nullptr);

    const auto stops = content->createKeyboardFocusTraverser()->getAllComponents(content.get());
    std::vector<const juce::Component*> expected;
    const auto& column = *pane;
    for (auto* part : column.getChildren())
        if (part->getTitle() == "My Profile")
            expected.push_back(part);
    for (auto* part : column.getChildren())
        if (part->getTitle() == "Settings")
            expected.push_back(part);
    for (int tab = 0; tab < pane->getNavigationBar().getNumButtons(); ++tab)
        expected.push_back(pane->getNavigationBar().getButton(tab));
    expected.push_back(&pane->getBackButton());
    expected.push_back(pane->getResultList().getListBox());
    auto& tabs = page->getTabs();
    ASSERT_GT(tabs.getNumTabs(), 0);
    for (int tab = 0; tab < tabs.getNumTabs(); ++tab)
        expected.push_back(tabs.getTabbedButtonBar().getTabButton(tab));
    const auto* view = dynamic_cast<ui::editor::ParameterView*>(tabs.getCurrentContentComponent());
    ASSERT_NE(view, nullptr);
    std::vector<const juce::Component*> controls(view->getControls().begin(), view->getControls().end());
    ASSERT_GT(controls.size(), 1u);
    std::stable_sort(controls.begin(), controls.end(), [](const auto* a, const auto* b) {
        return std::make_pair(a->getY(), a->getX()) < std::make_pair(b->getY(), b->getX());
    });
    expected.insert(expected.end(), controls.begin(), controls.end());
    expected.push_back(&page->getSaveButton());

    // Parts inside a control (a drop-down's box) follow their control.
    std::vector<const juce::Component*> walked;
    for (const auto* stop : stops) {
        const bool insideAControl = std::any_of(controls.begin(), controls.end(), [stop](const auto* control) {
            return control != stop && control->isParentOf(stop);
        });
        if (!insideAControl)
            walked.push_back(stop);
    }
    const auto name = [](const juce::Component* part) {
        if (const auto* button = dynamic_cast<const juce::Button*>(part))
            return (button->getButtonText() + " " + button->getTitle()).trim();
        return juce::String(typeid(*part).name()) + " at " + part->getBounds().toString();
    };
    juce::StringArray walkedNames, expectedNames;
    for (const auto* part : walked)
        walkedNames.add(name(part));
    for (const auto* part : expected)
        expectedNames.add(name(part));
    EXPECT_EQ(walked, expected) << "walked:\n"
                                << walkedNames.joinIntoString("\n") << "\nexpected:\n"
                                << expectedNames.joinIntoString("\n");
}

// The library pane comes after the overlay; a dialog still dims it and keeps its clicks.
TEST_F(LibraryPaneTest, ADialogCoversTheLibraryColumnToo) {
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    content->setVisible(true);
    ASSERT_TRUE(perform(commands::showUserSonocraftDeleteDialog));
    EXPECT_EQ(content->getComponentAt(100, 300), &content->getDialogOverlay());
    EXPECT_EQ(content->getComponentAt(700, 60), &content->getDialogOverlay());
}

TEST_F(LibraryPaneTest, APresetOfTheShippedLibraryFillsTheDetailPage) {
    appModel->getSettings().setString(settings::AppSettings::kVideoPageAddress, "http://127.0.0.1:9/watch?v=");
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    browseState->updateConnectedOnlyLists();
    content->onContentReady();
    auto* pane = content->getLibraryPane();
    ASSERT_TRUE(perform(commands::libraryButtonPressed));
    // Down the first entries until a preset's detail shows.
    for (int level = 0; level < 4 && !content->isDetailViewShown(); ++level)
        pane->rowClicked(0);
    ASSERT_TRUE(content->isDetailViewShown());
    auto& page = content->getDetailPage()->getSonocraftView();
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(page.getTitle().isNotEmpty());
    EXPECT_EQ(page.getSonocraftId(), appModel->getStorage().getCurrentSonocraftId());
    EXPECT_EQ(content->getDetailPage()->getBounds(),
              content->getHolder(PaneLayout::RightPage::detail).getLocalBounds());
    EXPECT_EQ(page.getBounds(), content->getDetailPage()->getLocalBounds());
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-detail.png"));

    // Not connected: the store button is off; the store command reaches the application.
    EXPECT_FALSE(page.getStoreButton().isEnabled());
    ASSERT_TRUE(perform(commands::userPressedStoreToPedalInDetailView));
    EXPECT_EQ(storesRequested, 1);

    // Video links go to the watch page of the settings.
    auto* item = new juce::DynamicObject();
    item->setProperty("YouTube id", "v1");
    content->getDetailPage()->showSonocraftDetail(juce::var(item));
    EXPECT_TRUE(page.getVideoLinkButton().isVisible());
    EXPECT_EQ(page.getVideoLinkButton().getURL().toString(true), "http://127.0.0.1:9/watch?v=v1");
    // A click hands the address to the application's opener, which tells when no browser takes it.
    page.getVideoLinkButton().triggerClick();
    for (int turn = 0; turn < 500 && dialogServices.openedUrls.empty(); ++turn)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(dialogServices.openedUrls, std::vector<juce::String>{"http://127.0.0.1:9/watch?v=v1"});

    // The pedal selects another preset of the list: the page shows it.
    const juce::String other = pane->getResultList().getRow(1)["Sonocraft id"].toString();
    ASSERT_TRUE(other.isNotEmpty());
    ASSERT_NE(other, page.getSonocraftId());
    appModel->getStorage().setCurrentSonocraft(other);
    content->showDetailOrEmpty(true);
    EXPECT_EQ(page.getSonocraftId(), other);

    appModel->setNoticeText("No SonoCraft is selected on the pedal");
    content->showDetailOrEmpty(false);
    EXPECT_TRUE(content->isEmptyViewShown());
    EXPECT_EQ(content->getEmptyPage()->getMessageLabel().getText(), "No SonoCraft is selected on the pedal");
}

// The profile button beside the settings gear leads to the account, and the
// line under it tells who is signed in, or that a kept session is offline.
TEST_F(LibraryPaneTest, TheProfileButtonLeadsToTheAccountAndTheLineUnderItShowsItsState) {
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    auto* pane = content->getLibraryPane();
    EXPECT_TRUE(pane->getProfileButton().isVisible());
    EXPECT_EQ(pane->getAccountLabel().getText(), "");

    pane->getProfileButton().triggerClick();
    for (int round = 0; round < 100 && !content->getLoginPage().isVisible(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_TRUE(content->getLoginPage().isVisible());

    // A log-in the user skipped while it waited: its refusal stays on the
    // page for the next visit instead of bringing the page back.
    content->getLoginPage().submit();
    content->getLoginPage().skip();
    for (int round = 0; round < 100 && content->getLoginPage().isVisible(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    ASSERT_FALSE(content->getLoginPage().isVisible());
    content->onLoginResult("Invalid username/password.", false);
    EXPECT_FALSE(content->getLoginPage().isVisible());
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Invalid username/password.");

    account.loggedIn = true;
    account.loginName = "player1";
    content->onLoginResult({}, true);
    EXPECT_EQ(pane->getAccountLabel().getText(), "Signed in as player1");
    EXPECT_TRUE(content->getEditor().isEnabled() || !content->isEditorShown());
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*pane, juce::Colours::black), "library-signed-in.png"));

    // A kept session the backend could not check: signed in, offline.
    account.loggedIn = false;
    preferences.credentialsJson = R"({"accountIdentifier": "player1", "accountPassword": ""})";
    content->onSessionKeptOffline("Offline - tried again later");
    EXPECT_EQ(pane->getAccountLabel().getText(), "player1 - offline");
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*pane, juce::Colours::black), "library-offline.png"));
    ASSERT_TRUE(perform(commands::myProfileButtonPressed));
    EXPECT_TRUE(content->getLoginPage().isVisible());
    EXPECT_EQ(content->getLoginPage().getStatusText(), "Offline - tried again later");
    EXPECT_TRUE(
        uitest::writeArtifact(uitest::render(*content, juce::Colours::black), "main-content-offline-login.png"));

    content->onLoggedOut("User successfully logged out");
    EXPECT_EQ(pane->getAccountLabel().getText(), "");
}

// Every button that is only a picture, in the library column with its rows,
// on a preset's detail page and on the settings and profile pages, tells in
// a tooltip what it does; the tooltip window sits in the content component,
// above every page.
TEST_F(LibraryPaneTest, EveryPictureButtonTellsWhatItDoesInATooltip) {
    content->attachLibrary(*browseState, *appModel);
    content->setSize(1023, 768);
    EXPECT_EQ(&content->getTooltips().getArea(), content.get());

    browseState->updateConnectedOnlyLists();
    content->onContentReady();
    ASSERT_TRUE(perform(commands::libraryButtonPressed));
    for (int level = 0; level < 4 && !content->isDetailViewShown(); ++level)
        content->getLibraryPane()->rowClicked(0);
    ASSERT_TRUE(content->isDetailViewShown());
    uitest::PictureButtons library;
    library.collect(content->getLibrarian());
    EXPECT_GE(library.count, 3) << "settings, profile and back";
    EXPECT_TRUE(library.withoutTooltip.isEmpty()) << library.withoutTooltip.joinIntoString("\n");
    uitest::PictureButtons detail;
    detail.collect(*content->getDetailPage());
    EXPECT_GE(detail.count, 2) << "edit and favourite";
    EXPECT_TRUE(detail.withoutTooltip.isEmpty()) << detail.withoutTooltip.joinIntoString("\n");

    perform(commands::settingsButtonPressed);
    uitest::PictureButtons settings;
    settings.collect(content->getSettingsPage());
    EXPECT_TRUE(settings.withoutTooltip.isEmpty()) << settings.withoutTooltip.joinIntoString("\n");
    perform(commands::settingsDone);

    account.loggedIn = true;
    perform(commands::myProfileButtonPressed);
    ASSERT_TRUE(content->getProfilePage().isVisible());
    uitest::PictureButtons profile;
    profile.collect(content->getProfilePage());
    EXPECT_TRUE(profile.withoutTooltip.isEmpty()) << profile.withoutTooltip.joinIntoString("\n");
}

TEST_F(LibraryPaneTest, DeletionRemovesTheIdTheFadedRowKept) {
    content->attachLibrary(*browseState, *appModel);
    auto* pane = content->getLibraryPane();
    pane->deleteUserSonocraftAsync("kept-id");
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(deleted, juce::StringArray({"kept-id"}));
    EXPECT_EQ(pane->getSonocraftIdToDelete(), "kept-id");

    // Confirming makes the open row fade; with no row open nothing is deleted.
    ASSERT_TRUE(perform(commands::deletionOfUserSonocraftRowShouldAnimate));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(deleted.size(), 1);
}

}  // namespace

namespace dialogs {

// The content component over the real model: what it shows follows the
// connected pedal's state.
class ConnectedContentTest : public LibraryPaneTest {
protected:
    ConnectedContentTest() {
        content.reset();
        ui::deleteApplicationCommandManager();
        auto services = contentServices();
        services.model = appModel.get();
        content = std::make_unique<MainContentComponent>(std::move(services));
        content->setSize(1400, 800);
        appModel->setConnectedProduct(true, kPedalboard);
        appModel->getProductStates().connectProduct(kPedalboard);
    }
    bool showsSlotPopup() {
        return content->getDialogOverlay().isVisible() &&
               content->getDialogOverlay().getContent() == content->getDialogOf(commands::showSelectSonocraftSlotPopup);
    }
    static constexpr int kPedalboard = 52;
};

// The path of a picture dropped on the preset page reaches the model, which
// keeps only a picture it can use.
TEST_F(ConnectedContentTest, ADroppedProfilePictureReachesTheModelThatChecksIt) {
    content->attachLibrary(*browseState, *appModel);
    auto& dropArea = content->getDetailPage()->getSonocraftView().getProfileImageDropTarget();
    const juce::TemporaryFile drops;
    ASSERT_TRUE(drops.getFile().createDirectory());
    const auto small = uitest::writePicture(drops.getFile(), "small", juce::Colours::red, 120, 120);
    const auto text = drops.getFile().getChildFile("notes.png");
    ASSERT_TRUE(text.replaceWithText("not a picture"));
    const auto good = uitest::writePicture(drops.getFile(), "portrait", juce::Colours::blue, 420, 420);
    const struct {
        juce::String path;
        bool kept;
    } cases[] = {{small, false}, {text.getFullPathName(), false}, {good, true}};
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.path);
        dropArea.filesDropped({drop.path}, 10, 10);
        EXPECT_EQ(appModel->getUserProfileImagePath().isNotEmpty(), drop.kept);
    }
    drops.getFile().deleteRecursively();
}

TEST_F(ConnectedContentTest, TheSlotPopupShowsWhileThePedalIsOnNoneOfTheSlotsNumbers) {
    auto* state = appModel->getCurrentProductState();
    ASSERT_NE(state, nullptr);
    state->presetNumbers = {10, 11, 12};
    content->updateSlotPopup(99);
    EXPECT_TRUE(showsSlotPopup());
    content->updateSlotPopup(11);
    EXPECT_FALSE(showsSlotPopup());

    state->presetNumbers = {10};  // one number: nothing to choose
    content->updateSlotPopup(99);
    EXPECT_FALSE(showsSlotPopup());
}

// The slot prompt goes once the pedal reports a slot, or at its Close button
// (Escape and Return too), and shows in the same place every time.
TEST_F(ConnectedContentTest, TheSlotPopupGoesOnASlotReportOrItsCloseButtonAndKeepsItsPlace) {
    auto* state = appModel->getCurrentProductState();
    ASSERT_NE(state, nullptr);
    state->presetNumbers = {10, 11, 12};
    auto& prompt = dynamic_cast<ui::ActionDialog&>(*content->getDialogOf(commands::showSelectSonocraftSlotPopup));
    const auto place = [&] { return content->getLocalArea(&prompt, prompt.getLocalBounds()); };
    content->updateSlotPopup(99);
    ASSERT_TRUE(showsSlotPopup());
    const auto first = place();
    EXPECT_EQ(first.getCentre(), content->getLocalBounds().getCentre());

    const std::function<void()> ways[] = {
        [&] { content->onSlotReported(); },
        [&] { prompt.getCloseButton().triggerClick(); },
        [&] { prompt.dismiss(); },
        [&] { prompt.confirm(); },
    };
    for (const auto& away : ways) {
        content->updateSlotPopup(99);
        ASSERT_TRUE(showsSlotPopup());
        EXPECT_EQ(place(), first);
        away();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        EXPECT_FALSE(showsSlotPopup());
    }
}

// The Boards tab asks the model whether the pedal's firmware is too old for
// its boards: the version the pedal reported against its product's minimum.
// The guide names the pedal by its catalogue name.
TEST_F(ConnectedContentTest, TheBoardsTabShowsTheFirmwareGuideWhileThePedalsFirmwareIsTooOld) {
    connected = true;
    content->attachLibrary(*browseState, *appModel);
    content->onContentReady();
    auto* pane = content->getLibraryPane();
    ASSERT_NE(pane, nullptr);
    const auto packed = [](uint32_t major, uint32_t minor, uint32_t patch) {
        return major << 24 | minor << 16 | patch;
    };
    const struct {
        uint32_t versionWord;
        bool guide;
    } cases[] = {{packed(1, 2, 0), true}, {packed(1, 3, 5), true}, {packed(1, 3, 6), false}, {packed(2, 0, 0), false}};
    for (const auto& version : cases) {
        SCOPED_TRACE(model::FirmwareVersion::formatPackedWord(version.versionWord));
        appModel->setDeviceVersionWord(version.versionWord);
        ASSERT_TRUE(perform(commands::boardsButtonPressed));
        EXPECT_EQ(pane->getVisibleGuide(), version.guide ? "boards firmware" : "");
        if (version.guide) {
            EXPECT_EQ(pane->getBoardsFirmwareGuide().getText(),
                      "Your Palisade needs a firmware update in order to use this feature.");
        }
        ASSERT_TRUE(perform(commands::libraryButtonPressed));
    }
}

TEST_F(ConnectedContentTest, AnAssignedSonocraftOfTheEditedSlotShowsTheDetail) {
    content->showEditor();
    const int board = appModel->getCurrentBoardIndex() + 1;
    const int slot = appModel->getCurrentSlotIndex();
    content->onAssignedSonocraftChanged(board + 1, slot, "another board");
    EXPECT_FALSE(content->getHolder(Page::detail).isVisible());
    content->onAssignedSonocraftChanged(board, slot, "this slot");
    EXPECT_TRUE(content->getHolder(Page::detail).isVisible());
}

class DialogQueueScriptTest : public MainContentTest {
protected:
    void press(juce::CommandID id) { ui::invokeApplicationCommand(id); }
    bool shows(juce::CommandID showCommand) {
        return content->getDialogOverlay().isVisible() &&
               content->getDialogOverlay().getContent() == content->getDialogOf(showCommand);
    }
    juce::Array<int> queue() { return content->getDialogQueue().getQueue(); }
};

TEST_F(DialogQueueScriptTest, QueuedDialogsFollowOneAnotherOnceEach) {
    press(commands::showUserSonocraftRenameDialog);
    press(commands::showUserSonocraftDeleteDialog);
    press(commands::showUserSonocraftCopyDialog);
    press(commands::showUserSonocraftDeleteDialog);
    EXPECT_TRUE(shows(commands::showUserSonocraftRenameDialog));
    EXPECT_EQ(queue(),
              juce::Array<int>({commands::showUserSonocraftDeleteDialog, commands::showUserSonocraftCopyDialog}));
    press(commands::dialogShouldGoInvisible);
    EXPECT_TRUE(shows(commands::showUserSonocraftDeleteDialog));
    press(commands::showUserSonocraftDeleteDialog);  // already up: nothing
    EXPECT_EQ(queue(), juce::Array<int>({commands::showUserSonocraftCopyDialog}));
    press(commands::dialogShouldGoInvisible);
    EXPECT_TRUE(shows(commands::showUserSonocraftCopyDialog));
    press(commands::dialogShouldGoInvisible);
    EXPECT_FALSE(content->getDialogOverlay().isVisible());
    EXPECT_TRUE(queue().isEmpty());
}

// The notes of a new version are due until they reach the screen: waiting
// behind another dialog they stay due, shown they are not due again.
TEST_F(DialogQueueScriptTest, TheNotesOfANewVersionAreNoLongerDueOnceShown) {
    press(commands::showUserSonocraftDeleteDialog);
    content->showWhatsNew("Welcome");
    EXPECT_EQ(queue(), juce::Array<int>({commands::applicationHasBeenUpdated}));
    EXPECT_TRUE(dialogServices.showWhatsNew.empty());
    press(commands::dialogShouldGoInvisible);
    EXPECT_TRUE(shows(commands::applicationHasBeenUpdated));
    EXPECT_EQ(dialogServices.showWhatsNew, (std::vector<bool>{false}));
}

TEST_F(DialogQueueScriptTest, PromptsAndTheirHideCommands) {
    press(commands::showSelectSonocraftSlotPopup);
    press(commands::showPlayEditModePopup);  // the same dialog is up
    EXPECT_TRUE(queue().isEmpty());
    press(commands::hidePlayEditModePopup);
    EXPECT_FALSE(content->getDialogOverlay().isVisible());

    press(commands::showCalibrateExpressionPedalDialog);
    press(commands::showSelectSonocraftSlotPopup);
    EXPECT_EQ(queue(), juce::Array<int>({commands::showSelectSonocraftSlotPopup}));
    press(commands::hideSelectSonocraftSlotPopup);
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_TRUE(shows(commands::showCalibrateExpressionPedalDialog));
}

TEST_F(DialogQueueScriptTest, SyncErrorReplacesAllAndDeveloperDialogsAreDroppedWhileOneIsUp) {
    press(commands::showTemplateSaveDialog);
    press(commands::showUserSonocraftDeleteDialog);
    press(commands::showUserSonocraftCopyDialog);
    press(commands::showZaziredAriveSCSaveSchemeSelectorDialog);
    EXPECT_EQ(queue().size(), 2);
    content->showSyncError();
    EXPECT_TRUE(shows(commands::showSyncErrorPopup));
    EXPECT_TRUE(queue().isEmpty());
    press(commands::dialogShouldGoInvisible);
    EXPECT_FALSE(content->getDialogOverlay().isVisible());
}

TEST_F(DialogQueueScriptTest, ContentDownloadOutcomesAndTheOfflineNotice) {
    // Finished while still queued: its show is dropped and the result follows.
    press(commands::showUserSonocraftRenameDialog);
    content->showDownloadContentDialog();
    EXPECT_EQ(queue(), juce::Array<int>({commands::showDownloadSonocraftsDialog}));
    content->onContentProcessFinished(app::MainContentIf::ContentDialog::download, true, "All up to date");
    EXPECT_EQ(queue(), juce::Array<int>({commands::showProcessResultDialog}));
    press(commands::dialogShouldGoInvisible);
    EXPECT_TRUE(shows(commands::showProcessResultDialog));
    press(commands::dialogShouldGoInvisible);

    // Offline while the download is up and the rename waits: the offline notice
    // ends up alone on the overlay.
    content->showDownloadContentDialog();
    press(commands::showUserSonocraftRenameDialog);
    content->showAppIsOffline();
    EXPECT_EQ(dialogServices.publicDownloads, 1);  // only the download that was shown started
    EXPECT_NE(dynamic_cast<ui::AppIsOfflineDialog*>(content->getDialogOverlay().getContent()), nullptr);
    EXPECT_TRUE(content->getDialogOverlay().isVisible());
    EXPECT_FALSE(shows(commands::showDownloadSonocraftsDialog));
    EXPECT_FALSE(shows(commands::showUserSonocraftRenameDialog));
    press(commands::dialogShouldGoInvisible);
    EXPECT_FALSE(content->getDialogOverlay().isVisible());
}

TEST_F(DialogQueueScriptTest, NoEditorWhileADialogIsUp) {
    connected = true;
    content->setSize(1400, 700);
    press(commands::showTemplateSaveDialog);
    content->showEditor();
    EXPECT_FALSE(content->isEditorShown());
    press(commands::dialogShouldGoInvisible);
    content->showEditor();
    EXPECT_TRUE(content->isEditorShown());
}

// Each kind of dialog goes on Escape as its cancelling button makes it go;
// Return presses its default button: the action it offers, the safe choice
// where the action destroys, the only button of a notice. The overlay takes
// both keys, so the page behind never gets them.
TEST_F(DialogQueueScriptTest, EscapeCancelsEveryKindOfDialogAndReturnPressesItsDefaultButton) {
    struct Case {
        juce::CommandID show;
        const char* defaultButton;  // empty: a prompt without buttons
        bool returnCloses;
    };
    const Case cases[] = {
        {commands::showUserSonocraftStoreDialog, "Overwrite", true},
        // An empty name is refused where the dialog can say so.
        {commands::showUserSonocraftRenameDialog, "Done", false},
        {commands::showUserSonocraftDeleteDialog, "Cancel", true},
        {commands::showUserSonocraftCopyDialog, "Done", false},
        {commands::showTemplateSaveDialog, "Done", false},
        {commands::showCalibrateExpressionPedalDialog, "Calibrate", false},
        {commands::boardRenameDialog, "Done", false},
        // The prompt's own Close button takes Return.
        {commands::showSelectSonocraftSlotPopup, "", true},
        {commands::showSyncErrorPopup, "", false},
        {commands::showProductNeedsUpdatePopup, "OK", true},
        {commands::applicationHasBeenUpdated, "Thanks, got it", true},
        {commands::showProcessResultDialog, "OK", true},
        {commands::showDownloadBetaContentDialog, "Download Sonocrafts", false},
        {commands::showCleanDBContentDialog, "Cancel", true},
        {commands::showZaziredAriveSCSaveSchemeSelectorDialog, "Normal sonocraft", true},
        {commands::showZaziredAriveXmlSonocraftSaveDialog, "Fix sonocraft", true},
        {commands::showZaziredAriveNewXmlSonocraftSaveDialog, "Export", false},
        {commands::showZaziredAriveXmlSonocraftSaveResultDialog, "OK", true},
        // A running download's one button cancels it.
        {commands::showDownloadSonocraftsDialog, "Cancel", true},
    };
    auto& overlay = content->getDialogOverlay();
    for (const auto& c : cases) {
        press(c.show);
        ASSERT_TRUE(shows(c.show)) << std::hex << c.show;
        auto* buttons = dynamic_cast<ui::ButtonDialog*>(content->getDialogOf(c.show));
        const int index = buttons != nullptr ? buttons->getDefaultButtonIndex() : -1;
        EXPECT_EQ(index >= 0 ? buttons->getButton(index).getButtonText() : juce::String(), c.defaultButton)
            << std::hex << c.show;
        for (int i = 0; buttons != nullptr && i < buttons->getNumButtons(); ++i)
            EXPECT_EQ(buttons->getButton(i).isDefault(), i == index) << std::hex << c.show;
        for (const bool escape : {true, false}) {
            press(c.show);
            const juce::KeyPress key(escape ? juce::KeyPress::escapeKey : juce::KeyPress::returnKey);
            EXPECT_TRUE(overlay.keyPressed(key));
            // The next dialog of a chain may take its place.
            EXPECT_EQ(shows(c.show), !(escape || c.returnCloses))
                << std::hex << c.show << (escape ? " escape" : " return");
            while (overlay.isVisible())
                press(commands::dialogShouldGoInvisible);
        }
    }
    content->showAppIsOffline();
    EXPECT_TRUE(overlay.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_FALSE(overlay.isVisible());
    // Any other key is kept from the page too.
    press(commands::showUserSonocraftDeleteDialog);
    EXPECT_TRUE(overlay.keyPressed(juce::KeyPress('x')));
    EXPECT_TRUE(shows(commands::showUserSonocraftDeleteDialog));
}

// Escape answers a question as the button the user reads as its way out:
// Cancel where it shows one, the only button of a notice; the question about
// edits the pedal has left has none, and Escape leaves it up with the edits
// kept, as only a Discard drops them. Every question with buttons is in the
// table.
TEST_F(DialogQueueScriptTest, EscapeAnswersEveryQuestionAsItsVisibleWayOut) {
    const auto save = [](const juce::String&) { return model::SaveOutcome{true, "id", {}}; };
    const auto calibrated = [this] {
        press(commands::showCalibrateExpressionPedalDialog);
        auto& dialog =
            dynamic_cast<ui::ButtonDialog&>(*content->getDialogOf(commands::showCalibrateExpressionPedalDialog));
        dialog.getButton(1).onClick();  // heel down
        dialog.getButton(1).onClick();  // toe down: done
    };
    const auto pressing = [this](juce::CommandID id) { return [this, id] { press(id); }; };
    const struct {
        const char* question;
        std::function<void()> ask;
        const char* wayOut;
    } cases[] = {
        {"save", pressing(commands::showUserSonocraftStoreDialog), "Cancel"},
        {"rename", pressing(commands::showUserSonocraftRenameDialog), "Cancel"},
        {"delete", pressing(commands::showUserSonocraftDeleteDialog), "Cancel"},
        {"copy", pressing(commands::showUserSonocraftCopyDialog), "Cancel"},
        {"save as", pressing(commands::showTemplateSaveDialog), "Cancel"},
        {"calibrate", pressing(commands::showCalibrateExpressionPedalDialog), "Cancel"},
        {"calibrated", calibrated, "Done"},
        {"board rename", pressing(commands::boardRenameDialog), "Cancel"},
        {"firmware update", pressing(commands::showProductNeedsUpdatePopup), "OK"},
        {"new version", pressing(commands::applicationHasBeenUpdated), "Thanks, got it"},
        {"download result", pressing(commands::showProcessResultDialog), "OK"},
        {"beta download", pressing(commands::showDownloadBetaContentDialog), "Cancel"},
        {"clean database", pressing(commands::showCleanDBContentDialog), "Cancel"},
        {"save scheme", pressing(commands::showZaziredAriveSCSaveSchemeSelectorDialog), "Cancel"},
        {"xml export", pressing(commands::showZaziredAriveXmlSonocraftSaveDialog), "Cancel"},
        {"xml fix", pressing(commands::showZaziredAriveFixXmlSonocraftSaveDialog), "Cancel"},
        {"xml new", pressing(commands::showZaziredAriveNewXmlSonocraftSaveDialog), "Cancel"},
        {"xml result", pressing(commands::showZaziredAriveXmlSonocraftSaveResultDialog), "OK"},
        {"download", pressing(commands::showDownloadSonocraftsDialog), "Cancel"},
        {"notice", [this] { content->showNotice("Not stored", "The library is full."); }, "OK"},
        {"offline", [this] { content->showAppIsOffline(); }, "OK"},
        {"unsaved edits", pressing(commands::showUnsavedChangesDialog), "Cancel"},
        {"edits the pedal left", [&] { content->offerToSaveLeftEdits("Mine", false, save, [] {}); }, ""},
        {"replace a stored preset", [this] { content->confirmReplacingSlotPreset("Replace it?", [](bool) {}); },
         "Cancel"},
    };
    auto& overlay = content->getDialogOverlay();
    std::set<juce::Component*> asked;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        c.ask();
        auto* dialog = dynamic_cast<ui::ButtonDialog*>(overlay.getContent());
        ASSERT_TRUE(overlay.isVisible() && dialog != nullptr);
        asked.insert(dialog);
        // Each button tells when it is pressed, then does what it does.
        juce::StringArray pressed;
        std::vector<std::function<void()>> actions;
        for (int i = 0; i < dialog->getNumButtons(); ++i) {
            auto& button = dialog->getButton(i);
            actions.push_back(button.onClick);
            button.onClick = [&pressed, &button, action = actions.back()] {
                pressed.add(button.getButtonText() + (button.isVisible() ? "" : " (hidden)"));
                if (action)
                    action();
            };
        }
        EXPECT_TRUE(overlay.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
        EXPECT_EQ(pressed.joinIntoString(", "), c.wayOut);
        for (int i = 0; i < dialog->getNumButtons(); ++i)
            dialog->getButton(i).onClick = actions[static_cast<size_t>(i)];
        while (overlay.isVisible())
            press(commands::dialogShouldGoInvisible);
    }
    for (const auto id : commands::kAllCommands) {
        if (auto* dialog = dynamic_cast<ui::ButtonDialog*>(content->getDialogOf(id))) {
            EXPECT_EQ(asked.count(dialog), 1u) << "a question the table leaves out: " << dialog->getTitleText();
        }
    }
}

TEST_F(DialogQueueScriptTest, AProductActivatedWhileTheBetaDialogIsUpIsAnnouncedInItsList) {
    dialogServices.betaProducts = {"Palisades"};
    press(commands::showDownloadBetaContentDialog);
    auto* dialog =
        dynamic_cast<ui::DownloadBetaContentDialog*>(content->getDialogOf(commands::showDownloadBetaContentDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getProductsBox().getTextWhenNothingSelected(), "Click to see activated products");
    dialogServices.betaProducts.add("Ghost Echo");
    content->onBetaProductActivated();
    EXPECT_EQ(dialog->getProductsBox().getTextWhenNothingSelected(), "A new product have been activated");
    EXPECT_EQ(dialog->getProductsBox().getNumItems(), 2);
    EXPECT_TRUE(dialog->getProductsBox().isEnabled());
}

}  // namespace dialogs

namespace {

// The real main content over a core that stores into a simulated pedalboard
// keeping its boards in a file, which plays board 1A, empty.
class PedalboardOverCoreTest : public MainContentOverCoreTest {
protected:
    static constexpr int kPedalboard = 258;  // ports named "Palisade V1"

    void SetUp() override {
        ASSERT_TRUE(pedalboard.plugInShapedAsItsProduct());
        createCore();
        openWindow();
        ASSERT_NO_FATAL_FAILURE(initialiseUntil([this] {
            return appModel->isConnected() && appModel->getCurrentBoardIndex() == 0 && window->isContentEnabled();
        }));
    }

    FilePedalboard pedalboard{ports, "Palisade V1", kPedalboard};
};

// A preset of the user's own, "Mine", is the one edited while the pedal
// plays board 3A, which is empty.
class StoreWaitOverCoreTest : public PedalboardOverCoreTest {
protected:
    // When the pedal answers a store late: after the time for its answer,
    // before the window stops waiting for it.
    static constexpr int kLateAnswerMs = 7000;
    static constexpr int kStepMs = 50;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PedalboardOverCoreTest::SetUp());
        ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", mine).saved);
        core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(2)->id);
        ASSERT_TRUE(runUntil([this] { return appModel->getCurrentBoardIndex() == 2; }));
        appModel->getStorage().setCurrentSonocraft(mine);
    }

    // The pages, not a dialog over them, take a click now.
    bool pagesTakeClicks() const { return window->isContentEnabled() && !window->getDialogQueue().isDialogVisible(); }

    // "Save SonoCraft", then "Overwrite" in its dialog.
    void saveAndOverwrite() {
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::showUserSonocraftStoreDialog));
        auto& dialog = dynamic_cast<ui::UserSonocraftSaveDialog&>(
            *window->getDialogOf(app::commands::showUserSonocraftStoreDialog));
        ASSERT_TRUE(window->getDialogQueue().isShown(dialog));
        dialog.overwrite();
    }

    // The preset's data as the library keeps it, as the pedal keeps it, and
    // as the edited slot holds it, in hex.
    juce::String libraryRow() const {
        const auto stored = appModel->getStorage().getSonocraftById(mine);
        return stored == nullptr
                   ? juce::String()
                   : juce::String::toHexString(stored->data.getData(), static_cast<int>(stored->data.getSize()), 0)
                         .toUpperCase();
    }
    juce::String pedalRow() const {
        return pedalboard.database().queryText(
            "SELECT hex(scData) FROM sonocraft WHERE pk_scId = '" + mine.toStdString() + "';", "");
    }
    juce::String shownRow() const {
        const auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
        if (slot == nullptr)
            return {};
        const auto data = model::makeSonocraftDataBlock(*slot, appModel->getDeviceVersionWord(), "Mine");
        return juce::String::toHexString(data.getData(), static_cast<int>(data.getSize()), 0).toUpperCase();
    }

    juce::String mine;
};

// An edit saved with Overwrite while the pedal is busy with its memory: it
// answers the store late. The command handler resends the store every second
// and a half; whenever the pages take a click meanwhile the user turns a knob
// and saves again, and closes the notice that the store is not confirmed.
// The pages take none until the pedal's answer, and the pedal ends up with
// the row the library keeps and the window shows.
TEST_F(StoreWaitOverCoreTest, ClicksWhileAStoreWaitsNeverSplitThePedalFromTheLibrary) {
    ASSERT_TRUE(pagesTakeClicks());
    turnKnob();
    pedalboard.setAnswersAfterVersion(false);
    saveAndOverwrite();
    const auto saved = libraryRow();
    ASSERT_TRUE(core->getSonocraftSender().isStoreAwaitingAnswer());
    EXPECT_EQ(shownRow(), saved);

    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*window->getDialogOf(app::commands::showNoticeDialog));
    int clicksTaken = 0;
    for (int waited = 0; waited < kLateAnswerMs; waited += kStepMs) {
        clock.advance(kStepMs);
        clock.runPending();
        if (window->getDialogQueue().isShown(notice))
            notice.acknowledge();
        if (pagesTakeClicks()) {
            ++clicksTaken;
            turnKnob();
            saveAndOverwrite();
        }
    }
    EXPECT_EQ(clicksTaken, 0);
    EXPECT_TRUE(window->getBusyShade().isVisible());
    EXPECT_TRUE(window->getBusyShade().getText().startsWith(
        "Still waiting for Palisade V1 to confirm the store of \"Mine\" in board 3A"))
        << window->getBusyShade().getText();

    pedalboard.setAnswersAfterVersion(true);
    ASSERT_TRUE(runUntil([this] { return !core->getSonocraftSender().isStoreAwaitingAnswer(); }, 100));
    EXPECT_EQ(libraryRow(), saved);
    EXPECT_EQ(pedalRow(), saved);
    EXPECT_EQ(shownRow(), saved);
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), mine);
    EXPECT_TRUE(window->isContentEnabled());
}

// A save a dialog above the shade asks for while the store waits (the
// question about unsaved edits before quitting, say) is refused whole and
// told once: the library keeps the row saved before, the edit stays unsaved,
// and once the pedal has answered, choosing another board asks about it.
TEST_F(StoreWaitOverCoreTest, ASaveAskedForWhileAStoreWaitsWritesNothingAndTheEditStaysUnsaved) {
    turnKnob();
    pedalboard.setAnswersAfterVersion(false);
    saveAndOverwrite();
    const auto saved = libraryRow();
    ASSERT_TRUE(core->getSonocraftSender().isStoreAwaitingAnswer());
    turnKnob();
    ASSERT_TRUE(editing->hasUnsavedEdits());
    for (const auto id : {app::commands::saveEditorChangesToExistingSonoCraft, app::commands::userPressedStoreToPedal})
        ASSERT_TRUE(ui::invokeApplicationCommand(id));
    EXPECT_EQ(libraryRow(), saved);
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*window->getDialogOf(app::commands::showNoticeDialog));
    ASSERT_TRUE(window->getDialogQueue().isShown(notice));
    EXPECT_EQ(notice.getTitleText(), app::MainContentComponent::kStoreWaitsTitle);
    notice.acknowledge();
    EXPECT_FALSE(window->getDialogQueue().isDialogVisible());

    pedalboard.setAnswersAfterVersion(true);
    ASSERT_TRUE(runUntil([this] { return !core->getSonocraftSender().isStoreAwaitingAnswer(); }, 100));
    EXPECT_EQ(libraryRow(), saved);
    EXPECT_EQ(pedalRow(), saved);
    EXPECT_NE(shownRow(), saved);
    EXPECT_TRUE(editing->hasUnsavedEdits());

    events->selectedBoardChanged(appModel->getBoard(0)->id);
    const auto* question = window->getDialogOf(app::commands::showUnsavedChangesDialog);
    EXPECT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(*question); }));
    EXPECT_EQ(appModel->getCurrentBoardIndex(), 2);
}

// Another board chosen on a pedal that answers nothing: while its word is
// due, the shade over the held window says which board it waits for; once
// the word is overdue, the notice says so and, though the command handler
// goes on asking the silent pedal, the pages take clicks again with no shade
// left over them.
TEST_F(PedalboardOverCoreTest, ABoardThePedalLeavesUnansweredIsWaitedForInWordsAndThenLetGo) {
    pedalboard.setAnswersAfterVersion(false);
    core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(1)->id);
    ASSERT_TRUE(runUntil([this] { return !window->isContentEnabled(); }));
    EXPECT_TRUE(window->getBusyShade().isVisible());
    EXPECT_EQ(window->getBusyShade().getText(), app::BoardMove::waitText("Palisade V1", "board 2A"));

    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*window->getDialogOf(app::commands::showNoticeDialog));
    ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(notice); }, 50));
    EXPECT_EQ(notice.getTitleText(), app::BoardMove::kNotConfirmedTitle);
    notice.acknowledge();
    // Several of the handler's rounds of asking again.
    for (int waited = 0; waited < 4 * framework::commandProtocol::CommandProtocolHandler::kResendWaitMs; waited += 50) {
        clock.advance(50);
        clock.runPending();
        ASSERT_TRUE(window->isContentEnabled()) << "after " << waited << " ms";
        ASSERT_FALSE(window->getBusyShade().isVisible()) << "after " << waited << " ms";
    }
    EXPECT_EQ(appModel->getCurrentBoardIndex(), 0);
}

// The pedal answers a store late, or is unplugged instead, while the notice
// that the store is not confirmed is up, has been closed, or still waits
// behind another notice: what became of the store is told in that notice's
// place (at once where it is up, when its turn comes where it waits), so no
// notice says the store is unconfirmed once it is over, and the window takes
// clicks again at once.
TEST_F(StoreWaitOverCoreTest, WhatBecameOfALateStoreIsToldInPlaceOfItsNoticeThatItWasNotConfirmed) {
    auto& notice = dynamic_cast<ui::OKMessageDialog&>(*window->getDialogOf(app::commands::showNoticeDialog));
    const juce::String otherTitle = app::MainContentIf::kFavoriteNotChangedTitle;
    enum class NoticeBy { up, closed, behindAnother };
    struct Case {
        const char* what;
        NoticeBy notice;
        bool unplugged;
        std::vector<juce::String> titlesAfterTheEnd;
    };
    const Case cases[] = {
        {"stored, the notice up", NoticeBy::up, false, {app::SonocraftSender::kStoredAfterAllTitle}},
        {"stored, the notice closed", NoticeBy::closed, false, {app::SonocraftSender::kStoredAfterAllTitle}},
        {"stored, the notice behind another",
         NoticeBy::behindAnother,
         false,
         {otherTitle, app::SonocraftSender::kStoredAfterAllTitle}},
        // Last: the pedal stays unplugged.
        {"unplugged, the notice up", NoticeBy::up, true, {app::SonocraftSender::kNotConfirmedTitle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pedalboard.setAnswersAfterVersion(false);
        if (c.notice == NoticeBy::behindAnother)
            window->showNotice(otherTitle, "The library is held by another program.");
        core->handleMessage(model::StoreSonocraftToTargetMessage());
        ASSERT_TRUE(core->getSonocraftSender().isStoreAwaitingAnswer());
        for (int waited = 0; waited < app::SonocraftSender::kStoreAnswerLimitMs; waited += kStepMs) {
            clock.advance(kStepMs);
            clock.runPending();
        }
        ASSERT_TRUE(window->getDialogQueue().isShown(notice));
        if (c.notice == NoticeBy::up) {
            ASSERT_EQ(notice.getTitleText(), app::SonocraftSender::kNotConfirmedTitle);
        } else if (c.notice == NoticeBy::closed) {
            notice.acknowledge();
            ASSERT_FALSE(window->getDialogQueue().isDialogVisible());
        } else {
            ASSERT_EQ(notice.getTitleText(), otherTitle);
        }

        if (c.unplugged) {
            pedalboard.unplug();
            ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
        } else {
            pedalboard.setAnswersAfterVersion(true);
            ASSERT_TRUE(runUntil([this] { return !core->getSonocraftSender().isStoreAwaitingAnswer(); }, 100));
            EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), mine);
        }
        EXPECT_TRUE(window->isContentEnabled());
        EXPECT_FALSE(window->getBusyShade().isVisible());
        std::vector<juce::String> titles;
        while (window->getDialogQueue().isShown(notice) && titles.size() < 4) {
            titles.push_back(notice.getTitleText());
            EXPECT_FALSE(notice.getMessageText().endsWith("until the pedal answers.")) << notice.getMessageText();
            notice.acknowledge();
        }
        EXPECT_EQ(titles, c.titlesAfterTheEnd);
        EXPECT_FALSE(window->getDialogQueue().isDialogVisible());
    }
}

// The three-preset delay under the window, its selector on the first slot.
class SelectorPedalOverCoreTest : public MainContentOverCoreTest {
protected:
    static constexpr uint8_t kFullResend = 0x1E;

    void SetUp() override {
        // The pedal's product in the content, so that a detail of its presets goes to it.
        lookup.addProduct(model::AppModel::toContentProductId(kProduct), "Marlin Triple Delay");
        pedal.setSerialNumber(4242);
        pedal.setSlotSelector(1);
        pedal.plugIn();
        createCore();
        openWindow();
        core->setLibraryBrowseState(browseState.get());
        // The prompt to turn the selector is closed with the notes.
        ASSERT_NO_FATAL_FAILURE(initialiseUntil([this] {
            return appModel->isConnected() && !core->getSelectorSlotRecord().isWaiting() &&
                   appModel->getCurrentSlotIndex() == 0 && window->isContentEnabled();
        }));
    }

    void TearDown() override {
        core->setLibraryBrowseState(nullptr);
        MainContentOverCoreTest::TearDown();
    }

    // The selector turned to a position (1 to 3, the slot of that number).
    bool turnTo(int position) {
        pedal.setSlotSelector(position);
        return runUntil([&] { return appModel->getCurrentSlotIndex() == position - 1; });
    }

    // A preset of the user's own in the slot the selector stands on, open in the editor.
    juce::String openOwnPreset(const juce::String& name) {
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft(name, id).saved);
        EXPECT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        EXPECT_TRUE(window->isEditorShown());
        return id;
    }

    ui::UnsavedChangesDialog& question() {
        return dynamic_cast<ui::UnsavedChangesDialog&>(*window->getDialogOf(app::commands::showLeftEditsDialog));
    }

    // Discard and Save, each by its name, and the notice it brings when the
    // pedal has gone on from the edit's slot: the slot still holds the
    // dropped edit, or where the saved one went.
    struct Answer {
        const char* name;
        std::function<void()> give;
        const char* noticeTitle;
    };
    std::vector<Answer> waysToAnswer() {
        return {{"discard", [this] { question().discard(); }, app::DroppedEdits::kStillOnThePedalTitle},
                {"save", [this] { question().save(); }, ui::editor::EditorContent::kSavedCaption}};
    }

    // The title of the notice shown, once it is closed; empty when none came.
    juce::String closeNotice() {
        if (!runUntil([this] { return window->getDialogQueue().isShown(notice()); }))
            return {};
        const auto title = notice().getTitleText();
        notice().acknowledge();
        return title;
    }

    static constexpr int kProduct = 16;
    simulation::SimulatedLegacyPedal pedal{ports, "Marlin Triple Delay", kProduct, 0x00040612};
};

// The selector turned from an edit to an empty slot, and on to a slot whose
// editor was open while the question about the edit is up: that editor
// cannot open behind the question. Once the question is answered, Discard
// or Save alike, the window shows that slot's preset in the editor,
// marked, and sends the pedal, which plays it already, nothing again.
TEST_F(SelectorPedalOverCoreTest, OnceTheQuestionIsAnsweredTheWindowShowsTheSlotThePedalPlays) {
    ASSERT_TRUE(turnTo(2));
    const auto second = openOwnPreset("Second");
    ASSERT_TRUE(turnTo(1));
    openOwnPreset("First");

    for (const auto& answer : waysToAnswer()) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(window->isEditorShown());
        turnKnob();
        ASSERT_TRUE(turnTo(3));
        ASSERT_TRUE(window->getDialogQueue().isShown(question()));
        EXPECT_FALSE(window->isEditorShown()) << "the third slot holds nothing";
        ASSERT_TRUE(turnTo(2));
        ASSERT_TRUE(runUntil([this] { return !core->getParameterFlush().isFullResendPending(); }));
        const int sent = pedal.countReceived(kFullResend);
        answer.give();
        EXPECT_EQ(closeNotice(), answer.noticeTitle);
        ASSERT_TRUE(runUntil([this] { return !window->getDialogQueue().isDialogVisible(); }));
        EXPECT_TRUE(window->isEditorShown());
        EXPECT_EQ(appModel->getSelectedSonocraftId(), second);
        EXPECT_FALSE(core->getParameterFlush().isFullResendPending());
        EXPECT_EQ(pedal.countReceived(kFullResend), sent);
        ASSERT_TRUE(turnTo(1));
    }
}

// The selector turned to a slot holding nothing this program put there,
// while another slot holds a preset: the page says that the pedal plays a
// preset unknown to the app, and no row is marked; so too once the question
// about an edit the turn left is answered. Turned back, the slot's preset
// shows in its editor again.
TEST_F(SelectorPedalOverCoreTest, ASlotHoldingNothingTheAppPutThereIsToldAsUnknown) {
    const auto first = openOwnPreset("First");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"turned", [] {}}, {"turned over an edit, Discard", [this] { turnKnob(); }}};
    for (const auto& [what, before] : ways) {
        SCOPED_TRACE(what);
        before();
        ASSERT_TRUE(turnTo(3));
        if (window->getDialogQueue().isShown(question())) {
            question().discard();
            EXPECT_EQ(closeNotice(), app::DroppedEdits::kStillOnThePedalTitle);
            ASSERT_TRUE(runUntil([this] { return !window->getDialogQueue().isDialogVisible(); }));
        }
        EXPECT_FALSE(window->isEditorShown());
        EXPECT_TRUE(window->isEmptyViewShown());
        const auto& notice = window->getEmptyPage()->getMessageLabel();
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.getText(), app::DeviceEventHandlers::kUnknownSonocraftNotice);
        EXPECT_EQ(list().getSelectedRow(), -1);

        ASSERT_TRUE(turnTo(1));
        EXPECT_TRUE(window->isEditorShown());
        EXPECT_EQ(appModel->getSelectedSonocraftId(), first);
    }
}

// The same with a slot that shows its preset's detail, its editor never
// opened: turned to while the question is up, the detail shows and goes to
// the pedal once; answering the question leaves it shown and sends nothing
// more, as the pedal plays it already.
TEST_F(SelectorPedalOverCoreTest, OnceTheQuestionIsAnsweredADetailShownIsNotSentAgain) {
    ASSERT_TRUE(turnTo(2));
    juce::String second;
    ASSERT_TRUE(core->getController().saveUserSonocraft("Second", second).saved);
    ASSERT_TRUE(turnTo(1));
    openOwnPreset("First");

    for (const auto& answer : waysToAnswer()) {
        SCOPED_TRACE(answer.name);
        turnKnob();
        ASSERT_TRUE(turnTo(3));
        ASSERT_TRUE(window->getDialogQueue().isShown(question()));
        const int sentBefore = pedal.countReceived(kFullResend);
        ASSERT_TRUE(turnTo(2));
        ASSERT_TRUE(runUntil([&] { return pedal.countReceived(kFullResend) > sentBefore; }));
        EXPECT_TRUE(window->isDetailViewShown());
        EXPECT_EQ(appModel->getSelectedSonocraftId(), second);
        answer.give();
        EXPECT_EQ(closeNotice(), answer.noticeTitle);
        ASSERT_TRUE(runUntil([this] { return !window->getDialogQueue().isDialogVisible(); }));
        // What a send would have queued has had its turn.
        advanceAndSettle(300);
        ASSERT_TRUE(runUntil([this] { return !core->getParameterFlush().isFullResendPending(); }));
        EXPECT_TRUE(window->isDetailViewShown());
        EXPECT_FALSE(window->isEditorShown());
        EXPECT_EQ(appModel->getSelectedSonocraftId(), second);
        EXPECT_EQ(pedal.countReceived(kFullResend), sentBefore + 1);
        ASSERT_TRUE(turnTo(1));
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        ASSERT_TRUE(window->isEditorShown());
    }
}

// The run ends with an edit open, as on a signal or after Discard at the
// quit: the slot it was made on holds the preset as the library does before
// the connection closes, though no flush timer runs any more.
TEST_F(SelectorPedalOverCoreTest, TheRunsEndPutsThePresetAsStoredBackOnThePedal) {
    openOwnPreset("First");
    const int count = editing->getSectionParameterCount(0);
    const auto values = [&](const std::function<int(int)>& valueOf) {
        juce::StringArray read;
        for (int p = 0; p < count; ++p)
            read.add(juce::String(valueOf(p)));
        return read.joinIntoString(" ");
    };
    const auto onThePedal = [&] { return values([this](int p) { return pedal.getParameterValue(0, p); }); };
    const auto stored = values([this](int p) { return editing->getParameterValue(0, p); });
    turnKnob();
    const auto edited = values([this](int p) { return editing->getParameterValue(0, p); });
    ASSERT_TRUE(runUntil([&] { return onThePedal() == edited; }));

    core->shutdown();
    EXPECT_EQ(onThePedal(), stored);
}

// The legacy chorus pedal over the core, the editor open on a preset of the
// user's. The pedal answers no edit.
class LegacyEditorOverCoreTest : public MainContentOverCoreTest {
protected:
    void SetUp() override {
        pedal.plugIn();
        createCore();
        openWindow();
        ASSERT_NO_FATAL_FAILURE(
            initialiseUntil([this] { return appModel->isConnected() && window->isContentEnabled(); }));
        juce::String id;
        ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        ASSERT_TRUE(window->isEditorShown());
    }

    // The first knob the editor shows that can turn.
    ui::editor::ParameterControlComponentSlider* firstKnob() const {
        using Knob = ui::editor::ParameterControlComponentSlider;
        std::function<Knob*(juce::Component&)> find = [&find](juce::Component& component) -> Knob* {
            for (auto* child : component.getChildren()) {
                if (!child->isVisible())
                    continue;
                if (auto* knob = dynamic_cast<Knob*>(child);
                    knob != nullptr && knob->isEnabled() &&
                    knob->getSlider().getMaximum() > knob->getSlider().getMinimum())
                    return knob;
                if (auto* knob = find(*child))
                    return knob;
            }
            return nullptr;
        };
        auto* page = window->getEditor().getContent();
        return page != nullptr ? find(*page) : nullptr;
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", 10, 0x00040612};
};

// A knob turned: its change stays pending until the flush has sent the value
// to the pedal, and ends then, as no answer will come.
TEST_F(LegacyEditorOverCoreTest, AKnobsPendingChangeEndsOnceThePedalHasBeenSentItsValue) {
    // The router's page: the chorus's modulation is off in this preset, its knobs disabled.
    window->getEditor().getContent()->getTabs().setCurrentTabIndex(0);
    auto* knob = firstKnob();
    ASSERT_NE(knob, nullptr);
    const int sent = pedal.countReceived(0x0D);
    auto& slider = knob->getSlider();
    slider.setValue(slider.getValue() < slider.getMaximum() ? slider.getValue() + 1 : slider.getValue() - 1,
                    juce::sendNotificationSync);
    ASSERT_TRUE(knob->isPendingChange());
    clock.runPending();
    ASSERT_GT(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);
    EXPECT_TRUE(knob->isPendingChange()) << "ended before the flush";
    ASSERT_TRUE(runUntil([&] { return pedal.countReceived(0x0D) > sent; }));
    EXPECT_FALSE(knob->isPendingChange());
}

// Two presets of the user's own stored in the pedalboard: "Mine" in board 1A
// and "Other" in board 2B; the pedal went from 2B back to 1A, and the editor
// is open on Mine with an edit.
class EditedBoardOverCoreTest : public PedalboardOverCoreTest {
protected:
    static constexpr int kBoard1A = 0, kBoard2B = 8;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PedalboardOverCoreTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(storeNewPreset("Mine", mine));
        ASSERT_TRUE(goToBoard(kBoard2B));
        turnKnob();
        ASSERT_NO_FATAL_FAILURE(storeNewPreset("Other", other));
        ASSERT_TRUE(goToBoard(kBoard1A));
        ASSERT_TRUE(runUntil([this] { return appModel->getSelectedSonocraftId() == mine; }));
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
        ASSERT_TRUE(window->isEditorShown());
    }

    // The slot's values saved as a new preset of the user's, stored in the
    // board the pedal plays in place of what it holds.
    void storeNewPreset(const juce::String& name, juce::String& id) {
        const int board = appModel->getCurrentBoardIndex();
        ASSERT_TRUE(core->getController().saveUserSonocraft(name, id).saved);
        core->getController().storeSonocraftToDeviceFromEditor();
        auto& replacing = dynamic_cast<ui::ReplaceStoredPresetDialog&>(
            *window->getDialogOf(app::commands::showReplaceStoredPresetDialog));
        ASSERT_TRUE(runUntil([&] {
            if (window->getDialogQueue().isShown(replacing))
                replacing.replace();
            return appModel->getBoardSlotSonocraftId(board, 0) == id &&
                   !core->getSonocraftSender().isStoreAwaitingAnswer();
        }));
    }

    bool goToBoard(int index) {
        core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(index)->id);
        return runUntil([&] { return appModel->getCurrentBoardIndex() == index; });
    }

    // The data of a preset as the library keeps it, and as the pedal does, in hex.
    juce::String libraryRow(const juce::String& id) const {
        const auto stored = appModel->getStorage().getSonocraftById(id);
        return stored == nullptr
                   ? juce::String()
                   : juce::String::toHexString(stored->data.getData(), static_cast<int>(stored->data.getSize()), 0)
                         .toUpperCase();
    }
    juce::String pedalRow(const juce::String& id) const {
        return pedalboard.database().queryText(
            "SELECT hex(scData) FROM sonocraft WHERE pk_scId = '" + id.toStdString() + "';", "");
    }
    // The values the editor shows, as Mine would keep them.
    juce::String shownRow() const {
        const auto data = model::makeSonocraftDataBlock(*appModel->getProductStates().getCurrentSlotPresetModel(),
                                                        appModel->getDeviceVersionWord(), "Mine");
        return juce::String::toHexString(data.getData(), static_cast<int>(data.getSize()), 0).toUpperCase();
    }

    ui::UnsavedChangesDialog& question() {
        return dynamic_cast<ui::UnsavedChangesDialog&>(*window->getDialogOf(app::commands::showUnsavedChangesDialog));
    }
    ui::editor::EditorContent& page() { return *window->getEditor().getContent(); }

    juce::String mine, other;
};

// Board 2B chosen over the edit of Mine: the question names Mine. Cancel
// leaves the pedal on 1A and the editor as it was, on its tab, titled Mine;
// Save writes the edit over Mine, in the library and in the pedal, and goes
// on to 2B once the pedal has it; Discard goes on to 2B with Mine as stored.
// Other stays as it was.
TEST_F(EditedBoardOverCoreTest, TheQuestionAndEachAnswerAreAboutThePresetTheEditWasMadeOn) {
    const auto otherStored = libraryRow(other);
    ASSERT_EQ(pedalRow(other), otherStored);
    const auto edited = juce::String("Mine") + ui::editor::EditorContent::kUnsavedMark;
    const auto ask = [&] {
        turnKnob();
        ASSERT_EQ(page().getTitleText(), edited);
        events->selectedBoardChanged(appModel->getBoard(kBoard2B)->id);
        ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(question()); }));
        EXPECT_TRUE(question().getMessageText().startsWith("\"Mine\" has changes")) << question().getMessageText();
    };

    ASSERT_NO_FATAL_FAILURE(ask());
    // Another tab than the one a page opens on.
    const int chosenTab = page().getTabs().getCurrentTabIndex() == 0 ? page().getTabs().getNumTabs() - 1 : 0;
    page().getTabs().setCurrentTabIndex(chosenTab);
    const auto savedBefore = libraryRow(mine);
    question().cancel();
    advanceAndSettle(300);
    EXPECT_EQ(appModel->getCurrentBoardIndex(), kBoard1A);
    EXPECT_EQ(page().getTabs().getCurrentTabIndex(), chosenTab);
    EXPECT_EQ(page().getTitleText(), edited);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), mine);
    EXPECT_EQ(libraryRow(mine), savedBefore);

    // Save, from the question asked again.
    events->selectedBoardChanged(appModel->getBoard(kBoard2B)->id);
    ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(question()); }));
    const auto shown = shownRow();
    // The pedal busy for a moment: the choice goes on once it has answered
    // the store the save made, as the window takes no step while a store waits.
    pedalboard.setAnswersAfterVersion(false);
    question().save();
    ASSERT_TRUE(core->getSonocraftSender().isStoreAwaitingAnswer());
    advanceAndSettle(300);
    EXPECT_TRUE(events->choiceAwaitsAnswer());
    pedalboard.setAnswersAfterVersion(true);
    ASSERT_TRUE(runUntil([&] {
        return appModel->getCurrentBoardIndex() == kBoard2B && !core->getSonocraftSender().isStoreAwaitingAnswer();
    }));
    const auto saved = libraryRow(mine);
    EXPECT_EQ(saved, shown);
    EXPECT_NE(saved, savedBefore);
    EXPECT_EQ(pedalRow(mine), saved);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), other);
    // The window goes on to 2B: a notice says where the save went.
    ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(notice()); }));
    EXPECT_EQ(notice().getTitleText(), ui::editor::EditorContent::kSavedCaption);
    EXPECT_TRUE(notice().getMessageText().startsWith("\"Mine\" is kept with your own SonoCrafts"))
        << notice().getMessageText();
    notice().acknowledge();

    // Discard, once Mine is edited again.
    ASSERT_TRUE(goToBoard(kBoard1A));
    ASSERT_TRUE(runUntil([this] { return appModel->getSelectedSonocraftId() == mine; }));
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
    ASSERT_NO_FATAL_FAILURE(ask());
    question().discard();
    ASSERT_TRUE(runUntil([&] { return appModel->getCurrentBoardIndex() == kBoard2B; }));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), other);
    EXPECT_EQ(libraryRow(mine), saved);
    EXPECT_EQ(pedalRow(mine), saved);
    EXPECT_EQ(libraryRow(other), otherStored);
    EXPECT_EQ(pedalRow(other), otherStored);
}

// In developer mode Save first asks how to save. Its normal save is about
// Mine, the preset edited, though the library selected a preset of the
// shipped content meanwhile: it offers to overwrite Mine, and Overwrite
// writes the edit over it in the library and the pedal.
TEST_F(EditedBoardOverCoreTest, TheDeveloperSaveOffersToOverwriteThePresetTheEditWasMadeOn) {
    window->setDeveloperMode(true);
    const auto otherStored = libraryRow(other);
    turnKnob();
    const auto shown = shownRow();
    ASSERT_NE(libraryRow(mine), shown);
    appModel->getStorage().setCurrentSonocraft("f1");
    ASSERT_EQ(appModel->getSelectedSonocraftId(), "f1");

    page().saveButtonClicked();
    auto& scheme = dynamic_cast<ui::ZaziredAriveSCSaveSchemeSelectorDialog&>(
        *window->getDialogOf(app::commands::showZaziredAriveSCSaveSchemeSelectorDialog));
    ASSERT_TRUE(window->getDialogQueue().isShown(scheme));
    scheme.saveNormal();
    auto& overwriting =
        dynamic_cast<ui::UserSonocraftSaveDialog&>(*window->getDialogOf(app::commands::showUserSonocraftStoreDialog));
    const auto* naming = window->getDialogOf(app::commands::showTemplateSaveDialog);
    ASSERT_TRUE(runUntil(
        [&] { return window->getDialogQueue().isShown(overwriting) || window->getDialogQueue().isShown(*naming); }));
    ASSERT_TRUE(window->getDialogQueue().isShown(overwriting)) << "asked for a new name";

    overwriting.overwrite();
    ASSERT_TRUE(runUntil([&] {
        return !core->getSonocraftSender().isStoreAwaitingAnswer() && !window->getDialogQueue().isDialogVisible();
    }));
    EXPECT_EQ(libraryRow(mine), shown);
    EXPECT_EQ(pedalRow(mine), shown);
    EXPECT_EQ(libraryRow(other), otherStored);
    EXPECT_FALSE(editing->hasUnsavedEdits());
    EXPECT_EQ(page().getTitleText(), "Mine");
}

// The library goes to Other while Mine holds an edit, not by a click (a list
// rebuilt onto it), and the edit is dropped: Mine goes back into the slot and
// the pedal, Other stays shown, and its pencil opens the editor over what the
// slot holds, Mine. In developer mode Save's XML export of a new preset then
// writes Mine's record with the values the editor shows, not Other's.
TEST_F(EditedBoardOverCoreTest, TheDeveloperXmlExportWritesThePresetTheEditWasMadeOnAsEdited) {
    turnKnob();
    events->selectedSonocraftChanged(other);
    ASSERT_TRUE(runUntil([&] { return window->getDialogQueue().isShown(question()); }));
    question().discard();
    ASSERT_TRUE(runUntil([&] { return !window->getDialogQueue().isDialogVisible(); }));
    ASSERT_EQ(appModel->getSelectedSonocraftId(), other);
    ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::editSonocraft));
    ASSERT_EQ(page().getTitleText(), "Mine");
    turnKnob();
    const auto mineStored = appModel->getStorage().getSonocraftById(mine);
    ASSERT_NE(mineStored, nullptr);

    window->setDeveloperMode(true);
    chooser.folder = profile.getDataFolder().getChildFile("exports");
    ASSERT_TRUE(chooser.folder.createDirectory());
    page().saveButtonClicked();
    auto& scheme = dynamic_cast<ui::ZaziredAriveSCSaveSchemeSelectorDialog&>(
        *window->getDialogOf(app::commands::showZaziredAriveSCSaveSchemeSelectorDialog));
    ASSERT_TRUE(window->getDialogQueue().isShown(scheme));
    scheme.saveAsXml();
    auto& naming = dynamic_cast<ui::ZaziredAriveNewXmlSonocraftSaveDialog&>(
        *window->getDialogOf(app::commands::showZaziredAriveNewXmlSonocraftSaveDialog));
    ASSERT_TRUE(window->getDialogQueue().isShown(naming)) << "offered to fix a released preset";
    naming.getArtistNameEditor().setText("Ada Wren");
    naming.getTitleEditor().setText("Night Drive");
    naming.exportXml();

    const auto file = chooser.folder.getChildFile("Ada Wren - Night Drive.xml");
    ASSERT_TRUE(developer::XmlChecksum::fileMatches(file));
    const auto record =
        juce::parseXML(file.loadFileAsString().upToFirstOccurrenceOf(developer::XmlChecksum::kMarker, false, false));
    ASSERT_NE(record, nullptr);
    const appdatabase::BE_Sonocraft written(*record, mineStored->modelId);
    const auto shown = model::makeSonocraftDataBlock(*appModel->getProductStates().getCurrentSlotPresetModel(),
                                                     appModel->getDeviceVersionWord(), "Night Drive");
    EXPECT_EQ(written.data, shown);
    EXPECT_NE(written.data, mineStored->data);
    EXPECT_EQ(written.effectId, mineStored->effectId);
    EXPECT_EQ(written.name, "Night Drive");
}

}  // namespace
