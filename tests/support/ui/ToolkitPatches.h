#pragma once

#include <gtest/gtest.h>

// Which of our patches of the toolkit the build applied (cmake/SonocraftJuce.cmake):
// a patch a newer toolkit no longer fits is left out with a warning at
// configure time, and the tests of what it changes are skipped and say why
// (each also named with its patch in TOOLKIT_PATCH_TESTS of its CMakeLists.txt).
namespace uitest {

// The timer thread and the message loop sleep until they have work.
constexpr bool kEventsIdlePatched = SONOCRAFT_PATCHED_juce_events_idle;
// Frame timers, pointer polls, active-window checks and a button hidden by its
// click stop once there is nothing to do.
constexpr bool kGuiIdlePatched = SONOCRAFT_PATCHED_juce_gui_basics_idle;
// Menus and lists stay open when the window manager activates the window.
constexpr bool kMenusPatched = SONOCRAFT_PATCHED_juce_gui_basics_menus;
// The Menu key comes as a key press.
constexpr bool kMenuKeyPatched = SONOCRAFT_PATCHED_juce_gui_basics_menukey;

}  // namespace uitest

// Skips the test (from its body or SetUp) when the build left the patch out.
#define SKIP_WITHOUT_TOOLKIT_PATCH(patched, patches)                \
    if (!(patched))                                                 \
    GTEST_SKIP() << "the installed JUCE does not take " patches     \
                    " (see the configure warning), so it is built " \
                    "without it and what it changes cannot be tested"
