/*
 * Works out where the window opens from plain rectangles, keeping no state. restore drops empty
 * areas, then looks for a home area by the saved corner, by the largest overlap and, for a
 * maximised window, by the left edge; fitInside then clamps the size before the place. Without a
 * home or a usable saved size, the first-start size is returned, marked as centred.
 * changedByTheUser stands apart and compares an asked place with a later one.
 */
#include "app/WindowGeometry.h"

namespace app {

namespace {

// Right and bottom edges lie outside: of two areas 1920 wide side by side, x = 1920 belongs to the
// second only.
bool holds(juce::Rectangle<int> area, juce::Point<int> point) {
    return area.getX() <= point.x && point.x < area.getRight() && area.getY() <= point.y && point.y < area.getBottom();
}

// Areas that are apart or merely touch give 0.
int overlap(juce::Rectangle<int> a, juce::Rectangle<int> b) {
    const auto common = a.getIntersection(b);
    return common.getWidth() * common.getHeight();
}

// The first-start size: 1023 x 768, or that proportion on a lower area.
juce::Rectangle<int> firstStartSize(juce::Rectangle<int> mainUserArea) {
    const int height = mainUserArea.getHeight();
    // The height alone decides, and the cast cuts the fraction off: 720 gives 959 x 720.
    return height >= 768 ? juce::Rectangle<int>(1023, 768)
                         : juce::Rectangle<int>(static_cast<int>(height * 1.33203125), height);
}

// For a maximised window whose display is gone: the area at the same left
// edge nearest in height, else the first.
juce::Rectangle<int> replacementArea(const juce::Array<juce::Rectangle<int>>& areas, juce::Point<int> point) {
    auto chosen = areas.getFirst();
    int bestDistance = -1;
    for (const auto& area : areas) {
        const int distance = std::abs(area.getY() - point.y);
        // A negative bestDistance means no match yet; on equal distances the earlier area stays.
        if (area.getX() == point.x && (bestDistance < 0 || distance < bestDistance)) {
            chosen = area;
            bestDistance = distance;
        }
    }
    return chosen;
}

}  // namespace

juce::Rectangle<int> WindowGeometry::fitInside(juce::Rectangle<int> content, juce::Rectangle<int> workArea,
                                               juce::BorderSize<int> frame) {
    const auto room = frame.subtractedFrom(workArea);
    // The minimum is applied last and so beats the room: content 1000 wide in a room of 700
    // becomes 790.
    const int width = juce::jmax(kMinimumWidth, juce::jmin(content.getWidth(), room.getWidth()));
    const int height = juce::jmax(kMinimumHeight, juce::jmin(content.getHeight(), room.getHeight()));
    // The inner jmax keeps the upper limit from falling below the lower one. With a room from 0 to
    // 700 and a width of 790, -90 is raised to 0 and x becomes 0.
    const int x = juce::jlimit(room.getX(), juce::jmax(room.getX(), room.getRight() - width), content.getX());
    const int y = juce::jlimit(room.getY(), juce::jmax(room.getY(), room.getBottom() - height), content.getY());
    return {x, y, width, height};
}

bool WindowGeometry::changedByTheUser(juce::Rectangle<int> asked, juce::Rectangle<int> now,
                                      juce::BorderSize<int> frame) {
    if (now.getWidth() != asked.getWidth() || now.getHeight() != asked.getHeight())
        return true;
    // A maximised window's frame may lack its side borders and be a little
    // lower; the frame last read may still be that one.
    constexpr int kFrameChange = 4;
    const auto shift = now.getPosition() - asked.getPosition();
    // With a frame of 1 at the left and 30 at the top, shifts of 0 to 5 across and 0 to 34 down do
    // not count as a change.
    return shift.x < 0 || shift.x > frame.getLeft() + kFrameChange || shift.y < 0 ||
           shift.y > frame.getTop() + kFrameChange;
}

WindowGeometry WindowGeometry::restore(juce::Rectangle<int> saved, bool closedMaximised,
                                       const juce::Array<juce::Rectangle<int>>& userAreas,
                                       juce::Rectangle<int> mainUserArea) {
    juce::Array<juce::Rectangle<int>> areas;
    for (const auto& area : userAreas)
        if (area.getWidth() > 0 && area.getHeight() > 0)
            areas.add(area);

    WindowGeometry geometry;
    // Set before an area is chosen, so the first-start result carries it too.
    geometry.maximised = closedMaximised;
    if (saved.getWidth() > 0 && saved.getHeight() > 0 && !areas.isEmpty()) {
        juce::Rectangle<int> home;
        for (const auto& area : areas)
            if (holds(area, saved.getPosition()))
                home = area;  // the last of several wins
        if (home.isEmpty()) {
            // Starting from 0 with a strict comparison, an area without overlap is not taken, and
            // the first of equals wins.
            int most = 0;
            for (const auto& area : areas)
                if (const int common = overlap(area, saved); common > most) {
                    most = common;
                    home = area;
                }
        }
        if (home.isEmpty() && closedMaximised)
            home = replacementArea(areas, saved.getPosition());
        if (!home.isEmpty()) {
            geometry.workArea = home;
            geometry.content = fitInside(saved, home, {});
            return geometry;
        }
    }
    geometry.workArea = mainUserArea;
    geometry.content = firstStartSize(mainUserArea);
    geometry.centred = true;
    return geometry;
}

}  // namespace app
