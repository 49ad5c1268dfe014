#pragma once

namespace librarian {

// The browse state's tab numbering: the index of its navigation stacks.
enum class LibraryTab { library = 0, templates = 1, favorites = 2, user = 3, boards = 4 };
inline constexpr int kLibraryTabCount = 5;

// The pane's own numbering, in the order of its navigation bar. A separate
// type so that the two are never mixed up.
enum class NavigationBarTab { user = 0, library = 1, templates = 2, favorites = 3, pedal = 4 };

// How a tab browses.
enum class BrowseMode { byProduct = 0, byArtist = 1, favorites = 2, user = 3, boards = 4 };

constexpr LibraryTab toLibraryTab(NavigationBarTab tab) {
    switch (tab) {
        case NavigationBarTab::user:
            return LibraryTab::user;
        case NavigationBarTab::library:
            return LibraryTab::library;
        case NavigationBarTab::templates:
            return LibraryTab::templates;
        case NavigationBarTab::favorites:
            return LibraryTab::favorites;
        case NavigationBarTab::pedal:
            return LibraryTab::boards;
    }
    return LibraryTab::templates;
}

}  // namespace librarian
