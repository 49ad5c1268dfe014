#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/EntityCollections.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "ui/librarian/browse/BrowseEventSinkIf.h"
#include "ui/librarian/browse/BrowseModelIf.h"
#include "ui/librarian/browse/BrowseTabs.h"
#include "ui/librarian/browse/NavigationStack.h"
#include "ui/librarian/browse/PaneLayoutSettings.h"

#include <juce_core/juce_core.h>

#include <array>

namespace librarian {

// The one object behind the library pane: which tab is shown, how deep the
// user went in each (one navigation stack per tab), and the list or detail
// built for the level shown, handed out as JSON text. It changes the storage's
// shared selection at every step and restores it from the stacks.
// Message thread only; it holds no lock of its own.
class LibraryBrowseState {
public:
    // What the browse state works with. The storage and the model outlive it.
    struct Services {
        appdatabase::SonocraftStorage* storage = nullptr;
        BrowseModelIf* model = nullptr;
        PaneLayoutSettings* paneLayout = nullptr;  // null: no editor flag to clear
        BrowseEventSinkIf* events = nullptr;       // null until the application sets it
        juce::String contentImageFolder;           // image keys are this, "/", the file name
    };

    static constexpr const char* kFirmwareNotice = "!! Your pedal needs an update to use this effect !!\n\n";
    static constexpr const char* kMultipleSonocrafts = "Multiple sonocrafts";

    // What syncWithPedalSelection asks the application to show.
    enum PedalSelectionResult { closeEditor = 0, openEditor = 1, showDetail = 2 };

    explicit LibraryBrowseState(Services services);

    // ---- tabs and navigation (the JSON of the level shown) ----
    juce::String showLibraryTab(double x) { return selectTab(LibraryTab::library, x, false); }
    juce::String showTemplatesTab(double x) { return selectTab(LibraryTab::templates, x, false); }
    juce::String showFavoritesTab(double x) { return selectTab(LibraryTab::favorites, x, false); }
    juce::String showUserTab(double x) { return selectTab(LibraryTab::user, x, false); }
    juce::String showBoardsTab(double x) { return selectTab(LibraryTab::boards, x, false); }
    juce::String selectTab(LibraryTab tab, double x, bool reset);
    // The keyboard's place in the list shown (-1 for none), kept with its
    // level for when it shows again: before another tab is chosen.
    void keepKeyboardPlace(int row);
    juce::String resetCurrentTab() { return selectTab(currentTab, 0.0, true); }
    void resetNavigation();
    // On a row that pairs two boards, secondHalf chooses the second of them (slot B).
    juce::String rowClicked(int row, double x, bool secondHalf = false);
    juce::String navigateBack();
    // A long list comes a page at a time: this is true while a page follows,
    // and showMoreRows adds it (the rows shown stay as they are).
    bool hasMoreRows() const { return moreRows; }
    juce::String showMoreRows();
    // "" before the first tab switch.
    juce::String refreshCurrentContent();
    // "" while no preset is selected.
    juce::String getSelectedPresetDetailJson(bool sendToPedal);
    // The storage's selected preset; "" while none is.
    juce::String getSelectedSonocraftId() const;
    // The preset just chosen waits for the answer about the edits of the
    // edited one: its detail is not shown until the application shows it.
    bool choiceAwaitsAnswer() const { return services.events != nullptr && services.events->choiceAwaitsAnswer(); }
    // Whether another program's lock has cut a read of the library short
    // since the last time this was asked.
    bool takeReadsRefusedByLock();
    // Whether another program holds the library locked against reads right
    // now; answers at once.
    bool isLibraryLocked() const { return services.storage->isLockedAgainstReads(); }
    // The shown preset marked or unmarked; false when the library refused it.
    bool addFavorite();
    bool removeFavorite();
    // The selected preset's description written; false when the library refused it.
    bool setSelectedDescription(const juce::String& text);
    int syncWithPedalSelection();
    void updateConnectedOnlyLists();
    void refreshBrowseFilter();

    // ---- builders (each replaces the current list or detail and returns it) ----
    juce::var createListDescription(const juce::Array<juce::var>& rows, const juce::String& contentType);
    juce::var createUiState() const;
    void addPresetProperties(juce::DynamicObject& object, const appdatabase::BE_Sonocraft& preset) const;
    void addDetailProperties(juce::DynamicObject& object, const appdatabase::BE_Sonocraft& preset) const;
    juce::var createPresetGroupsByProduct(const appdatabase::SonocraftGroups& groups);
    juce::var createPresetGroupsByArtist(const appdatabase::SonocraftGroups& groups);
    juce::var createEffectList(const appdatabase::EffectList& effects, const juce::StringArray& effectNames);
    juce::var createArtistList(const appdatabase::ArtistList& artists);
    juce::var createProductList(const appdatabase::ProductList& products);
    juce::var createUserPresetList(const appdatabase::SonocraftList& presets);
    juce::var createBoardList();
    juce::var createABBoardList();
    juce::var createCurrentBoardItem();
    juce::var createSonocraftList(const appdatabase::SonocraftList& presets);
    juce::var createSonocraftDetail(bool sendToPedal);

