/*
 * Checks how LiveSonocraftCutter reduces a preset to the parts that a read request names. Each
 * case builds an entity descriptor with Request, lets cutDown change a full preset in place, and
 * compares the compact text from describe with the expected one. The root node carries the choice
 * of layer, while the layer node below it carries the sections and parameters.
 */
#include "framework/commandProtocol/handler/LiveSonocraftCutter.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using framework::commandProtocol::LiveSonocraftCutter;
using framework::commands::EntityDescriptor;
using namespace framework::datamodel;

// Layers 1 and 2, each with effect sections 1 and 2 and modifier sections 1
// and 2, every section with parameters 1 and 2.
LiveSonocraft fullPreset() {
    LiveSonocraft live;
    for (const auto key : liveSonocraftLayerIds) {
        auto& layer = live.getOrCreateLayer(key);
        for (int32_t section : {1, 2}) {
            layer.effects.push_back(
                SonocraftEffectSection(section, {SonocraftParameter(1, 0), SonocraftParameter(2, 0)}));
            layer.modifiers.push_back(SonocraftModifierSection(
                section, {SonocraftModifiableParameter(1, 1, 1, {}), SonocraftModifiableParameter(2, 1, 2, {})}));
        }
    }
    return live;
}

// "L1 E1(1,2) E2(1,2) M1(1,2) M2(1,2); L2 ..."
std::string describe(const LiveSonocraft& live) {
    std::string text;
    for (const auto& [key, layer] : live.layers) {
        text += (text.empty() ? "L" : "; L") + std::to_string(key);
        const auto ids = [](const auto& parameters) {
            std::string list;
            for (const auto& p : parameters)
                list += (list.empty() ? "" : ",") + std::to_string(p.id);
            // A section left without parameters prints as "()", which keeps it distinct from a
            // section that was removed.
            return "(" + list + ")";
        };
        for (const auto& s : layer.effects)
            text += " E" + std::to_string(s.id) + ids(s.presetParameters);
        for (const auto& s : layer.modifiers)
            text += " M" + std::to_string(s.id) + ids(s.parameters);
    }
    return text;
}

// Builds the descriptor tree of a read: root, liveSonocraft, LiveSonocraftLayer, then one node per
// section with one parameter node inside. A negative number leaves the attribute out, which means
// "not narrowed down".
struct Request {
    EntityDescriptor root{"AssignedLiveSonocraft"};

    explicit Request(int32_t layer) {
        if (layer >= 0)
            root.addIntAttribute("layer", layer);
        root.addChild("liveSonocraft").addChildToDeepest("LiveSonocraftLayer");
    }

    // Walks down from the root on each call; a stored pointer would go stale when a Request is
    // copied into the case table.
    EntityDescriptor& layerNode() { return root.children.front().children.front(); }
    const EntityDescriptor& layerNode() const { return root.children.front().children.front(); }

    Request& effect(int32_t section, int32_t parameter = -1) {
        return addSection("scEffectSection", "scParameter", section, parameter);
    }

    Request& modifier(int32_t section, int32_t parameter = -1) {
        return addSection("scModifierSection", "scModifiableParameter", section, parameter);
    }

    Request& addSection(const char* name, const char* parameterName, int32_t section, int32_t parameter) {
        EntityDescriptor node(name);
        if (section >= 0)
            node.addIntAttribute("id", section);
        EntityDescriptor parameterNode(parameterName);
        if (parameter >= 0)
            parameterNode.addIntAttribute("id", parameter);
        // The parameter node is added even without an id, and before the section node is copied
        // into the tree, since later changes to the local node would not reach it.
        node.children.push_back(parameterNode);
        layerNode().children.push_back(node);
        return *this;
    }
};

TEST(LiveSonocraftCutterTest, KeepsWhatTheReadNames) {
    struct Case {
        const char* name;
        Request request;
        const char* expected;
    };
    // Two results are easy to mix up: an unknown section id, such as 9, leaves the sections as
    // they were, while an unknown parameter id in a known section, such as 7 in section 1, keeps
    // the section but empties it.
    const Case cases[] = {
        {"no section nodes", Request(-1), "L1; L2"},
        {"whole layer 2", Request(2).effect(-1).modifier(-1), "L2 E1(1,2) E2(1,2) M1(1,2) M2(1,2)"},
        {"one effect parameter of layer 2", Request(2).effect(2, 1), "L2 E2(1)"},
        {"one modifier section of layer 1", Request(1).modifier(1), "L1 M1(1,2)"},
        {"one modifiable parameter, both layers", Request(-1).modifier(2, 2).effect(1),
         "L1 E1(1,2) M2(2); L2 E1(1,2) M2(2)"},
        {"a section the layer lacks is left alone", Request(1).effect(9, 1).modifier(9),
         "L1 E1(1,2) E2(1,2) M1(1,2) M2(1,2)"},
        {"a parameter the section lacks", Request(1).effect(1, 7), "L1 E1()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto live = fullPreset();
        LiveSonocraftCutter(c.request.root, c.request.layerNode()).cutDown(live);
        EXPECT_EQ(describe(live), c.expected);
    }
}

TEST(LiveSonocraftCutterTest, WithoutANamedLayerEmptyLayersAreSkipped) {
    auto live = fullPreset();
    // Layer 2 keeps its key but has no sections, so it must survive as a bare "L2" while layer 1
    // is cut to effect section 1.
    live.layers[kLayer2] = LiveSonocraftLayer();
    Request request(-1);
    request.effect(1);

    LiveSonocraftCutter(request.root, request.layerNode()).cutDown(live);

    EXPECT_EQ(describe(live), "L1 E1(1,2); L2");
}

}  // namespace
