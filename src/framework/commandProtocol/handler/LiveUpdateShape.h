#pragma once

#include "framework/datamodel/views/AssignedLiveSonocraft.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace framework::commandProtocol {

// Which values a live-preset update (1014) changes: its slot, its update
// type, and per layer the section ids and parameter ids it carries. When two
// queued updates have the same shape the newer one overwrites every value of
// the older one, so the older can be dropped without losing an edit.
class LiveUpdateShape {
public:
    // The shape of an update whose layer 1 carries sections of one kind only
    // (effect sections or modifier sections, not both). Updates that carry
    // both kinds (a whole preset) or carry nothing in layer 1 have no shape:
    // they are never replaced.
    static std::optional<LiveUpdateShape> of(const datamodel::views::AssignedLiveSonocraft& update);

    bool operator==(const LiveUpdateShape& other) const;
    bool operator!=(const LiveUpdateShape& other) const { return !(*this == other); }

private:
    struct SectionShape {
        int32_t id = 0;
        std::vector<int64_t> parameterIds;
        std::vector<int64_t> statusParameterIds;

        bool operator==(const SectionShape& other) const;
    };

    struct LayerShape {
        int32_t key = 0;
        std::vector<SectionShape> sections;

        bool operator==(const LayerShape& other) const;
    };

    static LayerShape shapeOfLayer(int32_t key, const datamodel::LiveSonocraftLayer& layer, bool modifierSections);

    bool modifierSections = false;
    int32_t slotNumber = 0;
    uint32_t updateType = 0;
    std::vector<LayerShape> layers;
};

}  // namespace framework::commandProtocol
