#pragma once

#include <map>
#include <set>

// For tests that open real windows under Xvfb: which top-level windows the
// server created, mapped (showed) and destroyed, from a connection of its own,
// since the watch started. Make it after the toolkit has opened the display,
// so only the windows made later are counted. A window manager's frame stands
// for the window it holds: a framed window is shown and taken away through
// its frame.
namespace uitest {

class TopLevelWindowWatch {
public:
    using WindowId = unsigned long;

    struct Seen {
        std::set<WindowId> created;
        std::set<WindowId> mapped;
        std::set<WindowId> destroyed;
    };

    TopLevelWindowWatch();
    ~TopLevelWindowWatch();
    TopLevelWindowWatch(const TopLevelWindowWatch&) = delete;
    TopLevelWindowWatch& operator=(const TopLevelWindowWatch&) = delete;

    // False when there is no X display (not run under xvfb-run).
    bool isAvailable() const { return display != nullptr; }

    // Everything the server did up to what the watched clients have flushed.
    Seen seen();

private:
    void* display = nullptr;
    Seen events;                                 // as the server told them, frames included
    std::map<WindowId, WindowId> clientOfFrame;  // the window each frame took in
};

}  // namespace uitest
