/*
 * Stacks command rows of fixed height in a column that a viewport scrolls vertically. Adding a row
 * lays everything out again, and each command shown goes to the rows in the order they were added.
 */
#include "developer/inspector/CommandListComponent.h"

namespace developer::inspector {

CommandListComponent::CommandListComponent(bool markOwn, bool hold) : markOwnCommands(markOwn), holdRequests(hold) {
    // False leaves ownership of the column with this class, where it is a plain member the
    // viewport must not delete.
    viewport.setViewedComponent(&column, false);
    viewport.setScrollBarsShown(true, false);
    viewport.setSingleStepSizes(kRowHeight / 3, kRowHeight / 3);
    addAndMakeVisible(viewport);
}

CommandListComponent::~CommandListComponent() = default;

void CommandListComponent::addRow(int commandId, const juce::String& displayName,
                                  CommandProtocolDebuggerContext* context) {
    rows.push_back(std::make_unique<CommandComponent>(commandId, displayName, markOwnCommands, holdRequests, context));
    column.addAndMakeVisible(*rows.back());
    resized();
}

void CommandListComponent::showCommand(const CommandComponent::Bytes& bytes) {
    for (auto& row : rows)
        row->receiveCommand(bytes);
}

void CommandListComponent::resized() {
    viewport.setBounds(getLocalBounds());
    // Read after the viewport has its new bounds, since the visible width depends on them. Four
    // rows make the column 600 high, with the row at index 2 starting at 300.
    const int width = viewport.getMaximumVisibleWidth();
    column.setSize(width, getNumRows() * kRowHeight);
    for (int i = 0; i < getNumRows(); ++i)
        rows[static_cast<size_t>(i)]->setBounds(0, i * kRowHeight, width, kRowHeight);
}

}  // namespace developer::inspector
