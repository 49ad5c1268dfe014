#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// Developer mode: fix an existing released SonoCraft, or export a new one.
class ZaziredAriveXmlSonocraftSaveDialog : public ButtonDialog {
public:
    explicit ZaziredAriveXmlSonocraftSaveDialog(DialogServicesIf& services);

    void fixExisting();
    void createNew();

private:
    DialogServicesIf& services;
};

}  // namespace ui
