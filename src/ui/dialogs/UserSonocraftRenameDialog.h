#pragma once

#include "ui/dialogs/UserSonocraftNameDialog.h"

namespace ui {

// A new name for a user SonoCraft; the unchanged name just closes.
class UserSonocraftRenameDialog : public UserSonocraftNameDialog {
public:
    explicit UserSonocraftRenameDialog(DialogServicesIf& services);

    void submit();
};

}  // namespace ui
