#pragma once

#include "model/AppModel.h"
#include "ui/editor/AppModelModifierModel.h"
#include "ui/editor/EditorTabFactoryIf.h"

namespace ui::editor {

// The editor tabs of the running application that are not parameter tabs:
// the modifier views and the special windows over the application's model.
// The product settings tab is not offered yet (null: the page leaves it out).
class AppEditorTabFactory : public EditorTabFactoryIf {
public:
    explicit AppEditorTabFactory(model::AppModel& model) : appModel(model), modifiers(model) {}

    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override;

private:
    model::AppModel& appModel;
    AppModelModifierModel modifiers;
};

}  // namespace ui::editor
