/*
 * Shows a fixed offline warning whose one button closes it; being alone, that button is also the
 * default.
 */
#include "ui/dialogs/AppIsOfflineDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

AppIsOfflineDialog::AppIsOfflineDialog()
    : ButtonDialog("Connection error", "You seem to be offline.\nPlease go online and try again.",
                   getImageResource("warningdialogicon_png"), {"OK"}) {
    bindButtons({[this] { close(); }});
}

}  // namespace ui
