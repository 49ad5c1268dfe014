/*
 * Checks the dialogs that save, copy, rename and delete presets, along with the functions that
 * validate a name and propose one for a copy. The functions are tested alone, with small
 * predicates in place of the library. The dialogs are driven by setting the text field and calling
 * the methods behind their buttons, while the fake services answer whether a name is taken from
 * entries written as name@modelId. Outcomes are read from the dialog's stored name and message,
 * from the queue and overlay, and from the commands the router recorded.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/dialogs/TemplateSaveDialog.h"
#include "ui/dialogs/UserSonocraftCopyDialog.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"
#include "ui/dialogs/UserSonocraftRenameDialog.h"
#include "ui/dialogs/UserSonocraftSaveDialog.h"

namespace {

namespace commands = ui::commands;
using ui::NameCheck;

juce::String repeated(const juce::String& piece, int times) {
    return juce::String::repeatedString(piece, times);
}

// The order checked is trimming, empty, control characters, uniqueness, then length. Whether the
// predicate was asked shows how far a name got: an empty name or one with control characters stops
// before the question, while one that is too long is refused after it.
TEST(NameValidationTest, StepsRunInOrderAndStopAtTheFirstFailure) {
    const juce::String taken = "Taken";
    struct Case {
        juce::String name;
        NameCheck::Result expected;
        bool asksDatabase;
    };
    // Trimming comes first, so a tab among outer spaces gives an empty name, while a tab inside a
    // word is a control character. It also precedes the length test: 255 letters with two spaces
    // on each side are 259 characters but pass. Length counts characters, not bytes, as 255 of
    // U+00E9 pass although they take 510 bytes in UTF-8.
    const std::vector<Case> cases = {
        {"", NameCheck::Result::empty, false},
        {"   ", NameCheck::Result::empty, false},
        {" \t  ", NameCheck::Result::empty, false},
        {" " + taken + " ", NameCheck::Result::notUnique, true},
        {"  " + repeated("a", 255) + "  ", NameCheck::Result::accepted, true},
        {"Tab\there", NameCheck::Result::controlCharacters, false},
        {"Line\nbreak", NameCheck::Result::controlCharacters, false},
        {juce::String("C1") + juce::String::charToString(0x85), NameCheck::Result::controlCharacters, false},
        {taken, NameCheck::Result::notUnique, true},
        {repeated("a", 255), NameCheck::Result::accepted, true},
        {repeated("a", 256), NameCheck::Result::tooLong, true},
        {repeated(juce::String::charToString(0x00e9), 200), NameCheck::Result::accepted, true},
        {repeated(juce::String::charToString(0x00e9), 255), NameCheck::Result::accepted, true},
        {repeated(juce::String::charToString(0x00e9), 256), NameCheck::Result::tooLong, true},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // Returns true for a free name. It has to be given the trimmed name, or " Taken " would
        // compare as different and be accepted.
        const auto check = ui::nameValidation(c.name, [&](const juce::String& name) {
            asked = true;
            return name != taken;
        });
        EXPECT_EQ(check.result, c.expected) << c.name.length() << " " << c.name;
        EXPECT_EQ(asked, c.asksDatabase) << c.name;
        // A message is present exactly when the name is refused.
        EXPECT_EQ(check.message.isEmpty(), c.expected == NameCheck::Result::accepted);
        // The trimmed name is handed back for refused names as well.
        EXPECT_EQ(check.name, c.name.trim());
    }
    // Uniqueness is tested before length.
    const auto longAndTaken = ui::nameValidation(repeated("b", 300), [](const juce::String&) { return false; });
    EXPECT_EQ(longAndTaken.result, NameCheck::Result::notUnique);
    EXPECT_EQ(ui::nameMessages::tooManyCharacters(), "You have too many characters. You may only use 255 characters.");
}

class PresetDialogsTest : public DialogTest {};

TEST_F(PresetDialogsTest, TemplateSaveStoresAValidNameAndEmptiesTheField) {
    ui::TemplateSaveDialog dialog(services);
    router.routeShow(commands::showTemplateSaveDialog, dialog);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);

    dialog.getTextEditor().setText("Existing");
    // Taken for model 7 only, which is the model the dialog must ask about, as the recorded query
    // confirms below.
    services.takenNames.add("Existing@7");
    dialog.submit();
    EXPECT_EQ(dialog.getMessageText(), ui::nameMessages::kSonocraftNameTaken);
    // A refusal must leave the dialog open so that the user can correct the name.
    EXPECT_TRUE(queue.isShown(dialog));
    EXPECT_EQ(services.uniquenessQueries.back().modelId, 7);

    dialog.getTextEditor().setText("Fresh tone");
    dialog.submit();
    EXPECT_EQ(dialog.name, "Fresh tone");
    // A successful save resets the dialog for its next use: the field is emptied and the earlier
    // refusal gives way to the prompt.
    EXPECT_EQ(dialog.getTextEditor().getText(), "");
    EXPECT_EQ(dialog.getMessageText(), "Enter a cool new name for your SonoCraft.");
    EXPECT_FALSE(overlay.isVisible());
    // The refused attempt adds no command. The accepted one stores first and then reports the
    // press of the store button.
    EXPECT_EQ(router.others(),
              (std::vector<juce::CommandID>{commands::showTemplateSaveDialog, commands::storeUserSonoCraft,
                                            commands::userPressedStoreToPedal}));
}

TEST_F(PresetDialogsTest, TemplateSaveRefusesAnEmptyNameWithoutAskingTheDatabase) {
    ui::TemplateSaveDialog dialog(services);
    // The dialog is not routed or shown here; submit does its checks without the queue.
    dialog.submit();
    EXPECT_EQ(dialog.getMessageText(), ui::nameMessages::kEmptySonocraftName);
    EXPECT_TRUE(services.uniquenessQueries.empty());
    EXPECT_TRUE(router.others().empty());
    EXPECT_TRUE(dialog.name.isEmpty());
}

TEST_F(PresetDialogsTest, CopyProposesACopyNameAndChecksItsModel) {
    ui::UserSonocraftCopyDialog dialog(services);
    // A leftover warning that prepare has to replace with the prompt.
    dialog.showWarning("old warning");
    dialog.prepare("Crunch", 12, "key-1");
    EXPECT_EQ(dialog.getTextEditor().getText(), "Crunch copy");
    EXPECT_EQ(dialog.getMessageText(), "Enter a new name for your SonoCraft");

    // Added after prepare proposed the name, so it was free then and is taken by the time of
    // submit. The dialog must therefore check again instead of relying on its own proposal.
    services.takenNames.add("Crunch copy@12");
    dialog.submit();
    EXPECT_EQ(dialog.getMessageText(), ui::nameMessages::kSonocraftNameTaken);
    EXPECT_TRUE(dialog.newName.isEmpty());

    // The same name for another model is free.
    dialog.prepare("Crunch", 13, "key-1");
    dialog.submit();
    EXPECT_EQ(dialog.newName, "Crunch copy");
    EXPECT_EQ(dialog.sonocraftKey, "key-1");
    // Only the accepted submit shows up; the refused one before it sent nothing.
    EXPECT_EQ(router.others(),
              (std::vector<juce::CommandID>{commands::copyUserSonoCraft, commands::deselectListButtonsForAllRows}));
}

// The copy proposes a name the library does not hold for the preset's
// model yet, numbered where the plain one is taken, and Done takes it as it is.
TEST_F(PresetDialogsTest, CopyProposesANameNotTakenForItsModel) {
    // The plain name is tried first, then numbers from 2 upwards, and the first free one wins.
    // With "Crunch copy" and "Crunch copy 3" taken, the gap at 2 is filled.
    const struct {
        const char* what;
        juce::StringArray taken;
        const char* proposed;
    } cases[] = {
        {"none taken", {}, "Crunch copy"},
        {"the copy taken", {"Crunch copy@12"}, "Crunch copy 2"},
        {"two taken", {"Crunch copy@12", "Crunch copy 2@12"}, "Crunch copy 3"},
        {"a gap", {"Crunch copy@12", "Crunch copy 3@12"}, "Crunch copy 2"},
        {"taken for another model", {"Crunch copy@13"}, "Crunch copy"},
    };
    for (const auto& c : cases) {
        // Replaces the whole list, so names from the previous case do not carry over.
        services.takenNames = c.taken;
        ui::UserSonocraftCopyDialog dialog(services);
        dialog.prepare("Crunch", 12, "key-1");
        EXPECT_EQ(dialog.getTextEditor().getText(), c.proposed) << c.what;
        dialog.submit();
        EXPECT_EQ(dialog.newName, c.proposed) << c.what;
        // The message is still the prompt, so submit took the proposal without a refusal.
        EXPECT_EQ(dialog.getMessageText(), "Enter a new name for your SonoCraft") << c.what;
    }
}

TEST(CopyNameTest, ANumberedCopyNameStaysWithinTheLongestName) {
    const juce::String longest = repeated("x", ui::kMaximumNameLength);
    // The suffix has to fit within the limit, so the original is cut by the suffix's length: 5
    // characters for " copy" and 7 for " copy 2". Both entries are thus the names that would be
    // proposed first for the longest original.
    const juce::StringArray taken{repeated("x", ui::kMaximumNameLength - 5) + " copy",
                                  repeated("x", ui::kMaximumNameLength - 7) + " copy 2"};
    const auto proposed =
        ui::proposeCopyName(longest, [&taken](const juce::String& name) { return !taken.contains(name); });
    EXPECT_EQ(proposed, repeated("x", ui::kMaximumNameLength - 7) + " copy 3");
    // Every number taken: the plain name, which the check then refuses; the library is asked a bounded number of times.
    int asked = 0;
    EXPECT_EQ(ui::proposeCopyName("Crunch",
                                  [&asked](const juce::String&) {
                                      ++asked;
                                      return false;
                                  }),
              "Crunch copy");
    // The question about the plain name counts towards this limit too.
    EXPECT_EQ(asked, ui::kMostCopyNumbers);
}

TEST_F(PresetDialogsTest, CopyOfTheLongestNameProposesANameTheDialogAccepts) {
    ui::UserSonocraftCopyDialog dialog(services);
    const juce::String longest = repeated("x", ui::kMaximumNameLength);
    // Exactly the longest length: the limit less 6, plus five spaces and the z. Making room for "
    // copy" removes 5 characters, which leaves one space at the end of the cut.
    const juce::String spaced = repeated("y", ui::kMaximumNameLength - 6) + "     z";
    // The last original is made of characters outside the basic plane, each taking four bytes in
    // UTF-8 but counting as one, so a cut by bytes would show up here.
    for (const auto& original : {longest, spaced, repeated(juce::String::charToString(0x1f3b8), 255)}) {
        dialog.prepare(original, 3, "key-9");
        const juce::String proposed = dialog.getTextEditor().getText();
        EXPECT_TRUE(proposed.endsWith(" copy")) << proposed;
        EXPECT_LE(proposed.length(), ui::kMaximumNameLength);
        // Dropping the 5 characters of " copy" must leave an unaltered beginning of the original.
        EXPECT_TRUE(original.startsWith(proposed.dropLastCharacters(5)));
        dialog.submit();
        EXPECT_EQ(dialog.newName, proposed);
    }
    // No run of spaces before the suffix where the cut fell inside one.
    dialog.prepare(spaced, 3, "key-9");
    // The space left by the cut is dropped before the suffix is added, so there is one space and
    // not two.
    EXPECT_EQ(dialog.getTextEditor().getText(), repeated("y", ui::kMaximumNameLength - 6) + " copy");
}

TEST_F(PresetDialogsTest, NamesAreStoredWithoutSurroundingSpaces) {
    ui::TemplateSaveDialog save(services);
    save.getTextEditor().setText("  Warm lead  ");
    save.submit();
    EXPECT_EQ(save.name, "Warm lead");

    ui::UserSonocraftRenameDialog rename(services);
    services.sonocraftNames["key-3"] = "Lead";
    // The preset's own name counts as taken for its model. Comparing with the unchanged name must
    // therefore come before the uniqueness test, or submitting it would be refused.
    services.takenNames.add("Lead@5");
    rename.prepare("Lead", 5, "key-3");
    // The unchanged name with a stray space is still the unchanged name.
    rename.getTextEditor().setText("Lead ");
    rename.submit();
    // An empty newName means that no rename was asked for.
    EXPECT_TRUE(rename.newName.isEmpty());
    rename.getTextEditor().setText("   ");
    rename.submit();
    EXPECT_EQ(rename.getMessageText(), ui::nameMessages::kEmptySonocraftName);
    rename.getTextEditor().setText(" Solo");
    // The same dialog takes a valid name after a refusal, without another prepare.
    rename.submit();
    EXPECT_EQ(rename.newName, "Solo");
}

TEST_F(PresetDialogsTest, RenameToTheUnchangedNameJustCloses) {
    ui::UserSonocraftRenameDialog dialog(services);
    services.sonocraftNames["key-2"] = "Lead";
    services.takenNames.add("Lead@5");
    services.takenNames.add("Rhythm@5");
    dialog.prepare("Lead", 5, "key-2");
    EXPECT_EQ(dialog.getTextEditor().getText(), "Lead");

    dialog.submit();
    EXPECT_TRUE(dialog.newName.isEmpty());
    // Closing without a change still deselects the list buttons but sends no rename command.
    EXPECT_EQ(router.others(), std::vector<juce::CommandID>{commands::deselectListButtonsForAllRows});

    dialog.getTextEditor().setText("Rhythm");
    dialog.submit();
    EXPECT_EQ(dialog.getMessageText(), ui::nameMessages::kSonocraftNameTaken);

    // Another letter case is a new name and goes through the test.
    dialog.getTextEditor().setText("LEAD");
    dialog.submit();
    EXPECT_EQ(dialog.newName, "LEAD");
    EXPECT_EQ(router.others().back(), commands::deselectListButtonsForAllRows);
    // Index 0 is the deselect of the unchanged submit. The refused "Rhythm" added nothing, so the
    // rename comes at 1, with its own deselect after it.
    EXPECT_EQ(router.others()[1], commands::renameUserSonoCraft);
}

TEST_F(PresetDialogsTest, SaveAndDeleteButtonsInvokeTheirCommands) {
    ui::UserSonocraftSaveDialog save;
    ui::TemplateSaveDialog templateSave(services);
    router.routeShow(commands::showUserSonocraftStoreDialog, save, [&] { save.prepare(); });
    router.routeShow(commands::showTemplateSaveDialog, templateSave);

    ui::invokeApplicationCommand(commands::showUserSonocraftStoreDialog);
    // Saving as new hands over to the other dialog: this one closes and the command that shows the
    // template dialog follows.
    save.saveAsNew();
    EXPECT_TRUE(queue.isShown(templateSave));

    // Frees the overlay, so that the save dialog requested next is shown at once instead of
    // waiting. The cancel adds no command to the list below.
    templateSave.cancel();
    ui::invokeApplicationCommand(commands::showUserSonocraftStoreDialog);
    save.overwrite();
    EXPECT_EQ(router.others(), (std::vector<juce::CommandID>{
                                   commands::showUserSonocraftStoreDialog, commands::showTemplateSaveDialog,
                                   commands::showUserSonocraftStoreDialog,
                                   commands::saveEditorChangesToExistingSonoCraft, commands::userPressedStoreToPedal}));

    ui::UserSonocraftDeleteDialog remove;
    // Clears the record so that the last list holds just what the delete dialog sends.
    router.performed.clear();
    // Called without routing or showing the dialog, so the commands checked here come from its
    // methods alone.
    remove.confirmDelete();
    remove.cancel();
    EXPECT_EQ(router.others(), (std::vector<juce::CommandID>{commands::deletionOfUserSonocraftRowShouldAnimate,
                                                             commands::deselectListButtonsForAllRows}));
}

}  // namespace
