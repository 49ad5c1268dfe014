/*
 * Turns the user's steps through the library pane into JSON text for the level shown. A tab
 * change, a row click or going back first adjusts the current tab's navigation stack and the
 * storage's shared selection, then buildCurrentLevel hands over to the level handler of the browse
 * mode. A handler with only one choice to offer may advance by itself, which runs
 * buildCurrentLevel again one level deeper. Long lists are read a page at a time into pagedGroups
 * or pagedPresets, which startPages clears and readNextPage extends. A level's selection must be
 * saved before it changes, because going back restores it from the stack.
 */
#include "ui/librarian/browse/LibraryBrowseState.h"

#include "appdatabase/ProductEffectIdsMap.h"
#include "framework/text/JsonText.h"
#include "catalogue/products/CatalogueLookups.h"
#include "ui/librarian/browse/BrowseKeys.h"

namespace librarian {

using namespace appdatabase;

namespace {

const juce::String kLocalCreator(BE_Artist::kLocalCreatorId);

// The fallback stands in for a missing key or a value that is not a string. An empty string that
// is present is returned as it is, so a row with an empty artistId clears the artist rather than
// keeping the current one.
juce::String getTextProperty(const juce::var& object, const juce::Identifier& key, const juce::String& fallback) {
    const juce::var& value = object.getProperty(key, juce::var());
    return value.isString() ? value.toString() : fallback;
}

// Strict about the type: a 64-bit integer, a double or a number written as text gives the
// fallback, without any conversion.
int getIntProperty(const juce::var& object, const juce::Identifier& key, int fallback) {
    const juce::var& value = object.getProperty(key, juce::var());
    return value.isInt() ? static_cast<int>(value) : fallback;
}

// Ids of the product's effects in the content cache's order.
std::vector<int> effectIdsOf(int contentProductId) {
    return ProductEffectIdsMap::global().get(contentProductId);
}

}  // namespace

// The storage and the model are used without null checks from here on, so both must be set; the
// assertion tells of it in debug builds only. The event sink may be null and is checked at each
// use.
LibraryBrowseState::LibraryBrowseState(Services s) : services(std::move(s)) {
    jassert(services.storage != nullptr && services.model != nullptr);
}

void LibraryBrowseState::setConnectedOnlyLists(const juce::Array<int>& productIds, const juce::StringArray& artistIds) {
    connectedOnlyProductIds = productIds;
    connectedOnlyArtistIds = artistIds;
}

void LibraryBrowseState::updateConnectedOnlyLists() {
    const juce::Array<int> productIds = catalogue::products::getLibraryProductIds();
    setConnectedOnlyLists(productIds, services.storage->getArtistsOnlyForProducts(productIds));
}

void LibraryBrowseState::refreshBrowseFilter() {
    browseFilter = services.model->getBrowseFilter();
}

// Each request that builds a level ends here, so lastJson holds the text handed out last.
juce::String LibraryBrowseState::toJson(const juce::var& description) {
    lastJson = framework::text::JsonText::toString(description, false, 15);
    return lastJson;
}

// ---- navigation primitives ----

void LibraryBrowseState::saveNavigationEntry(double x, bool automatic) {
    // Writes into the top entry in place and leaves its keyboardRow and rowsShown alone, so what
    // keepKeyboardPlace stored just before a push survives.
    const SonocraftStorage& storage = *services.storage;
    NavigationEntry& entry = stack().top();
    entry.artistId = storage.getCurrentArtistId();
    entry.productId = storage.getCurrentProductId();
    entry.effectId = storage.getCurrentEffectId();
    entry.scrollFraction = x;
    entry.autoAdvanced = automatic;
}

// Saving comes first because push makes a new top: the entry filled here belongs to the level
// being left, not to the one about to open.
void LibraryBrowseState::pushNavigationEntry(bool automatic, double x) {
    saveNavigationEntry(x, automatic);
    stack().push();
}

void LibraryBrowseState::restoreNavigationEntry() {
    const NavigationEntry entry = stack().top();
    listYPos = entry.scrollFraction;
    services.storage->setCurrentArtist(entry.artistId);
    services.storage->setCurrentProduct(entry.productId);
    services.storage->setCurrentEffect(entry.effectId);
}

void LibraryBrowseState::popNavigationEntries() {
    stack().pop();
    restoreNavigationEntry();
    // The level shown is now the one below: the back button follows it (a
    // detail shows over the list it was picked from, which stays the level).
    visibleBackButton = stack().canGoBack();
}

// The back button is set before the handler runs, so a handler can still override it, as the
// favourites do, or change it by popping the stack.
juce::var LibraryBrowseState::buildCurrentLevel() {
    const int level = stack().getLevel();
    visibleBackButton = stack().canGoBack();
    switch (browseMode) {
        case BrowseMode::byProduct:
            return buildByProductLevel(level);
        case BrowseMode::byArtist:
            return buildByArtistLevel(level);
        case BrowseMode::favorites:
            return buildFavoritesLevel(level);
        case BrowseMode::user:
            return buildUserLevel(level);
        case BrowseMode::boards:
            return buildBoardsLevel(level);
    }
    return emptyContent;
}

// Opens the next level. A row of -1 marks a step the code takes by itself, and an x of -1.0 keeps
// the scroll place already stored for this level; advanceAutomatically passes both.
juce::var LibraryBrowseState::advance(double x, int row) {
    if (x == -1.0)
        x = stack().top().scrollFraction;
    // Going back finds the row the user opened.
    if (row >= 0)
        keepKeyboardPlace(row);
    // Must come before applyRowSelection: the entry has to hold the selection the list was built
    // with, not the ids of the row just picked, or going back would rebuild the list from the
    // wrong selection.
    pushNavigationEntry(row == -1, x);
    if (row >= 0)
        applyRowSelection(row);
    return buildCurrentLevel();
}

// Works on currentList as it was built for the level being left, so it has to run before the next
// level is built.
void LibraryBrowseState::applyRowSelection(int row) {
    SonocraftStorage& storage = *services.storage;
    // The pane's row index is checked: a row past the list reads as one without keys.
    const juce::var rows = currentList.getProperty(keys::items, juce::var());
    const juce::var rowObject = rows.isArray() && juce::isPositiveAndBelow(row, rows.size()) ? rows[row] : juce::var();
    if (currentList.getProperty(keys::contentType, juce::var()).toString() != contentTypes::kBoardsList) {
        // A group of presets carries its first one's id, yet opens a list of
        // them: the preset the editor and the pedal hold stays the selected one.
        const bool group = rowObject.getProperty(keys::isMultiple, false);
        const juce::String id = group ? juce::String() : getTextProperty(rowObject, keys::sonocraftId, {});
        if (id.isNotEmpty() && services.events != nullptr)
            services.events->selectedSonocraftChanged(id);
        // Each id falls back to the storage's current one, so a row changes only the keys it
        // carries. A row with productId 12 and no artistId or effectId selects product 12 and
        // leaves the artist and effect as they were.
        storage.setCurrentArtist(getTextProperty(rowObject, keys::artistId, storage.getCurrentArtistId()));
        storage.setCurrentProduct(getIntProperty(rowObject, keys::productId, storage.getCurrentProductId()));
        storage.setCurrentEffect(getIntProperty(rowObject, keys::effectId, storage.getCurrentEffectId()));
    } else {
        const juce::String id = chosenBoardId(rowObject, row);
        if (id.isNotEmpty() && services.events != nullptr)
            services.events->selectedBoardChanged(id);
    }
}

// ---- level handlers ----

void LibraryBrowseState::setTabCaption() {
    // Favourites and boards are left out because their level handlers set the caption themselves.
    switch (currentTab) {
        case LibraryTab::library:
            textContentFrame = libraryCaption;
            break;
        case LibraryTab::templates:
            textContentFrame = templatesCaption;
            break;
        case LibraryTab::user:
            textContentFrame = userCaption;
            break;
        case LibraryTab::favorites:
        case LibraryTab::boards:
            break;
    }
}

juce::var LibraryBrowseState::showDetailBelowList() {
    // The pop restores the list's artist, product and effect before the detail is built. With the
    // stack back at the list, a click on another of its rows pushes from there instead of going
    // one level deeper each time.
    popNavigationEntries();
    return createSonocraftDetail(sendOnDetail);
}

juce::var LibraryBrowseState::showPresetsOrTheOnlyOne(const PagedListKey& key) {
    startPages(key);
    // One preset counts as the only one when the list is complete; with pages still to come,
    // others may follow. An empty list is shown as it is.
    if (!pagePosition.complete || pagedPresets.size() != 1)
        return showPages();
    // An automatic step has no row, so applyRowSelection will not report the choice; it has to be
    // reported here before the detail is built.
    if (services.events != nullptr)
        services.events->selectedSonocraftChanged(pagedPresets.getFirst()->id);
    return advanceAutomatically();
}

// kept and names run in parallel: the name at an index belongs to the effect at the same index.
// Null effects and effects without a preset are therefore skipped in both. The callback receives
// the effect's cmsId and returns its first preset, or null for none.
template <typename FirstPresetOf>
juce::var LibraryBrowseState::createEffectListOfNonEmpty(const EffectList& effects, FirstPresetOf firstPresetOf) {
    EffectList kept;
    juce::StringArray names;
    for (BE_Effect* effect : effects) {
        if (effect == nullptr)
            continue;
        const BE_Sonocraft::Ptr first = firstPresetOf(effect->cmsId);
        if (first == nullptr)
            continue;
        kept.add(effect);
        names.add(first->sonocraftEffectName);
    }
    return createEffectList(kept, names);
}

juce::var LibraryBrowseState::buildByProductLevel(int level) {
    SonocraftStorage& storage = *services.storage;
    setTabCaption();
    if (level >= 1 && level <= 4)
        visibleFavoriteButton = false;
    // Read afresh on every call. When level 1 picks the only product and advances, the nested call
    // for level 2 sees that product here.
    const int p = storage.getCurrentProductId();
    switch (level) {
        case 1: {
            storage.setCurrentArtist({});
            storage.clearCurrentProduct();
            storage.clearCurrentEffect();
            ProductList products;
            storage.getSelectedProducts(products);
            // With a single product there is nothing to choose, so it is selected and the list is
            // passed over.
            if (products.size() == 1 && products.getFirst() != nullptr) {
                storage.setCurrentProduct(products.getFirst()->cmsId);
                return advanceAutomatically();
            }
            return createProductList(products);
        }
        case 2: {
            // The effect is cleared, not set to the only one, so that level 3 groups by the whole
            // product. A product with no effects in the map does not take this way and shows its
            // list from the storage.
            if (effectIdsOf(p).size() == 1) {
                storage.clearCurrentEffect();
                return advanceAutomatically();
            }
            EffectList effects;
            storage.getEffectsForProduct(effects, p);
            return createEffectListOfNonEmpty(
                effects, [&storage, p](int e) { return storage.getFirstSonocraftForEffectAndProduct(e, p); });
        }
        case 3: {
            // A product's presets can be many: a page now, the next as the list scrolls to it.
            int groupedEffect = kNoSelection;
            // groupedEffect remembers whether an effect was chosen before a default is filled in.
            // For a product whose only effect is 7, level 2 arrives with none: the storage's
            // effect becomes 7, yet groupedEffect stays kNoSelection and the presets are grouped
            // for the product.
            if (storage.hasCurrentEffect()) {
                groupedEffect = storage.getCurrentEffectId();
            } else {
                const std::vector<int> effectIds = effectIdsOf(p);
                if (!effectIds.empty())
                    storage.setCurrentEffect(effectIds.front());
            }
            startPages({groupedEffect != kNoSelection ? PagedList::effectGroups : PagedList::productGroups,
                        {},
                        p,
                        groupedEffect});
            // One group may be the start of many: read on until a second shows or the list ends.
            while (pagedGroups.size() == 1 && !pagePosition.complete && readNextPage()) {
            }
            // All presets come from one artist, so the choice of artist is skipped. The emptiness
            // test guards the getFirst that supplies the creator's id.
            if (pagePosition.complete && pagedGroups.size() == 1 && !pagedGroups.begin()->second.isEmpty()) {
                storage.setCurrentArtist(pagedGroups.begin()->second.getFirst()->creatorId);
                const std::vector<int> effectIds = effectIdsOf(p);
                // The default effect set above may be just the first of several; it is set again
                // only when the product has exactly one effect and the storage knows it.
                if (effectIds.size() == 1 && storage.getEffect(effectIds.front()) != nullptr)
                    storage.setCurrentEffect(effectIds.front());
                return advanceAutomatically();
            }
            return showPages();
        }
        case 4:
            return showPresetsOrTheOnlyOne(
                {PagedList::artistAndProduct, storage.getCurrentArtistId(), p, storage.getCurrentEffectId()});
        case 5:
            return showDetailBelowList();
        default:
            return emptyContent;
    }
}

// The artist is chosen before the product here, so the levels run artists, products, effects,
// presets, detail. As in the by-product handler, a level with one choice is passed over.
juce::var LibraryBrowseState::buildByArtistLevel(int level) {
    SonocraftStorage& storage = *services.storage;
    setTabCaption();
    if (level >= 1 && level <= 4)
        visibleFavoriteButton = false;
    const int p = storage.getCurrentProductId();
    const BE_Artist::Ptr artist = storage.getCurrentArtist();
    const juce::String a = storage.getCurrentArtistId();
    switch (level) {
        case 1: {
            storage.setCurrentArtist({});
            storage.clearCurrentProduct();
            storage.clearCurrentEffect();
            ArtistList artists;
            storage.getSelectedArtists(artists);
            return createArtistList(artists);
        }
        case 2: {
            if (artist != nullptr && artist->getProductIds().size() == 1) {
                storage.setCurrentProduct(artist->getProductIds().front());
                return advanceAutomatically();
            }
            SonocraftGroups groups;
            // Without a current artist object, the presets of the local creator are listed.
            storage.getSonocraftsForArtistGroupedByProduct(groups, artist != nullptr ? a : kLocalCreator);
            return createPresetGroupsByProduct(groups);
        }
        case 3: {
            if (effectIdsOf(p).size() == 1) {
                storage.clearCurrentEffect();
                return advanceAutomatically();
            }
            EffectList effects;
            storage.getEffectsForProductAndArtist(effects, p, a);
            // The product has several effects, but this artist uses one of them. The presets are
            // grouped by effect to confirm it, and the level is skipped only when they form a
            // single group; otherwise the effect list is shown, with the effect already cleared.
            if (effects.size() == 1) {
                storage.clearCurrentEffect();
                SonocraftGroups groups;
                storage.getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(groups, a, p);
                if (groups.size() == 1)
                    return advanceAutomatically();
            }
            return createEffectListOfNonEmpty(
                effects, [&storage, p, a](int e) { return storage.getFirstSonocraftForEffectAndProduct(e, p, a); });
        }
        case 4:
            return showPresetsOrTheOnlyOne({PagedList::selection, a, p, storage.getCurrentEffectId()});
        case 5:
            return showDetailBelowList();
        default:
            return emptyContent;
    }
}

juce::var LibraryBrowseState::buildFavoritesLevel(int level) {
    SonocraftStorage& storage = *services.storage;
    // Overrides what buildCurrentLevel has just set. At level 2 the pop in showDetailBelowList
    // sets it once more.
    visibleBackButton = false;
    // selectTab gives the storage the instrument's browse mode for every tab, so the favourites
    // mode has to be set again before the page query runs.
    storage.setBrowseMode(SonocraftStorage::browseFavorites);
    switch (level) {
        case 1: {
            visibleFavoriteButton = false;
            textContentFrame = "Favorites";
            startPages({PagedList::selection, storage.getCurrentArtistId(), storage.getCurrentProductId(),
                        storage.getCurrentEffectId()});
            return showPages();
        }
        case 2:
            return showDetailBelowList();
        default:
            return emptyContent;
    }
}

juce::var LibraryBrowseState::buildUserLevel(int level) {
    SonocraftStorage& storage = *services.storage;
    setTabCaption();
    const int p = storage.getCurrentProductId();
    switch (level) {
        case 1: {
            // The lower levels depend on this artist: level 3 takes it back from the storage as
            // part of its list key.
            storage.setCurrentArtist(kLocalCreator);
            storage.clearCurrentProduct();
            storage.clearCurrentEffect();
            ProductList products;
            storage.getSelectedProducts(products);
            return createProductList(products);
        }
        case 2: {
            const std::vector<int> effectIds = effectIdsOf(p);
            if (effectIds.size() == 1) {
                // Unlike the by-product handler, this sets the only effect instead of clearing it,
                // because level 3 puts the current effect into its key.
                storage.setCurrentEffect(effectIds.front());
                return advanceAutomatically();
            }
            EffectList effects;
            storage.getEffectsForProductAndArtist(effects, p, kLocalCreator);
            return createEffectListOfNonEmpty(effects, [&storage, p](int e) {
                return storage.getFirstSonocraftForArtistAndProduct(kLocalCreator, p, e);
            });
        }
        case 3:
            startPages({PagedList::userPresets, storage.getCurrentArtistId(), p, storage.getCurrentEffectId()});
            // A single preset stays a list of one row here; it is not opened by itself.
            return showPages();
        case 4:
            return showDetailBelowList();
        default:
            return emptyContent;
    }
}

juce::var LibraryBrowseState::buildBoardsLevel(int level) {
    if (currentTab != LibraryTab::boards)
        return emptyContent;
    textContentFrame = boardsCaption;
    switch (level) {
        case 1:
            return createBoardList();
        case 2:
            // The pop leaves the board list as the current level, so the next board click starts
            // from it again.
            popNavigationEntries();
            return createCurrentBoardItem();
        default:
            return emptyContent;
    }
}

// ---- tabs and the pane's requests ----

void LibraryBrowseState::keepKeyboardPlace(int row) {
    // A board list's place follows the active board instead.
    if (currentList.getProperty(keys::contentType, juce::var()).toString() == contentTypes::kBoardsList)
        return;
    // Stored in the top entry while it is still the level being left, so this must run before the
    // push or the tab change.
    stack().top().keyboardRow = row;
    stack().top().rowsShown = static_cast<int>(pagedRowCount());
}

// Switches tabs, or with reset starts the tab over at its first level. The steps depend on their
// order, since stack() follows currentTab.
juce::String LibraryBrowseState::selectTab(LibraryTab tab, double x, bool reset) {
    SonocraftStorage& storage = *services.storage;
    // Still the old tab's stack: saving after currentTab changes would overwrite the new tab's
    // entry with the old tab's selection.
    saveNavigationEntry(x, false);
    tabSelected = true;
    storage.setBrowseMode(SonocraftStorage::browseAll);
    const juce::String instrument = services.model->getInstrumentFilter();
    if (instrument == "Guitar")
        storage.setBrowseMode(SonocraftStorage::browseGuitar);
    else if (instrument == "Bass")
        storage.setBrowseMode(SonocraftStorage::browseBass);
    storage.setTemplatesOnly(tab == LibraryTab::templates);
    storage.setAnySegment(tab == LibraryTab::user);
    browseFilter = services.model->getBrowseFilter();
    switch (tab) {
        case LibraryTab::library:
        case LibraryTab::templates:
            // Any filter text other than "ByProduct" browses by artist, an empty one included.
            browseMode = browseFilter == "ByProduct" ? BrowseMode::byProduct : BrowseMode::byArtist;
            break;
        case LibraryTab::favorites:
            browseMode = BrowseMode::favorites;
            break;
        case LibraryTab::user:
            browseMode = BrowseMode::user;
            break;
        case LibraryTab::boards:
            browseMode = BrowseMode::boards;
            break;
    }
    currentTab = tab;
    if (reset)
        stack().reset();
    else
        restoreNavigationEntry();
    // The tab comes back with the pages its list had read, so that its place is there again.
    const juce::ScopedValueSetter<int> rows(rowsToShow, stack().top().rowsShown);
    const juce::var description = buildCurrentLevel();
    // Building may have changed the selection, by clearing it at a first level or by advancing, so
    // the top entry is brought up to date with it.
    saveNavigationEntry(x, false);
    return toJson(description);
}

// Clears the stacks of all tabs, not just the current one. The list shown and the storage's
// selection stay until the next build.
void LibraryBrowseState::resetNavigation() {
    for (auto& tabStack : navigationStacks)
        tabStack.reset();
    refreshBrowseFilter();
}

juce::String LibraryBrowseState::rowClicked(int row, double x, bool secondHalf) {
    // Only a preset the user picks, or goes back to, goes to the pedal: a
    // list rebuilt for another reason must not replace the pedal's sound.
    const juce::ScopedValueSetter<bool> sending(sendOnDetail, true);
    const juce::ScopedValueSetter<bool> half(secondHalfChosen, secondHalf);
    return toJson(advance(x, row));
}

bool LibraryBrowseState::PagedListKey::operator==(const PagedListKey& other) const {
    return list == other.list && artistId == other.artistId && productId == other.productId &&
           effectId == other.effectId;
}

// The number of rows to reach is worked out first, because setting the key and clearing the
// containers destroy what it is read from. If 120 rows were shown and a page held 50, a refresh
// would read three pages and stop at 150. A refresh that ends in another list does not match the
// key and uses rowsToShow, which is 0 unless a tab change or going back has set it.
void LibraryBrowseState::startPages(const PagedListKey& key) {
    // A refresh after a rename, a delete or a favourite's change shows as
    // many rows as before: a row that stays in them neither drops out nor
    // comes twice, and the view keeps its place. A list gone back to reads
    // the rows it had read, so that its place and the row opened from it are
    // there again.
    const size_t rowsShown =
        keepingRowsShown && key == pagedKey ? pagedRowCount() : static_cast<size_t>(juce::jmax(0, rowsToShow));
    pagedKey = key;
    pagedGroups.clear();
    pagedPresets.clear();
    pagePosition = {};
    readNextPage();
    while (pagedRowCount() < rowsShown && !pagePosition.complete && readNextPage()) {
    }
}

// Appends to the container of the list's kind and moves pagePosition on, so the pages already read
// stay. Loops test both pagePosition.complete and the result, and a failure satisfies both.
bool LibraryBrowseState::readNextPage() {
    SonocraftStorage& storage = *services.storage;
    const PagedListKey& key = pagedKey;
    bool read = false;
    switch (key.list) {
        case PagedList::productGroups:
        case PagedList::effectGroups:
            read = storage.getSonocraftPageGroupedByArtist(
                pagedGroups, key.productId, key.list == PagedList::effectGroups ? key.effectId : kNoSelection,
                pagePosition);
            break;
        case PagedList::selection:
            read =
                storage.getSelectedSonocraftPage(pagedPresets, key.artistId, key.productId, key.effectId, pagePosition);
            break;
        // The user's presets come from the same query as an artist's; they are a kind of their own
        // because createPagedList builds their rows differently.
        case PagedList::artistAndProduct:
        case PagedList::userPresets:
            read = storage.getSonocraftPageForArtistAndProduct(pagedPresets, key.artistId, key.productId, key.effectId,
                                                               pagePosition);
            break;
    }
    // A failed read ends the list where it stands rather than asking again and again.
    if (!read)
        pagePosition.complete = true;
    return read;
}

// Counts presets, not the rows drawn: a group of three presets adds three. The number is therefore
// good for comparing how much was read, not as a row index.
size_t LibraryBrowseState::pagedRowCount() const {
    size_t rows = static_cast<size_t>(pagedPresets.size());
    for (const auto& group : pagedGroups)
        rows += static_cast<size_t>(group.second.size());
    return rows;
}

juce::var LibraryBrowseState::createPagedList() {
    switch (pagedKey.list) {
        case PagedList::productGroups:
        case PagedList::effectGroups:
            return createPresetGroupsByArtist(pagedGroups);
        case PagedList::selection:
        case PagedList::artistAndProduct:
            return createSonocraftList(pagedPresets);
        case PagedList::userPresets:
            return createUserPresetList(pagedPresets);
    }
    return emptyContent;
}

juce::var LibraryBrowseState::showPages() {
    juce::var list = createPagedList();
    // Pages whose rows are all held back (products listed only while
    // connected) would leave an empty list that cannot scroll to the next.
    while (list.getProperty(keys::items, juce::var()).size() == 0 && !pagePosition.complete && readNextPage())
        list = createPagedList();
    moreRows = !pagePosition.complete;
    return list;
}

juce::String LibraryBrowseState::showMoreRows() {
    if (!moreRows)
        return toJson(currentList);
    // The result can be ignored: a failed read marks the list complete, so showPages returns the
    // rows there are and moreRows turns false. The answer is the whole list again, not just the
    // added rows.
    readNextPage();
    return toJson(showPages());
}

juce::String LibraryBrowseState::navigateBack() {
    // A level the user goes back to that opens its only preset sends it again.
    const juce::ScopedValueSetter<bool> sending(sendOnDetail, true);
    popNavigationEntries();
    // Read after the pop, when the top entry is the level gone back to; before it, this would be
    // the row count of the level being left.
    const juce::ScopedValueSetter<int> rows(rowsToShow, stack().top().rowsShown);
    return toJson(buildCurrentLevel());
}

// sendOnDetail stays false, so a refresh that ends in a detail does not send the preset. As a
// detail is not kept as a level, a refresh while one shows rebuilds the list beneath it.
juce::String LibraryBrowseState::refreshCurrentContent() {
    if (!tabSelected)
        return {};
    const juce::ScopedValueSetter<bool> keeping(keepingRowsShown, true);
    return toJson(buildCurrentLevel());
}

// The caller decides about sending here; sendOnDetail plays no part.
juce::String LibraryBrowseState::getSelectedPresetDetailJson(bool sendToPedal) {
    if (services.storage->getCurrentSonocraftId().isEmpty())
        return {};
    return toJson(createSonocraftDetail(sendToPedal));
}

juce::String LibraryBrowseState::getSelectedSonocraftId() const {
    return services.storage->getCurrentSonocraftId();
}

// Asking also marks the refusals as seen: with 3 seen and a count of 5 the first call gives true
// and the next false. Testing for a difference rather than for a larger number still works when
// the unsigned count wraps round.
bool LibraryBrowseState::takeReadsRefusedByLock() {
    const juce::uint32 refused = services.storage->getReadsRefusedByLock();
    const bool more = refused != readsRefusedByLockSeen;
    readsRefusedByLockSeen = refused;
    return more;
}

bool LibraryBrowseState::addFavorite() {
    const juce::var itemsOfDetail = currentDetail.getProperty(keys::items, juce::var());
    // True also means there was nothing to do: no detail with exactly one item, or no event sink.
    // The size test comes first so that item 0 is read only when it exists.
    return itemsOfDetail.size() != 1 || services.events == nullptr ||
           services.events->addFavorite(getTextProperty(itemsOfDetail[0], keys::sonocraftId, {}));
}

bool LibraryBrowseState::removeFavorite() {
    const juce::var itemsOfDetail = currentDetail.getProperty(keys::items, juce::var());
    // Follows the same rules as addFavorite, so false comes only from the event sink.
    return itemsOfDetail.size() != 1 || services.events == nullptr ||
           services.events->removeFavorite(getTextProperty(itemsOfDetail[0], keys::sonocraftId, {}));
}

bool LibraryBrowseState::setSelectedDescription(const juce::String& text) {
    return services.events == nullptr || services.events->setSelectedDescription(text);
}

// Brings the selected preset in line with the pedal's slots. A loaded current slot decides first,
// then any other loaded slot, and the library's own selection counts only when no slot is loaded.
int LibraryBrowseState::syncWithPedalSelection() {
    const BrowseModelIf& model = *services.model;
    SonocraftStorage& storage = *services.storage;
    const std::optional<SlotSnapshot> slot = model.getCurrentSlot();
    if (slot.has_value() && slot->loaded) {
        storage.setCurrentSonocraft(slot->loadedSonocraftId);
        return slot->beingEdited ? openEditor : showDetail;
    }
    for (int i = 0; i < model.getCurrentProductSlotCount(); ++i) {
        const std::optional<SlotSnapshot> other = model.getSlot(i);
        if (other.has_value() && other->loaded) {
            // The current slot is empty while another holds a preset, for example slot 0 empty and
            // slot 1 loaded. The selection then matches nothing in the current slot, so it is
            // dropped.
            storage.clearCurrentSonocraft();
            return closeEditor;
        }
    }
    // With every slot empty, a preset picked in the library remains selected and its detail is
    // shown.
    if (storage.hasCurrentSonocraft())
        return showDetail;
    storage.clearCurrentSonocraft();
    return closeEditor;
}

}  // namespace librarian
