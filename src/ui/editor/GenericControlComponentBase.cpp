/*
 * A press posts the switch's id as an asynchronous message, so the parent acts on it after
 * mouseDown has returned; without a parent nothing happens.
 */
#include "ui/editor/GenericControlComponentBase.h"

#include <atomic>

namespace ui::editor {
namespace {

int nextCommandId() {
    static std::atomic<int> counter{0x7e000000};
    return ++counter;
}

}  // namespace

GenericControlComponentBase::GenericControlComponentBase() : commandId(nextCommandId()) {}

void GenericControlComponentBase::mouseDown(const juce::MouseEvent&) {
    if (commandId != -1 && getParentComponent() != nullptr)
        getParentComponent()->postCommandMessage(commandId);
}

}  // namespace ui::editor
