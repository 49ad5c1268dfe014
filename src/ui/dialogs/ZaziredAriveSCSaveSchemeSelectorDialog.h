#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// Developer mode: save normally, or export as an XML SonoCraft.
class ZaziredAriveSCSaveSchemeSelectorDialog : public ButtonDialog {
public:
    explicit ZaziredAriveSCSaveSchemeSelectorDialog(DialogServicesIf& services);

    void saveNormal();
    void saveAsXml();

private:
    DialogServicesIf& services;
};

}  // namespace ui
