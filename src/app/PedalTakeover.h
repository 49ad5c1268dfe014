#pragma once

#include "model/SonocraftSaving.h"

#include <functional>
#include <optional>

namespace app {

class ApplicationCore;

// The pedal itself, not the user, brings up another preset or slot while the
// edited preset has edits not saved (a footswitch, the selector). Made before
// a handler follows the pedal, it takes those edits aside; when it goes and
// the current slot no longer holds them, the user is offered to save them.
// The pedal has moved on already: staying with the edit is no choice. Edits
// dropped there stay in the slot of a pedal whose selector left it, which the
// user is told.
class PedalTakeover {
public:
    // `afterAnswer` runs once the user has answered the offer: the pedal may
    // have moved on again while it was up.
    explicit PedalTakeover(ApplicationCore& core, std::function<void()> afterAnswer = {});
    ~PedalTakeover();

    PedalTakeover(const PedalTakeover&) = delete;
    PedalTakeover& operator=(const PedalTakeover&) = delete;

private:
    ApplicationCore& core;
    std::optional<model::KeptEdits> kept;
    model::SlotPresetModel* editedSlot = nullptr;
    // Where the edits were made, when a selector chooses among the pedal's slots.
    int selectorProductId = -1;
    int selectorSlotIndex = -1;
    std::function<void()> afterAnswer;
};

}  // namespace app
