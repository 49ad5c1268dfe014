/*
 * Passes a clicked link's address to the opener stored at construction, if one was given.
 */
#include "ui/pages/OpenerLink.h"

#include <utility>

namespace ui {

OpenerLink::OpenerLink(Opener openerToUse) : opener(std::move(openerToUse)) {}

void OpenerLink::clicked() {
    if (opener && getURL().isWellFormed())
        opener(getURL());
}

}  // namespace ui
