/*
 * Stores texts in arrival order and replays them in that order, so values follow the layout they
 * came after.
 */
#include "ui/editor/ProductSettingsPages.h"

#include "framework/text/JsonText.h"
#include "ui/editor/ProductSettings.h"

namespace ui::editor {

namespace {

bool isLayout(const juce::String& text) {
    juce::var json;
    return framework::text::JsonText::parse(text, json).wasOk() && json["Command"].toString() == "LayoutReceived";
}

}  // namespace

void ProductSettingsPages::record(const juce::String& text) {
    if (text.isEmpty())
        return;
    if (texts.size() >= kMaxTexts) {
        // Frees one place by dropping the first text that is not a layout, unparsable ones
        // included; when all are layouts, the new text is lost.
        for (int i = 0; i < texts.size(); ++i)
            if (!isLayout(texts[i])) {
                texts.remove(i);
                break;
            }
        if (texts.size() >= kMaxTexts)
            return;
    }
    texts.add(text);
}

void ProductSettingsPages::replayInto(ProductSettings& tab) const {
    for (const auto& text : texts)
        tab.applySettingsJson(text);
}

}  // namespace ui::editor
