#include "ui/dialogs/OKMessageDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

OKMessageDialog::OKMessageDialog()
    : ButtonDialog("title_message", "subtitle_message", getImageResource("warningdialogicon_png"), {"OK"}) {
    bindButtons({[this] { acknowledge(); }});
}

void OKMessageDialog::acknowledge() {
    close();
    setTitle(titleText);
    setMessage(messageText);
}

}  // namespace ui
