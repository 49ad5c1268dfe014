#include "ui/editor/AppModelEditorHost.h"

#include "appdatabase/storage/PresetIds.h"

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

bool AppModelEditorHost::isEditedSonocraftFactory() const {
    const auto edited = appModel.getEditedSonocraft();
    return edited != nullptr && appdatabase::PresetIds::isContentId(edited->id);
}

}  // namespace ui::editor
