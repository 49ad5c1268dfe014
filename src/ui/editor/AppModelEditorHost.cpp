#include "ui/editor/AppModelEditorHost.h"

namespace ui::editor {

bool AppModelEditorHost::isSelectedSonocraftUser() const {
    const auto selected = appModel.getStorage().getCurrentSonocraft();
    return selected != nullptr && selected->isUser;
}

}  // namespace ui::editor
