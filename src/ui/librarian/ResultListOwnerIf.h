#pragma once

#include <juce_core/juce_core.h>

namespace librarian {

// What the result list asks of the pane that holds it. The pane forwards to
// the browse state and the application's commands.
class ResultListOwnerIf {
public:
    virtual ~ResultListOwnerIf() = default;

    virtual void rowClicked(int row) = 0;
    // The rows below the view run short: the pane adds the next page of a
    // list that comes a page at a time.
    virtual void moreRowsNeeded() = 0;
    // One level back, as the back button does.
    virtual void navigateBack() = 0;
    virtual void boardDropped(int sourceRow, int targetRow, const juce::String& targetContentType,
                              const juce::String& draggedBoardId, const juce::String& targetBoardId) = 0;

    // A user preset's menu actions; the dialogs they open read the list's
    // dialog values through the application.
    virtual void showRenameDialog() = 0;
    virtual void showCopyDialog() = 0;
    virtual void showDeleteDialog() = 0;
    // Deletes this user preset later on the message thread, once its row
    // has slid out.
    virtual void deleteUserSonocraftAsync(const juce::String& sonocraftId) = 0;
    // The name and product model id the rename and copy dialogs start from;
    // -1 when the preset has no record.
    virtual juce::String getSonocraftName(const juce::String& sonocraftId) = 0;
    virtual int getSonocraftModelId(const juce::String& sonocraftId) = 0;
    // A board row's Rename.
    virtual void showBoardRenameDialog() = 0;
};

}  // namespace librarian
