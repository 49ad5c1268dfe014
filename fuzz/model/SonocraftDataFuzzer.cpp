// Loads untrusted preset data into the edited SonoCraft of a slot. The first
// byte picks the product, the second its effect, the rest is the data, so
// short and odd-sized blocks reach every layout.
#include "model/ProductStateList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static model::ProductStateList list;
    if (size < 2 || list.getStateCount() == 0)
        return 0;
    auto* state = list.getState(data[0] % list.getStateCount());
    auto* slot = state->getSlot(0);
    if (slot == nullptr || slot->effects.isEmpty())
        return 0;
    slot->selectEffect(slot->effects.getReference(data[1] % slot->effects.size()).name);
    slot->loadSonocraftData(data + 2, size - 2);
    return 0;
}
