#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// Asks before a user SonoCraft is deleted; the result list knows which.
class UserSonocraftDeleteDialog : public ButtonDialog {
public:
    UserSonocraftDeleteDialog();

    void cancel();
    void confirmDelete();
};

}  // namespace ui
