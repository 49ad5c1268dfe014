#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// The notice that a content process found no connection.
class AppIsOfflineDialog : public ButtonDialog {
public:
    AppIsOfflineDialog();
};

}  // namespace ui
