/*
 * Plays a legacy pedal on the loopback: frames from the host enter at receiveFromHost(), which
 * records them, then either answers an identity probe or passes them to answer(), which picks the
 * reaction by command byte. Parameter values live in memory, and for a pedal with a preset
 * selector in a text file as well; a pedalboard's state lives in its board database. One mutex
 * guards the recorded frames, reports and parameter values, another the boards. The code here
 * takes them one after the other, not nested, and releases them before it sends a frame, since
 * frames arrive and tests read on different threads.
 */
#include "simulation/SimulatedLegacyPedal.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "device/sysex/SysexCommand.h"
#include "device/parser/SysexText.h"
#include "device/sysex/SysexFrame.h"

#include <algorithm>
#include <chrono>

namespace simulation {

namespace cmd = device::sysexCommand;

namespace {
// The cast keeps the low 8 bits after each shift, so 0x01020304 is appended as 01 02 03 04.
void appendBigEndian(device::ByteArray& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A frame too short to hold a command counts as command 0.
uint8_t commandOf(const device::ByteArray& frame) {
    return frame.size() > device::kCommandOffset ? frame[device::kCommandOffset] : 0;
}

constexpr int kGainResponseTab = 3;

bool hasGainResponseTab(const catalogue::products::ProductModelDefinition* product) {
    return product != nullptr && std::any_of(product->editorTabs.begin(), product->editorTabs.end(),
                                             [](const auto& tab) { return tab.kind == kGainResponseTab; });
}
}  // namespace

namespace {
// A product with boards is ruled out, so the kept-state path serves either the board database or
// the slot file, not both. An unknown product selects no slots.
bool selectsSlots(int product) {
    const auto* model = catalogue::products::findProductModel(product);
    return model != nullptr && !model->hasBoards && model->toggleSwitchRole == 1 && model->slotCount > 1;
}
}  // namespace

// Members are initialised in the order of their declaration, so `hasSlotSelector` is set before
// `slotFile` reads it. An empty path leaves `slotFile` an empty File, which readSlots() and
// writeSlots() take as nothing to keep.
SimulatedLegacyPedal::SimulatedLegacyPedal(LoopbackMidiPorts& bus, juce::String portName, int product,
                                           uint32_t identity, const std::string& keptStatePath)
    : identityValue(identity),
      productId(product),
      hasSlotSelector(selectsSlots(product)),
      slotFile(hasSlotSelector && !keptStatePath.empty() ? juce::File(keptStatePath) : juce::File()),
      plug(bus, std::move(portName), product, [this](device::ByteArray frame) { receiveFromHost(std::move(frame)); }) {
    const auto* model = catalogue::products::findProductModel(product);
    if (model != nullptr && model->hasBoards && model->boardCount > 0 && model->slotsPerBoard > 0)
        boards = std::make_unique<SimulatedLegacyBoards>(model->boardCount, model->slotsPerBoard, keptStatePath);
    if (hasSlotSelector) {
        otherSlots = readSlots();
        const int played = positionOf(switchReport.slotSelector);
        // The played slot's values live in `parameterValues` and those of the others in
        // `otherSlots`. The played entry is erased so that writeSlots() does not write that slot
        // twice. A slot the file does not have starts empty.
        parameterValues = std::move(otherSlots[played]);
        otherSlots.erase(played);
    }
}

SimulatedLegacyPedal::~SimulatedLegacyPedal() {
    // The plug is a member, so it is still there while this body runs; the lock keeps a frame that
    // comes in now from changing the values being written.
    const std::lock_guard<std::mutex> scope(mutex);
    writeSlots();
}

// One line a value: the selector position of its slot, owner, index and value.
SimulatedLegacyPedal::SlotValues SimulatedLegacyPedal::readSlots() const {
    SlotValues slots;
    if (slotFile == juce::File())
        return slots;
    // A file that does not exist reads as empty text and gives no slots.
    for (const auto& line : juce::StringArray::fromLines(slotFile.loadFileAsString())) {
        const auto fields = juce::StringArray::fromTokens(line, false);
        // Lines without exactly four fields, such as a blank one, are skipped. "2 0 5 64" sets
        // owner 0, index 5 to 64 in the slot of position 2; a later line for the same key replaces
        // it.
        if (fields.size() == 4)
            slots[fields[0].getIntValue()][{fields[1].getIntValue(), fields[2].getIntValue()}] =
                fields[3].getIntValue();
    }
    return slots;
}

// The caller holds `mutex`. The file is rewritten whole each time, the played slot first; a slot
// without values leaves no line and so reads back as empty.
void SimulatedLegacyPedal::writeSlots() const {
    if (slotFile == juce::File())
        return;
    juce::String text;
    const auto add = [&text](int position, const std::map<std::pair<int, int>, int>& values) {
        for (const auto& [key, value] : values)
            text << position << ' ' << key.first << ' ' << key.second << ' ' << value << '\n';
    };
    add(positionOf(switchReport.slotSelector), parameterValues);
    for (const auto& [position, values] : otherSlots)
        add(position, values);
    // A file that cannot be written leaves the next start with the slots it had.
    slotFile.replaceWithText(text);
}

void SimulatedLegacyPedal::plugIn() {
    plug.plugIn();
}

void SimulatedLegacyPedal::unplug() {
    // The plug goes first and outside the lock, because receiveFromHost() needs the same mutex to
    // record a frame.
    plug.unplug();
    const std::lock_guard<std::mutex> scope(mutex);
    writeSlots();
}

bool SimulatedLegacyPedal::sendFrame(uint8_t command, const device::ByteArray& payload) {
    return plug.sendFrame(command, payload);
}

bool SimulatedLegacyPedal::sendBytes(const device::ByteArray& bytes) {
    return plug.sendBytes(bytes);
}

bool SimulatedLegacyPedal::sendSerialNumber(uint32_t serialNumber) {
    device::ByteArray payload;
    // Most significant byte first, the opposite of the identity reply.
    appendBigEndian(payload, serialNumber);
    return sendFrame(cmd::kSerialNumber, payload);
}

void SimulatedLegacyPedal::setSerialNumber(uint32_t serialNumber) {
    // Held as a signed 64-bit value: -1 means none, so every 32-bit number, 0 included, can be
    // sent.
    serialNumberToSend = serialNumber;
}

bool SimulatedLegacyPedal::sendPresetNumber(int presetNumber) {
    // Padded to two digits: preset 7 goes out as "Preset: 07". The text is sent without a
    // terminating zero.
    const auto text = juce::String::formatted("Preset: %02d", presetNumber);
    return sendFrame(cmd::kPresetText,
                     device::ByteArray(text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8()));
}

bool SimulatedLegacyPedal::sendEffectParameters(uint8_t groupId, uint8_t algoId, const std::vector<int32_t>& values) {
    // A four-byte head, then four bytes a value: two values make a payload of 12 bytes.
    device::ByteArray payload{0, groupId, algoId, 0};
    for (const auto value : values)
        appendBigEndian(payload, static_cast<uint32_t>(value));
    return sendFrame(cmd::kEffectParameters, payload);
}

bool SimulatedLegacyPedal::sendHardwareStatus(const device::ByteArray& package) {
    return sendFrame(cmd::kHardwareStatus, package);
}

void SimulatedLegacyPedal::setSwitchReport(const PedalSwitchReport& report) {
    const std::lock_guard<std::mutex> scope(mutex);
    switchReport = report;
}

void SimulatedLegacyPedal::setKnobReport(device::ByteArray package) {
    const std::lock_guard<std::mutex> scope(mutex);
    knobReport = std::move(package);
}

// Two separate parts: a pedal with a preset selector swaps parameter values under `mutex`, a
// pedalboard changes its slot under `boardsMutex`.
void SimulatedLegacyPedal::setSlotSelector(int position) {
    {
        const std::lock_guard<std::mutex> scope(mutex);
        // positionOf() counts 0 and below as position 1, so a change from 0 to 1 swaps nothing.
        const int left = positionOf(switchReport.slotSelector);
        switchReport.slotSelector = position;
        // The pedal plays the preset its new slot holds.
        if (hasSlotSelector && positionOf(position) != left) {
            // From position 1 to 2, the current values are put away under 1, those under 2 become
            // current and entry 2 goes. Putting away comes first, as the next line overwrites
            // `parameterValues`. A slot not used before comes up empty, and its values read as 0.
            otherSlots[left] = std::move(parameterValues);
            parameterValues = std::move(otherSlots[positionOf(position)]);
            otherSlots.erase(positionOf(position));
            writeSlots();
        }
    }
    if (boards == nullptr)
        return;
    bool moved = false;
    {
        const std::lock_guard<std::mutex> scope(boardsMutex);
        // Selector positions count from 1 and slots from 0, so position 3 plays slot 2. Position 0
        // gives slot -1, which is refused, and nothing is reported.
        moved = boards->playSlot(position - 1);
    }
    // sendPlayedSlot() locks `boardsMutex` itself, and the mutex is not recursive, so the scope
    // above must have ended.
    if (moved)
        sendPlayedSlot();
}

int SimulatedLegacyPedal::getParameterValue(int owner, int index) const {
    const std::lock_guard<std::mutex> scope(mutex);
    const auto found = parameterValues.find({owner, index});
    return found != parameterValues.end() ? found->second : 0;
}

// Runs on the thread that delivers the frame, after receiveFromHost() has released `mutex`; the
// cases lock again for what they touch.
void SimulatedLegacyPedal::answer(const device::ByteArray& frame) {
    const auto* product = catalogue::products::findProductModel(productId);
    if (product == nullptr)
        return;
    switch (commandOf(frame)) {
        case cmd::kKeepAliveFirstHalf:
        case cmd::kKeepAliveSecondHalf: {
            PedalSwitchReport report;
            device::ByteArray knobs;
            {
                // Both reports are copied, so a setter on another thread cannot change them midway
                // and the mutex is free while sending.
                const std::lock_guard<std::mutex> scope(mutex);
                report = switchReport;
                knobs = knobReport;
            }
            // A package made from the switches wins on both halves; the knob report goes out only
            // when the product's parser yields none.
            if (const auto package = makeHardwareStatusPackage(product->statusParserClassName, report))
                sendHardwareStatus(*package);
            else if (!knobs.empty() && commandOf(frame) == cmd::kKeepAliveSecondHalf)
                sendHardwareStatus(knobs);
            break;
        }
        case cmd::kParameterChange: {
            // {0, kind, owner, index, value as 4 big-endian bytes, ...}: the pedal
            // keeps the values of kind 0, its effect and status parameters.
            device::ByteArray payload;
            // A negative result means the frame could not be unpacked. Bytes 4 to 7 are read
            // below, so a shorter payload is dropped without an answer.
            if (device::unpackFramePayload(payload, frame.data(), frame.size()) < 0 || payload.size() < 8)
                break;
            // The four value bytes 00 00 01 2C make 300. Other kinds are not kept, but still bring
            // the gain curves below.
            if (payload[1] == 0) {
                const std::lock_guard<std::mutex> scope(mutex);
                parameterValues[{payload[2], payload[3]}] =
                    int(payload[4]) << 24 | int(payload[5]) << 16 | int(payload[6]) << 8 | int(payload[7]);
            }
            if (hasGainResponseTab(product))
                sendGainCurves();
            break;
        }
        case cmd::kStatusToggleFollowUp:
            sendStatusParameters();
            break;
        case cmd::kEnterBoardMode:
            if (boards != nullptr && firmwareHasBoardMode()) {
                // Set before the acknowledgement, so that a preset the host stores on seeing it is
                // already answered with a board record.
                inBoardMode = true;
                sendFrame(cmd::kEnterBoardModeAck, {});
                sendBoards();
            }
            break;
        case cmd::kLeaveBoardMode:
            inBoardMode = false;
            break;
        case cmd::kBoardRenamed:
            renameBoard(frame);
            break;
        case cmd::kSonocraftRenamed:
            renamePreset(frame);
            break;
        case cmd::kBoardMoved:
            moveBoard(frame);
            break;
        // In board mode the reports follow in this order: the board record from storePreset(), the
        // played slot, the status parameters, then any gain curves. The played slot is reported
        // even when the preset was not kept.
        case cmd::kPresetData:
            storePreset(frame);
            // A pedalboard answers a store with the report of the slot it plays, as it holds it now.
            if (boards != nullptr)
                sendPlayedSlot();
            // Whole preset data and a chunk of it share the reports that follow.
            [[fallthrough]];
        case cmd::kPresetChunk:
            sendStatusParameters();
            if (hasGainResponseTab(product))
                sendGainCurves();
            break;
        default:
            break;
    }
}

// Board mode came with the firmware the product's minimum names: a pedal of
// older firmware does not answer it. The version is the identity's, 8, 8 and
// 16 bits, so the words compare as the versions do.
bool SimulatedLegacyPedal::firmwareHasBoardMode() const {
    const auto* product = catalogue::products::findProductModel(productId);
    const auto minimum = catalogue::products::getMinimumFirmwareVersion(productId);
    // Without a three-part version or a full minimum there is nothing to compare, and board mode
    // counts as present.
    if (product == nullptr || !product->threePartFirmwareVersion || minimum.size() < 3)
        return true;
    // A minimum of 1, 2, 3 becomes 0x01020003, so an identity of 0x01020002 is too old and
    // 0x01030000 is new enough.
    const auto needed = static_cast<uint32_t>(minimum[0]) << 24 | static_cast<uint32_t>(minimum[1]) << 16 |
                        static_cast<uint32_t>(minimum[2]);
    return identityValue >= needed;
}

// Reached only from answer(), which has already returned for an unknown product, so the product
// pointer is not tested again.
void SimulatedLegacyPedal::sendStatusParameters() {
    // Status parameters live in parameter blocks: each block that holds one
    // is reported whole, as far as the pedal knows it.
    const auto* product = catalogue::products::findProductModel(productId);
    // The highest status index of each group; it starts at 0, so a block has at least one value.
    std::map<int, int> lastIndexOfGroup;
    for (const auto& status : product->statusParameters)
        lastIndexOfGroup[status.statusGroupId] =
            std::max(lastIndexOfGroup[status.statusGroupId], status.statusValueIndex);
    for (const auto& [group, lastStatusIndex] : lastIndexOfGroup) {
        std::vector<int32_t> values;
        {
            const std::lock_guard<std::mutex> scope(mutex);
            int lastIndex = lastStatusIndex;
            // A block reaches to the highest index known. With a last status index of 2 and a
            // value held at index 4, five values go out, and those not set are 0.
            for (const auto& [key, value] : parameterValues)
                if (key.first == group)
                    lastIndex = std::max(lastIndex, key.second);
            for (int index = 0; index <= lastIndex; ++index) {
                const auto found = parameterValues.find({group, index});
                values.push_back(found != parameterValues.end() ? found->second : 0);
            }
        }
        // The group travels in the algorithm byte and the group byte stays 0.
        sendEffectParameters(0, static_cast<uint8_t>(group), values);
    }
}

void SimulatedLegacyPedal::sendGainCurves() {
    // The commands of the three bands follow one another from kGainCurve0.
    for (int band = 0; band < 3; ++band)
        sendFrame(static_cast<uint8_t>(cmd::kGainCurve0 + band), makeGainCurve(band));
}

// Needs a pedalboard: the caller has tested `boards`. The records are built in one go under the
// lock, so they agree on order and count, and are sent after it.
void SimulatedLegacyPedal::sendBoards() {
    std::vector<juce::String> records;
    {
        const std::lock_guard<std::mutex> scope(boardsMutex);
        records = boards->boardRecords();
    }
    for (const auto& record : records) {
        const auto* text = record.toRawUTF8();
        sendFrame(cmd::kAsyncData, device::ByteArray(text, text + record.getNumBytesAsUTF8()));
    }
}

// {preset id in 32 bytes, no knob readings, no disabled effects, board id in 32 bytes, slot}
void SimulatedLegacyPedal::sendPlayedSlot() {
    // The caller must have tested `boards` and must not hold `boardsMutex`, which is locked here.
    SimulatedLegacyBoards::Place place;
    {
        const std::lock_guard<std::mutex> scope(boardsMutex);
        place = boards->currentPlace();
    }
    device::ByteArray payload;
    device::appendFixedWidthText(payload, place.presetId);
    // With 32-byte ids these zeros are bytes 32 to 34, the board id starts at 35 and the slot is
    // byte 67.
    payload.insert(payload.end(), {0, 0, 0});
    device::appendFixedWidthText(payload, place.boardId);
    payload.push_back(static_cast<uint8_t>(place.slot));
    sendFrame(cmd::kSonocraftFromId, payload);
}

// {name, 0x00, id in 32 bytes, artist name, 0x00, artist id in 32 bytes,
// effect id as 4 bytes big-endian, preset data}: a pedalboard keeps it in
// the slot it plays, and in board mode reports that board as it is now.
void SimulatedLegacyPedal::storePreset(const device::ByteArray& frame) {
    device::ByteArray payload;
    if (boards == nullptr || device::unpackFramePayload(payload, frame.data(), frame.size()) < 0)
        return;
    SimulatedLegacyBoards::Preset preset;
    const auto nameEnd = device::findTextEnd(payload, 0);
    if (!nameEnd)
        return;
    // The texts vary in length, so each offset builds on the last. A 4-byte name ends at 4, its id
    // takes 5 to 36 and the artist name starts at 37.
    const size_t artistNameAt = *nameEnd + 1 + device::kFixedTextLength;
    const auto artistNameEnd = device::findTextEnd(payload, artistNameAt);
    // Going on with a 3-byte artist name, it ends at 40, the artist id takes 41 to 72, the effect
    // id 73 to 76, and the data starts at 77. A payload of exactly 77 bytes passes with empty
    // data; a shorter one is dropped before its effect id is read.
    if (!artistNameEnd || payload.size() < *artistNameEnd + 1 + device::kFixedTextLength + 4)
        return;
    const size_t effectAt = *artistNameEnd + 1 + device::kFixedTextLength;
    const auto name = device::readUtf8Text(payload, 0);
    const auto id = device::readFixedWidthText(payload, *nameEnd + 1);
    const auto artistName = device::readUtf8Text(payload, artistNameAt);
    const auto artistId = device::readFixedWidthText(payload, *artistNameEnd + 1);
    if (!name || !id || !artistName || !artistId)
        return;
    preset.name = *name;
    preset.id = *id;
    preset.artistName = *artistName;
    preset.artistId = *artistId;
    preset.effectId = static_cast<int32_t>(uint32_t(payload[effectAt]) << 24 | uint32_t(payload[effectAt + 1]) << 16 |
                                           uint32_t(payload[effectAt + 2]) << 8 | uint32_t(payload[effectAt + 3]));
    preset.data.assign(payload.begin() + static_cast<std::ptrdiff_t>(effectAt + 4), payload.end());

    juce::String record;
    {
        // Store and record share one lock, so the record shows the board as this store left it.
        const std::lock_guard<std::mutex> scope(boardsMutex);
        // Outside board mode the preset is still kept, but no board record is sent.
        if (!boards->storeInCurrentSlot(preset) || !inBoardMode)
            return;
        record = boards->boardRecord(boards->currentPlace().boardId);
    }
    const auto* text = record.toRawUTF8();
    sendFrame(cmd::kAsyncData, device::ByteArray(text, text + record.getNumBytesAsUTF8()));
}

// {new name, 0x00, id in 32 bytes padded with spaces}: a renamed board or preset.
std::optional<SimulatedLegacyPedal::Rename> SimulatedLegacyPedal::readRename(const device::ByteArray& frame) {
    device::ByteArray payload;
    if (device::unpackFramePayload(payload, frame.data(), frame.size()) < 0)
        return std::nullopt;
    // The end of the name also locates the id: a 4-byte name ends at 4 and the id starts at 5. If
    // either text cannot be read, there is no rename.
    const auto nameEnd = device::findTextEnd(payload, 0);
    const auto name = device::readUtf8Text(payload, 0);
    if (!nameEnd || !name)
        return std::nullopt;
    const auto id = device::readFixedWidthText(payload, *nameEnd + 1);
    if (!id)
        return std::nullopt;
    return Rename{*id, *name};
}

void SimulatedLegacyPedal::renameBoard(const device::ByteArray& frame) {
    // Without boards the rename stays empty, so the one test below covers both a pedal without
    // boards and an unreadable frame.
    const auto rename = boards != nullptr ? readRename(frame) : std::nullopt;
    if (!rename)
        return;
    const std::lock_guard<std::mutex> scope(boardsMutex);
    // The result is dropped: the host gets no frame back, whether the rename was done or refused.
    boards->rename(rename->id, rename->name);
}

void SimulatedLegacyPedal::renamePreset(const device::ByteArray& frame) {
    const auto rename = boards != nullptr ? readRename(frame) : std::nullopt;
    if (!rename)
        return;
    // Renaming reads the preset's data and writes it back, so the lock spans the whole call.
    const std::lock_guard<std::mutex> scope(boardsMutex);
    boards->renamePreset(rename->id, rename->name);
}

// {board id in 32 bytes padded with spaces, from position, to position}
void SimulatedLegacyPedal::moveBoard(const device::ByteArray& frame) {
    device::ByteArray payload;
    // The two positions follow the id, at bytes 32 and 33 for an id of 32 bytes, so a shorter
    // payload is dropped. `boards` is tested first, which spares other pedals the unpacking.
    if (boards == nullptr || device::unpackFramePayload(payload, frame.data(), frame.size()) < 0 ||
        payload.size() < device::kFixedTextLength + 2)
        return;
    if (const auto boardId = device::readFixedWidthText(payload, 0)) {
        const std::lock_guard<std::mutex> scope(boardsMutex);
        // The positions are single bytes and so never negative; move() refuses a wrong `from` and
        // limits `to` to the last board.
        boards->move(*boardId, payload[device::kFixedTextLength], payload[device::kFixedTextLength + 1]);
    }
}

void SimulatedLegacyPedal::receiveFromHost(device::ByteArray frame) {
    const bool isProbeForUs = plug.isAddressedHere(frame, cmd::kLegacyProbe);
    {
        const std::lock_guard<std::mutex> scope(mutex);
        // Recorded before it is answered, so the record has the host's frame before any reply goes
        // out. The listener runs with `mutex` held and must not call a method here that locks it,
        // such as getReceivedFrames().
        received.push_back(frame);
        if (frameListener)
            frameListener(frame);
    }
    // Waiters wake before the answer is sent, so the end of waitForReceived() does not mean that
    // the pedal has replied.
    arrived.notify_all();

    // The identity value goes out least significant byte first.
    if (isProbeForUs) {
        // An identity of 0x01020003 goes out as 03 00 02 01. This reply comes first; preset
        // number, serial number and played slot follow it.
        sendFrame(cmd::kIdentityReply,
                  {static_cast<uint8_t>(identityValue), static_cast<uint8_t>(identityValue >> 8),
                   static_cast<uint8_t>(identityValue >> 16), static_cast<uint8_t>(identityValue >> 24)});
        // A pedal with several presets tells which one it is on; with one the host knows.
        const auto* product = catalogue::products::findProductModel(productId);
        if (product != nullptr && product->presetNumbers.size() > 1)
            sendPresetNumber(product->presetNumbers.front());
        // Read once into a local, so the value tested is the value sent even if setSerialNumber()
        // runs meanwhile.
        if (const int64_t serial = serialNumberToSend; serial >= 0)
            sendSerialNumber(static_cast<uint32_t>(serial));
        if (boards != nullptr)
            sendPlayedSlot();
    } else {
        // A probe addressed to another product comes here too and gets no answer, as answer() has
        // no case for it.
        answer(frame);
    }
}

std::vector<device::ByteArray> SimulatedLegacyPedal::getReceivedFrames() const {
    const std::lock_guard<std::mutex> scope(mutex);
    return received;
}

int SimulatedLegacyPedal::countReceived(uint8_t command) const {
    const std::lock_guard<std::mutex> scope(mutex);
    return static_cast<int>(std::count_if(received.begin(), received.end(),
                                          [command](const auto& frame) { return commandOf(frame) == command; }));
}

juce::String SimulatedLegacyPedal::describeReceivedFrames() const {
    const std::lock_guard<std::mutex> scope(mutex);
    juce::String text;
    for (const auto& frame : received)
        text << describeFrame(frame);
    return text;
}

juce::String SimulatedLegacyPedal::describeFrame(const device::ByteArray& frame) {
    // Padding keeps the command at two digits: 0x05 shows as "05".
    return "command " + juce::String::toHexString(commandOf(frame)).paddedLeft('0', 2) + ": " +
           juce::String::toHexString(frame.data(), static_cast<int>(frame.size())) + "\n";
}

void SimulatedLegacyPedal::setFrameListener(std::function<void(const device::ByteArray&)> listener) {
    // Setting the listener and replaying the earlier frames share one lock with the recording, so
    // no frame is missed or heard twice. The replay runs on the calling thread; an empty function
    // ends the listening.
    const std::lock_guard<std::mutex> scope(mutex);
    frameListener = std::move(listener);
    if (frameListener)
        for (const auto& frame : received)
            frameListener(frame);
}

std::vector<uint8_t> SimulatedLegacyPedal::getKeepAlives() const {
    const std::lock_guard<std::mutex> scope(mutex);
    std::vector<uint8_t> commands;
    for (const auto& frame : received)
        if (commandOf(frame) == cmd::kKeepAliveFirstHalf || commandOf(frame) == cmd::kKeepAliveSecondHalf)
            commands.push_back(commandOf(frame));
    return commands;
}

bool SimulatedLegacyPedal::waitForReceived(uint8_t command, int count, int timeoutMs) const {
    std::unique_lock<std::mutex> scope(mutex);
    // Counts all frames since the pedal was made, so earlier ones can satisfy it at once; to wait
    // for one more, pass the current count plus 1. It counts here because countReceived() would
    // lock `mutex` a second time. False means the time ran out.
    return arrived.wait_for(scope, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(received.begin(), received.end(),
                             [command](const auto& frame) { return commandOf(frame) == command; }) >= count;
    });
}

}  // namespace simulation
