#include "app/WindowGeometry.h"

namespace app {

namespace {

bool holds(juce::Rectangle<int> area, juce::Point<int> point) {
    return area.getX() <= point.x && point.x < area.getRight() && area.getY() <= point.y && point.y < area.getBottom();
}

}  // namespace

WindowGeometry WindowGeometry::restore(juce::Rectangle<int> saved, bool closedMaximised,
                                       const juce::Array<juce::Rectangle<int>>& userAreas,
                                       juce::Rectangle<int> mainUserArea) {
    WindowGeometry geometry;
    juce::Array<juce::Rectangle<int>> areas;
    for (const auto& area : userAreas)
        if (area.getWidth() > 0 && area.getHeight() > 0)
            areas.add(area);
    const auto point = saved.getPosition();
    const bool hasSize = saved.getWidth() > 0 && saved.getHeight() > 0;

    if (hasSize && closedMaximised && !areas.isEmpty()) {
        bool found = false;
        for (const auto& area : areas) {
            if (holds(area, point)) {
                geometry.position = point;
                geometry.contentSize = {area.getWidth(), area.getHeight()};
                found = true;
            }
        }
        if (!found) {
            // The display it was on is gone: take the one at the same left
            // edge nearest in height, else the first.
            auto chosen = areas.getFirst();
            int bestDistance = -1;
            for (const auto& area : areas) {
                const int distance = std::abs(area.getY() - point.y);
                if (area.getX() == point.x && (bestDistance < 0 || distance < bestDistance)) {
                    chosen = area;
                    bestDistance = distance;
                }
            }
            int topOffset = -1;
            for (const auto& area : areas)
                if (area.getX() == 0 && area.getY() >= 0 && (topOffset < 0 || area.getY() < topOffset))
                    topOffset = area.getY();
            geometry.position = chosen.getPosition();
            geometry.contentSize = {chosen.getWidth(), chosen.getHeight() - topOffset};
        }
        geometry.fullScreen = true;
        geometry.applied = true;
        return geometry;
    }

    if (hasSize && !closedMaximised) {
        for (const auto& area : areas) {
            if (holds(area, point)) {
                geometry.position = point;
                geometry.contentSize = {saved.getWidth(), saved.getHeight()};
                geometry.applied = true;
            }
        }
    }

    if (!geometry.applied && !closedMaximised) {
        const int height = mainUserArea.getHeight();
        geometry.contentSize = height >= 768 ? juce::Rectangle<int>(1023, 768)
                                             : juce::Rectangle<int>(static_cast<int>(height * 1.33203125), height);
        geometry.centred = true;
        geometry.applied = true;
    }
    return geometry;
}

}  // namespace app
