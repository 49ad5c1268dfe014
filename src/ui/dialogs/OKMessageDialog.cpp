#include "ui/dialogs/OKMessageDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

OKMessageDialog::OKMessageDialog() : ButtonDialog({}, {}, getImageResource("warningdialogicon_png"), {"OK"}) {
    bindButtons({[this] { acknowledge(); }});
}

void OKMessageDialog::prepare(const juce::String& title, const juce::String& text) {
    setTitle(title);
    setMessage(text);
    resetIcon();
}

}  // namespace ui
