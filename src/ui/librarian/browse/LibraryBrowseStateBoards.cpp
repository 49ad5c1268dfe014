// Board rows of the Boards tab and the detail of the pedal's current board.
#include "catalogue/effects/ModelRegistry.h"
#include "model/ProductBoards.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

namespace librarian {

namespace {

// The one product whose boards are listed in pairs; createBoardList hands it over to
// createABBoardList.
constexpr int kABBoardProductId = model::ProductBoards::kPairedBoardsProductId;
// Serves both as the number of rows and as the distance between the halves of a pair: row i joins
// board i (A) with board i + kABRowCount (B).
constexpr int kABRowCount = model::ProductBoards::kPairedRowCount;

// Placeholder for a board that has no data yet. It keeps its place in the list, so that row
// positions go on matching board indexes, and its empty id makes chosenBoardId return an empty id
// for it.
juce::var unnamedBoardRow() {
    auto* row = new juce::DynamicObject();
    row->setProperty(keys::boardId, juce::String());
    return juce::var(row);
}

// A slot the board entry does not hold shows as an empty slot.
const model::BoardSlotAssignment& slotAt(const BoardSnapshot& board, int index) {
    // Static because a reference to it is returned. The other result refers into the board itself,
    // so the snapshot passed in must outlive the use of the slot.
    static const model::BoardSlotAssignment empty;
    // With two stored slots, indexes 0 and 1 give those slots and index 2 gives the empty one.
    return index >= 0 && static_cast<size_t>(index) < board.slots.size() ? board.slots[static_cast<size_t>(index)]
                                                                         : empty;
}

}  // namespace

// Builds one slot entry of a board row. The board lists pass false for withArtist, which leaves
// the artist key out altogether rather than empty; the current board's detail passes true.
juce::var LibraryBrowseState::createSlotObject(const model::BoardSlotAssignment& slot, bool withArtist) const {
    auto* object = new juce::DynamicObject();
    object->setProperty(keys::boardSonocraftId, slot.sonocraftId);
    object->setProperty(keys::boardSonocraftName, slot.sonocraftName);
    if (withArtist)
        object->setProperty(keys::boardSonocraftArtistName, slot.artistName);
    object->setProperty(keys::boardSonocraftEffectDisplayName1, slot.effectDisplayName1);
    object->setProperty(keys::boardSonocraftEffectDisplayName2, slot.effectDisplayName2);
    // Stored as an int, so a 32-bit colour with its top bit set reaches the reader as a negative
    // number.
    object->setProperty(keys::boardSonocraftEffectColour1, static_cast<int>(slot.effectColour1));
    object->setProperty(keys::boardSonocraftEffectColour2, static_cast<int>(slot.effectColour2));
    return juce::var(object);
}

// Lists one row for each board of the connected pedal, with row b standing for board b. The result
// also becomes currentList, through createListDescription.
juce::var LibraryBrowseState::createBoardList() {
    const BrowseModelIf& model = *services.model;
    if (model.getConnectedProductId() == kABBoardProductId)
        return createABBoardList();
    // Set before createListDescription runs, because that call copies the flag into the list's UI
    // state.
    visibleBackButton = false;
    juce::Array<juce::var> rows;
    // The boards that have come are listed while the rest arrive, each in its place.
    if (model.connectedProductUsesCommandProtocol() || model.haveBoardsArrived()) {
        // Without a connection both counts are zero, so the list comes out empty instead of
        // showing old boards.
        const bool connected = model.isConnected();
        const int boardCount = connected ? model.getBoardCount() : 0;
        const int slotsPerBoard = connected ? model.getSlotsPerBoard() : 0;
        // A signal chain running right to left mirrors the slots: with three slots, positions 0,
        // 1, 2 read slots 2, 1, 0. A single slot has nothing to mirror.
        const bool reversed = slotsPerBoard >= 2 && connected && !model.boardSignalChainDirectionIsLeftToRight();
        const int currentBoard = model.getCurrentBoardIndex();
        const bool canBeDragged = catalogue::effects::getBoardsCanBeDragged(model.getConnectedProductId());
        for (int b = 0; b < boardCount; ++b) {
            const std::optional<BoardSnapshot> board = model.getBoard(b);
            // A board that is absent or has no id still takes up a row; skipping it would shift
            // the rows after it.
            if (!board.has_value() || board->id.isEmpty()) {
                rows.add(unnamedBoardRow());
                continue;
            }
            juce::Array<juce::var> slots;
            for (int s = 0; s < slotsPerBoard; ++s)
                slots.add(createSlotObject(slotAt(*board, reversed ? slotsPerBoard - 1 - s : s), false));
            auto* row = new juce::DynamicObject();
            // The var takes a counted reference to the object, so the raw pointer stays valid
            // while the properties are filled in.
            rows.add(juce::var(row));
            row->setProperty(keys::boardId, board->id);
            row->setProperty(keys::boardName, board->name);
            // Shown numbers start at 1, so board index 0 reads "1".
            row->setProperty(keys::primaryText, juce::String(b + 1));
            row->setProperty(keys::secondaryText, board->name);
            row->setProperty(keys::boardItems, slots);
            row->setProperty(keys::isActiveBoard, currentBoard == b);
            row->setProperty(keys::boardCanBeDragged, canBeDragged);
            // False makes chosenBoardId return the row's own id, whatever secondHalfChosen says.
            row->setProperty(keys::boardHasTwoSlotsInABMode, false);
            row->setProperty(keys::boardABActiveSlot, juce::String());
        }
    }
    return createListDescription(rows, contentTypes::kBoardsList);
}

// Lists paired boards, one row for both halves. The rows stay empty when the product is not in the
// registry or does not speak the command protocol.
juce::var LibraryBrowseState::createABBoardList() {
    const BrowseModelIf& model = *services.model;
    visibleBackButton = false;
    juce::Array<juce::var> rows;
    const int productId = model.getConnectedProductId();
    if (catalogue::effects::findProductModel(productId) != nullptr &&
        catalogue::effects::speaksCommandProtocol(productId)) {
        const int current = model.getCurrentBoardIndex();
        const bool canBeDragged = catalogue::effects::getBoardsCanBeDragged(productId);
        for (int i = 0; i < kABRowCount; ++i) {
            const std::optional<BoardSnapshot> a = model.getBoard(i);
            const std::optional<BoardSnapshot> b = model.getBoard(i + kABRowCount);
            // Both halves are needed: one that is missing or has no id turns the whole row into a
            // placeholder.
            if (!a.has_value() || !b.has_value() || a->id.isEmpty() || b->id.isEmpty()) {
                rows.add(unnamedBoardRow());
                continue;
            }
            // Either half being current makes the row active, and the letter tells which. If
            // kABRowCount were 3, current board 4 would mark row 1 with "B", and current board 1
            // would mark the same row with "A".
            const bool active = current == i || current == i + kABRowCount;
            juce::String activeSlot;
            if (active)
                activeSlot = current >= kABRowCount ? "B" : "A";
            auto* row = new juce::DynamicObject();
            rows.add(juce::var(row));
            // The row carries only the A board's id; chosenBoardId looks up the B board's id from
            // the row's position.
            row->setProperty(keys::boardId, a->id);
            row->setProperty(keys::boardName, juce::String());
            row->setProperty(keys::primaryText, juce::String(i + 1));
            row->setProperty(keys::secondaryText, juce::String());
            // Slot 0 of each board is shown, A first and then B.
            row->setProperty(keys::boardItems, juce::Array<juce::var>{createSlotObject(slotAt(*a, 0), false),
                                                                      createSlotObject(slotAt(*b, 0), false)});
            row->setProperty(keys::isActiveBoard, active);
            row->setProperty(keys::boardCanBeDragged, canBeDragged);
            row->setProperty(keys::boardHasTwoSlotsInABMode, true);
            row->setProperty(keys::boardABActiveSlot, activeSlot);
        }
    }
    return createListDescription(rows, contentTypes::kBoardsList);
}

// Resolves a row to the board the user means. rowIndex must be the row's position in the full
// list, since the B half is found by adding kABRowCount to it.
juce::String LibraryBrowseState::chosenBoardId(const juce::var& row, int rowIndex) const {
    const juce::String id = row[keys::boardId].toString();
    if (id.isEmpty() || !secondHalfChosen || !static_cast<bool>(row[keys::boardHasTwoSlotsInABMode]))
        return id;
    return services.model->getBoardId(rowIndex + kABRowCount);
}

// Describes the pedal's current board as a list of at most one item. A negative current index, a
// missing board or an empty id gives a list with no items.
juce::var LibraryBrowseState::createCurrentBoardItem() {
    const BrowseModelIf& model = *services.model;
    visibleBackButton = false;
    juce::Array<juce::var> items;
    const int current = model.getCurrentBoardIndex();
    const std::optional<BoardSnapshot> board = current >= 0 ? model.getBoard(current) : std::nullopt;
    if (board.has_value() && board->id.isNotEmpty()) {
        juce::Array<juce::var> slots;
        // Slots the snapshot does not hold come back empty from slotAt, so the item has as many
        // slots as the pedal reports.
        for (int s = 0; s < model.getSlotsPerBoard(); ++s)
            slots.add(createSlotObject(slotAt(*board, s), true));
        auto* item = new juce::DynamicObject();
        items.add(juce::var(item));
        item->setProperty(keys::boardId, model.getBoardId(current));
        item->setProperty(keys::boardName, board->name);
        item->setProperty(keys::primaryText, "Board " + juce::String(current + 1));
        item->setProperty(keys::secondaryText, board->name);
        item->setProperty(keys::boardItems, slots);
    }
    return createListDescription(items, contentTypes::kBoardItem);
}

}  // namespace librarian
