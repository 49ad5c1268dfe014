#pragma once

#include "framework/commands/EntityDescriptor.h"
#include "framework/datamodel/LiveSonocraft.h"

namespace framework::commandProtocol {

// Cuts a live preset down to what a live-preset read asks for: the layer
// named by the root's "layer" attribute, and under
// "liveSonocraft" -> "LiveSonocraftLayer" the effect and modifier sections
// (and within them the parameters) named by their "id" attributes.
class LiveSonocraftCutter {
public:
    // request is the root of the read's descriptor; layerNode its
    // "LiveSonocraftLayer" node.
    LiveSonocraftCutter(const commands::EntityDescriptor& request, const commands::EntityDescriptor& layerNode);

    void cutDown(datamodel::LiveSonocraft& live) const;

private:
    void cutDownEffects(datamodel::LiveSonocraftLayer& layer) const;
    void cutDownModifiers(datamodel::LiveSonocraftLayer& layer) const;

    const commands::EntityDescriptor& request;
    const commands::EntityDescriptor& layerNode;
};

}  // namespace framework::commandProtocol
