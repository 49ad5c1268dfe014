/*
 * Forwards commands to the application-wide invoker and favourite changes to the browse state,
 * whose result is returned.
 */
#include "ui/librarian/AppDetailHost.h"

#include "ui/pages/ApplicationCommandManager.h"

namespace librarian {

void AppDetailHost::invokeCommand(int commandId) {
    ui::invokeApplicationCommand(commandId);
}

bool AppDetailHost::setFavorite(bool favorite) {
    return favorite ? browseState.addFavorite() : browseState.removeFavorite();
}

}  // namespace librarian
