#include "ui/librarian/AppDetailHost.h"

#include "ui/pages/ApplicationCommandManager.h"

namespace librarian {

void AppDetailHost::invokeCommand(int commandId) {
    ui::invokeApplicationCommand(commandId);
}

void AppDetailHost::setFavorite(bool favorite) {
    if (favorite)
        browseState.addFavorite();
    else
        browseState.removeFavorite();
}

}  // namespace librarian
