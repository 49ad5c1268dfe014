/*
 * Keeps the process's command manager in a function-local static that is filled on demand and can
 * be emptied again. Invoking a command also creates the manager if there is none.
 */
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

namespace {

// Message thread only, as is every use of the manager.
std::unique_ptr<juce::ApplicationCommandManager>& owner() {
    static std::unique_ptr<juce::ApplicationCommandManager> manager;
    return manager;
}

}  // namespace

juce::ApplicationCommandManager& getApplicationCommandManager() {
    // Must stay a reference, so that the assignment below fills the static pointer itself.
    auto& manager = owner();
    if (manager == nullptr)
        manager = std::make_unique<juce::ApplicationCommandManager>();
    return *manager;
}

// References handed out earlier dangle after this, so callers should fetch the manager anew rather
// than keep it.
void deleteApplicationCommandManager() {
    owner().reset();
}

bool invokeApplicationCommand(juce::CommandID commandId) {
    return getApplicationCommandManager().invoke(juce::ApplicationCommandTarget::InvocationInfo(commandId), false);
}

}  // namespace ui
