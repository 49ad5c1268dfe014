#pragma once

#include "model/AppModel.h"
#include "ui/editor/AppModelModifierModel.h"
#include "ui/editor/EditorTabFactoryIf.h"

namespace ui::editor {

// The editor tabs of the running application that are not parameter tabs:
// the modifier views over the application's model. The application's own
// factory adds the special windows and the product settings tab.
class AppEditorTabFactory : public EditorTabFactoryIf {
public:
    explicit AppEditorTabFactory(model::AppModel& model) : modifiers(model) {}

    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override;

private:
    AppModelModifierModel modifiers;
};

}  // namespace ui::editor
