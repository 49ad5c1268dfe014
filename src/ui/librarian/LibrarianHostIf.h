#pragma once

#include <juce_core/juce_core.h>

namespace librarian {

// What the librarian pane needs of the application around it: the pedal's
// state, board moves, the application's commands and the detail view.
class LibrarianHostIf {
public:
    virtual ~LibrarianHostIf() = default;

    virtual bool isConnected() = 0;
    virtual bool connectedProductUsesCommandProtocol() = 0;
    // The connected product's catalogue name when its firmware is older than
    // the application needs; empty otherwise.
    virtual juce::String getProductNeedingFirmwareUpdate() = 0;
    // Whether the connected product keeps boards (false when none is connected).
    virtual bool connectedProductHasBoards() = 0;
    virtual void moveBoard(const juce::String& boardId, int sourceRow, int targetRow) = 0;
    virtual void swapBoards(const juce::String& boardId, int sourceRow, int targetRow) = 0;
    // Synchronous: done when it returns.
    virtual void invokeCommand(int commandId) = 0;
    virtual bool isDetailVisible() = 0;
    // Shows a preset's detail (the first of a detail description's items).
    virtual void showPresetDetail(const juce::var& preset) = 0;
    // The name and product model id of a stored preset; "" and -1 when it has none.
    virtual juce::String getSonocraftName(const juce::String& sonocraftId) = 0;
    virtual int getSonocraftModelId(const juce::String& sonocraftId) = 0;
    // The names of the pedalboards that keep boards, apart from the library's own products.
    virtual juce::StringArray getBoardProductNames() = 0;
    // Makes "sonocraft" links start this application (urlscheme::registerForCurrentUser).
    virtual void registerUrlScheme() = 0;
};

}  // namespace librarian
