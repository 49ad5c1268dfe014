#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// Overwrite the edited user SonoCraft, or save it as a new one.
class UserSonocraftSaveDialog : public ButtonDialog {
public:
    UserSonocraftSaveDialog();

    void prepare();
    void cancel();
    void overwrite();
    void saveAsNew();
};

}  // namespace ui
