#pragma once

#include "ui/dialogs/UserSonocraftNameDialog.h"

namespace ui {

// The name of a copy of a user SonoCraft.
class UserSonocraftCopyDialog : public UserSonocraftNameDialog {
public:
    explicit UserSonocraftCopyDialog(DialogServicesIf& services);

    // The field proposes the name followed by " copy", numbered where that is taken.
    void prepare(const juce::String& name, int newModelId, const juce::String& sonocraftId);
    void submit();
};

}  // namespace ui
