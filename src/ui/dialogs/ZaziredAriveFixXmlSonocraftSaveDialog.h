#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/InputDialog.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveResultDialog.h"

namespace ui {

// Developer mode: export the released SonoCraft open in the editor under its
// own id, with its title confirmed or changed.
class ZaziredAriveFixXmlSonocraftSaveDialog : public InputDialog {
public:
    static constexpr const char* kRefusedCharacters = "Please use only characters and digits in the artist name";
    static constexpr const char* kEmptyTitle =
        "You can't export a sonocraft with an empty SonoCraft title.\nEnter a cool title for your SonoCraft";
    static constexpr const char* kNothingToFix =
        "Only a released SonoCraft with an artist can be fixed.\nOpen one in the editor first.";

    ZaziredAriveFixXmlSonocraftSaveDialog(DialogServicesIf& services,
                                          ZaziredAriveXmlSonocraftSaveResultDialog& resultDialog);

    void prepare();
    void cancel();
    void exportXml();

private:
    DialogServicesIf& services;
    ZaziredAriveXmlSonocraftSaveResultDialog& resultDialog;
};

}  // namespace ui
