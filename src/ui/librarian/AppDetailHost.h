#pragma once

#include "model/AppModel.h"
#include "ui/librarian/DetailHostIf.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include <functional>
#include <utility>

namespace librarian {

// The detail pane's view of the running application: the model, the browse
// state's favourites, the application's command manager and the opener the
// application's other links use.
class AppDetailHost : public DetailHostIf {
public:
    AppDetailHost(model::AppModel& appModel, LibraryBrowseState& browseState,
                  std::function<void(const juce::URL&)> opener)
        : appModel(appModel), browseState(browseState), opener(std::move(opener)) {}

    void invokeCommand(int commandId) override;
    bool setFavorite(bool favorite) override;
    juce::String getSonocraftName(const juce::String& sonocraftId) override {
        return appModel.getSonocraftName(sonocraftId);
    }
    juce::String updateSelectedSonocraftDescription(const juce::String& text) override {
        // A refusal has been told; either way the text shown is the one stored.
        browseState.setSelectedDescription(text);
        return appModel.getSelectedSonocraftDescription();
    }
    juce::String getCurrentBoardName() override { return appModel.getCurrentBoardName(); }
    juce::String getNoticeText() override { return appModel.getNoticeText(); }
    juce::uint32 getMillisecondCounter() override { return juce::Time::getMillisecondCounter(); }
    void openAddress(const juce::URL& address) override { opener(address); }

private:
    model::AppModel& appModel;
    LibraryBrowseState& browseState;
    std::function<void(const juce::URL&)> opener;
};

}  // namespace librarian