    // ---- state, for the panes and tests ----
    LibraryTab getCurrentTab() const { return currentTab; }
    BrowseMode getBrowseMode() const { return browseMode; }
    int getLevel() const { return stack().getLevel(); }
    const juce::var& getCurrentList() const { return currentList; }
    const juce::var& getCurrentDetail() const { return currentDetail; }
    const juce::String& getLastJson() const { return lastJson; }
    const juce::String& getBrowseFilterText() const { return browseFilter; }
    const juce::Array<int>& getConnectedOnlyProductIds() const { return connectedOnlyProductIds; }
    const juce::StringArray& getConnectedOnlyArtistIds() const { return connectedOnlyArtistIds; }
    void setConnectedOnlyLists(const juce::Array<int>& productIds, const juce::StringArray& artistIds);

    // The product's entry in the product-to-effects map holds two or more effects.
    static bool isMultiEffect(int contentProductId);
    // Every "[productname]" of the text replaced by the name.
    static juce::String replaceProductName(const juce::String& text, const juce::String& productName);

private:
    static constexpr int kNoSelection = appdatabase::kNoSelection;

    NavigationStack& stack() { return navigationStacks[static_cast<size_t>(currentTab)]; }
    const NavigationStack& stack() const { return navigationStacks[static_cast<size_t>(currentTab)]; }

    // Navigation primitives on the current tab's stack.
    void saveNavigationEntry(double x, bool automatic);
    void pushNavigationEntry(bool automatic, double x);
    void restoreNavigationEntry();
    void popNavigationEntries();
    juce::var buildCurrentLevel();
    juce::var advance(double x, int row);
    juce::var advanceAutomatically() { return advance(-1.0, -1); }
    void applyRowSelection(int row);
    // The board a click on that board row chooses.
    juce::String chosenBoardId(const juce::var& row, int rowIndex) const;
    juce::String toJson(const juce::var& description);

    // Level handlers of the five browse modes.
    juce::var buildByProductLevel(int level);
    juce::var buildByArtistLevel(int level);
    juce::var buildFavoritesLevel(int level);
    juce::var buildUserLevel(int level);
    juce::var buildBoardsLevel(int level);
    juce::var showDetailBelowList();
    // The lists read a page at a time: a product's (an effect's) presets by
    // artist, the presets of a selection (the favourites, an artist's of a
    // product and effect), an artist's presets of a product and effect, and
    // the same of the user's own presets.
    enum class PagedList { productGroups, effectGroups, selection, artistAndProduct, userPresets };
    struct PagedListKey {
        PagedList list = PagedList::productGroups;
        juce::String artistId;
        int productId = kNoSelection;
        int effectId = kNoSelection;
        bool operator==(const PagedListKey& other) const;
    };
    // Reads the list's first page; while a refresh rebuilds the list shown,
    // as many rows as it showed, so that no row shown drops out.
    void startPages(const PagedListKey& key);
    // Adds the page after those read; false when the read failed.
    bool readNextPage();
    size_t pagedRowCount() const;
    // The list of the pages read; moreRows while a page follows.
    juce::var showPages();
    juce::var createPagedList();
    void setTabCaption();
    // The effects for which the presets query gives any preset, with the
    // effect-type name of the first preset of each.
    template <typename FirstPresetOf>
    juce::var createEffectListOfNonEmpty(const appdatabase::EffectList& effects, FirstPresetOf firstPresetOf);
    // The paged list, or with exactly one preset, that preset selected and its detail.
    juce::var showPresetsOrTheOnlyOne(const PagedListKey& key);

    // Row parts.
    juce::String imagePath(const juce::String& fileName) const;
    int connectedContentProductId() const;
    bool isListedWhileGated(int contentProductId, int modelId) const;
    juce::var createSlotObject(const model::BoardSlotAssignment& slot, bool withArtist) const;
    juce::var createPresetGroupRow(const appdatabase::SonocraftList& group, bool byProduct) const;

    Services services;
    juce::var currentList;
    juce::var currentDetail;
    // The storage's count of reads refused by a lock when last asked.
    juce::uint32 readsRefusedByLockSeen = 0;
    juce::var emptyContent;
    bool tabSelected = false;
    juce::String libraryCaption = "Artist Sonocrafts";
    juce::String templatesCaption = "Templates";
    juce::String userCaption = "User SonoCrafts";
    juce::String boardsCaption = "Boards";
    juce::String lastJson;
    juce::String browseFilter;
    LibraryTab currentTab = LibraryTab::templates;
    BrowseMode browseMode = BrowseMode::byArtist;
    bool visibleFavoriteButton = false;
    bool visibleBackButton = false;
    juce::String textContentFrame;
    double listYPos = 0.0;
    // Set while a row click builds: only then does a preset detail send.
    bool sendOnDetail = false;
    // Set while a click on the second half of an A/B board row builds.
    bool secondHalfChosen = false;
    // The current list shows the pages read so far of the list pagedKey
    // names, grouped or plain; moreRows while a page follows.
    bool moreRows = false;
    PagedListKey pagedKey;
    appdatabase::SonocraftGroups pagedGroups;
    appdatabase::SonocraftList pagedPresets;
    appdatabase::SonocraftPagePosition pagePosition;
    // Set while refreshCurrentContent rebuilds the level shown.
    bool keepingRowsShown = false;
    // While going back builds a paged list: the rows it reads at least.
    int rowsToShow = 0;
    std::array<NavigationStack, kLibraryTabCount> navigationStacks;
    juce::Array<int> connectedOnlyProductIds;
    juce::StringArray connectedOnlyArtistIds;
};

}  // namespace librarian
