/*
 * Answers questions about the edited SonoCraft from a pointer fetched anew in each call. With no
 * edited SonoCraft the texts are empty and the user flag is false.
 */
#include "ui/editor/AppModelEditorHost.h"

namespace ui::editor {

juce::String AppModelEditorHost::getEditedSonocraftId() const {
    const auto edited = appModel.getEditedSonocraft();
    return edited != nullptr ? edited->id : juce::String();
}

juce::String AppModelEditorHost::getEditedSonocraftName() const {
    const auto edited = appModel.getEditedSonocraft();
    return edited != nullptr ? edited->name : juce::String();
}

bool AppModelEditorHost::isEditedSonocraftUser() const {
    const auto edited = appModel.getEditedSonocraft();
    return edited != nullptr && edited->isUser;
}

}  // namespace ui::editor
