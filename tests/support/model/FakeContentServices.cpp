/*
 * Writes each content step to a list in call order, with forced runs marked as such, and returns
 * the result the test has chosen.
 */
#include "model/FakeContentServices.h"

namespace support::model {

bool FakeContentServices::downloadContentXml(bool& changed, bool force) {
    steps.add(force ? "download forced" : "download");
    // Set even when the download is made to fail.
    changed = contentChanged;
    return downloadSucceeds;
}

void FakeContentServices::updateDatabaseFromXml(bool force) {
    steps.add(force ? "import forced" : "import");
}

bool FakeContentServices::downloadMissingImages() {
    steps.add("images");
    return imagesSucceed;
}

bool FakeContentServices::reloadAllContent() {
    steps.add("reload");
    return reloadSucceeds;
}

}  // namespace support::model
