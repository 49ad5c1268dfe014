/*
 * Offers preset conversion through three buttons that share one text console. Five combo boxes
 * form a chain in which a choice refills the next box and empties the ones after it; the export
 * reads whatever the chain holds at that moment. Converting everything runs on a background
 * thread, which posts its finished text to the message thread, while listing and exporting run
 * directly in the button's callback. The first paint fills the head of the chain, and every other
 * box stays disabled until a choice before it opens it.
 */
#include "developer/ZaziredAriveSonocraftConverterTestView.h"

#include "conversion/PresetConverterTable.h"
#include "developer/DeveloperStyle.h"

namespace developer {

namespace {

// Starts a new line and pads the label to 25 characters so that the values line up in a column:
// "Converter ID:" has 13 characters and gets 12 spaces. A longer label would not be cut, only push
// its value to the right.
juce::String caption(const char* text) {
    return "\n" + juce::String(text).paddedRight(' ', 25);
}

// Without arguments the braces hold two spaces, and an empty text argument still prints its pair
// of quotes, so each step keeps the same shape.
juce::String stepLine(const conversion::PresetConversionStep& step) {
    juce::StringArray numbers;
    for (const auto value : step.arguments)
        numbers.add(juce::String(value));
    return step.name + " { " + numbers.joinIntoString(", ") + " } \"" + step.textArgument + "\"";
}

void setUpLabel(juce::Component& parent, juce::Label& label, const juce::String& text,
                juce::Justification justification) {
    style::setUpCaptionLabel(parent, label, text);
    label.setJustificationType(justification);
}

}  // namespace

ZaziredAriveSonocraftConverterTestView::ConvertAllPossibleSonocraftsThread::ConvertAllPossibleSonocraftsThread(
    ZaziredAriveSonocraftConverterTestView& owner)
    : juce::Thread("ConvertAllPossibleSonocraftsThread"), view(owner) {}

// Hands the thread's exit flag to convertAll() as a callback, which is how stopWorker() can end a
// run early. The text is built here on the worker, so the message thread only has to display it.
void ZaziredAriveSonocraftConverterTestView::ConvertAllPossibleSonocraftsThread::run() {
    const auto text = conversionText(view.services.convertAll([this] { return threadShouldExit(); }));
    // A stopped run shows no result: its summary is dropped instead of being posted to a view that
    // may be closing.
    if (threadShouldExit())
        return;
    // The editor belongs to the message thread.
    juce::MessageManager::callAsync([safeView = juce::Component::SafePointer(&view), text] {
        // The view may be deleted between posting and delivery; the pointer is then null and the
        // text is discarded.
        if (safeView != nullptr)
            safeView->showResult(text);
    });
}

// A run without a summary gets the failure verdict too, so the text ends with one of the two
// verdicts in either case.
juce::String ZaziredAriveSonocraftConverterTestView::conversionText(
    const std::optional<conversion::ConversionSummary>& summary) {
    if (!summary)
        return juce::String(kNotReadText) + kSomeFailedText;
    return summary->toText() + (summary->allSucceeded() ? kAllGoodText : kSomeFailedText);
}

// Unread presets end the text early, with no numbers and no path. Otherwise the path is named
// whether or not the file was written, and the verdict comes from succeeded(), not from the
// written flag alone.
juce::String ZaziredAriveSonocraftConverterTestView::exportText(
    const conversion::SonocraftJsonExport::ExportResult& result) {
    if (!result.presetsRead)
        return juce::String(kNotReadText) + kSomeFailedText;
    const auto path = result.file.getFullPathName();
    return result.summary.toText() + "\n" +
           (result.written ? "Written to " + path : "The export file could not be written: " + path) +
           (result.succeeded() ? kAllGoodText : kSomeFailedText);
}

// The worker receives a reference to a view still under construction, which works because its
// constructor only stores the reference and the thread starts later, in startConvertAll().
ZaziredAriveSonocraftConverterTestView::ZaziredAriveSonocraftConverterTestView(ConverterServicesIf& converterServices)
    : services(converterServices), worker(*this) {
    style::setUpTextButton(*this, convertAllButton, "Convert All Possible Sonocrafts", [this] { startConvertAll(); });
    style::setUpTextButton(*this, showConvertersButton, "Show all existing converters",
                           [this] { showAllConverters(); });
    style::setUpConsole(*this, outputEditor, juce::Colours::white);
    outputEditor.setText("Convertion output will go here...", false);

    setUpLabel(*this, headingLabel, "Specify values to convert Sonocrafts:", juce::Justification::centredBottom);
    setUpLabel(*this, destinationProductLabel, "Select destination product:", juce::Justification::centredLeft);
    setUpLabel(*this, destinationEffectLabel, "Select destination SonocraftEffect:", juce::Justification::centredLeft);
    setUpLabel(*this, originProductLabel, "Select origin product:", juce::Justification::centredLeft);
    setUpLabel(*this, originEffectLabel, "Select origin SonocraftEffect:", juce::Justification::centredLeft);
    setUpLabel(*this, artistLabel, "Optional: Select specific artist:", juce::Justification::centredLeft);
    for (int i = 0; i < 5; ++i) {
        auto& box = getBox(i);
        addAndMakeVisible(box);
        // A box is enabled only by being filled. For the destination product box the enabled state
        // is also the mark that it has been filled, so it has to start disabled.
        box.setEnabled(false);
        box.addListener(this);
    }
    addAndMakeVisible(templatesSwitch);
    style::setUpTextButton(*this, exportButton, "Convert and export JSON", [this] { convertAndExportJson(); });
    setUpLabel(*this, exportHintLabel,
               "You can find the json file in your app folder .../SonoCraft/Zazired Arive/Palisade json/",
               juce::Justification::centred);
}

// The worker has to end first, because run() reaches the services through this view and a
// juce::Thread must not be destroyed while it runs.
ZaziredAriveSonocraftConverterTestView::~ZaziredAriveSonocraftConverterTestView() {
    stopWorker();
    for (int i = 0; i < 5; ++i)
        getBox(i).removeListener(this);
}

// Sets the flag that threadShouldExit() reports and waits up to the timeout. With no thread
// running it returns at once, so the destructor can call it again after an earlier stop.
void ZaziredAriveSonocraftConverterTestView::stopWorker() {
    // The worker looks for the request between presets, so this wait is short.
    worker.stopThread(style::kWorkerStopTimeoutMs);
}

// The index follows the order of the chain and is clamped to it: -1 gives the destination product
// box and 9 the artist box.
juce::ComboBox& ZaziredAriveSonocraftConverterTestView::getBox(int index) {
    juce::ComboBox* boxes[] = {&destinationProductBox, &destinationEffectBox, &originProductBox, &originEffectBox,
                               &artistBox};
    return *boxes[juce::jlimit(0, 4, index)];
}

void ZaziredAriveSonocraftConverterTestView::showOutput(const juce::String& text) {
    outputEditor.setText(text, true);
}

void ZaziredAriveSonocraftConverterTestView::showResult(const juce::String& text) {
    showOutput(text);
    // A result ends with its totals and verdict: that is what shows.
    outputEditor.moveCaretToEnd();
}

// Prints one block per table entry, with product IDs turned into names by the services. A
// converter without steps ends after its instructions heading.
void ZaziredAriveSonocraftConverterTestView::showAllConverters() {
    juce::String text;
    for (const auto& converter : conversion::presetConverterTable()) {
        text << caption("Converter ID:") << converter.id << caption("From sonocraft effect:")
             << converter.originEffectName << caption("From product:")
             << services.getProductName(converter.originProductId) << caption("To sonocraft effect:")
             << converter.destinationEffectName << caption("To product:")
             << services.getProductName(converter.destinationProductId) << "\nConverter instructions:";
        for (const auto& step : converter.steps)
            text << "\n" << stepLine(step);
        // Together with the newline that begins the next caption, this leaves one blank line
        // between converters.
        text << "\n";
    }
    showOutput(text);
}

// A click during a run only rewrites the console: the run under way continues, and its result
// later replaces this text.
void ZaziredAriveSonocraftConverterTestView::startConvertAll() {
    showOutput(kBegunText);
    if (!worker.isThreadRunning())
        worker.startThread(juce::Thread::Priority::background);
}

// Turns the chosen artist name into the creator ID that the export takes, then exports on the
// calling thread, so the window waits until exportJson() returns. Boxes without a choice pass 0 as
// product and an empty text as effect.
void ZaziredAriveSonocraftConverterTestView::convertAndExportJson() {
    juce::String artistName = artistBox.getText();
    // The switch takes precedence over the artist box, whatever is selected there.
    if (templatesSwitch.isOn)
        artistName = services.getTemplatesArtistName();
    else if (artistName == kNoSelectionText)
        artistName = {};
    juce::String artistKey;
    // The list is the one loaded by the last origin effect choice. The first artist with the name
    // supplies the key; when none matches, the key stays empty.
    for (const auto& artist : artists)
        if (artist != nullptr && artist->name == artistName) {
            artistKey = artist->creatorId;
            break;
        }
    showResult(exportText(services.exportJson(originProductBox.getSelectedId(), originEffectBox.getText(),
                                              destinationProductBox.getSelectedId(), destinationEffectBox.getText(),
                                              artistKey)));
}

void ZaziredAriveSonocraftConverterTestView::fillDestinationProducts() {
    // Every repaint comes through here. Without this check each one would refill the box and wipe
    // the user's choice.
    if (destinationProductBox.isEnabled())
        return;
    fillProductBox(destinationProductBox, conversion::getConverterDestinationProductIds());
}

// Item IDs are the product IDs themselves, so getSelectedId() yields a product without a lookup.
// JUCE reserves 0 for "nothing selected", so no product may use it.
void ZaziredAriveSonocraftConverterTestView::fillProductBox(juce::ComboBox& box, const juce::Array<int>& productIds) {
    // The change message arrives after this method has returned; comboBoxChanged() then finds ID 0
    // and ignores it.
    box.clear(juce::sendNotificationAsync);
    for (const auto& [id, name] : services.getProductItems(productIds))
        box.addItem(name, id);
    box.setEnabled(true);
}

// IDs count from 1 because 0 means no selection. They only number the items: effects and artists
// are read back by their text.
void ZaziredAriveSonocraftConverterTestView::fillNameBox(juce::ComboBox& box, const juce::StringArray& names) {
    box.clear(juce::sendNotificationAsync);
    for (int i = 0; i < names.size(); ++i)
        box.addItem(names[i], i + 1);
    box.setEnabled(true);
}

void ZaziredAriveSonocraftConverterTestView::clearAndDisable(juce::ComboBox& box) {
    box.clear(juce::sendNotificationAsync);
    box.setEnabled(false);
}

// Moves the chain one step on: destination product, destination effect, origin product, origin
// effect, artist. Each branch clears the boxes beyond the next one, while the next one is cleared
// by its own fill. The artist box has no branch, since its choice matters only at export.
void ZaziredAriveSonocraftConverterTestView::comboBoxChanged(juce::ComboBox* box) {
    // Clearing a box also reports a change, with ID 0. Without this return, a cleared origin
    // product box would refill and enable the origin effect box for product 0.
    if (box == nullptr || box->getSelectedId() == 0)
        return;
    const int destinationProduct = destinationProductBox.getSelectedId();
    const juce::String destinationEffect = destinationEffectBox.getText();
    if (box == &destinationProductBox) {
        clearAndDisable(originProductBox);
        clearAndDisable(originEffectBox);
        clearAndDisable(artistBox);
        juce::StringArray names;
        for (const auto& converter : conversion::presetConverterTable())
            if (converter.destinationProductId == destinationProduct)
                names.addIfNotAlreadyThere(converter.destinationEffectName);
        fillNameBox(destinationEffectBox, names);
    } else if (box == &destinationEffectBox) {
        clearAndDisable(originEffectBox);
        clearAndDisable(artistBox);
        fillProductBox(originProductBox,
                       conversion::getConverterOriginProductIds(destinationProduct, destinationEffect));
    } else if (box == &originProductBox) {
        clearAndDisable(artistBox);
        fillNameBox(originEffectBox, conversion::getConverterOriginEffectNames(destinationProduct, destinationEffect,
                                                                               originProductBox.getSelectedId()));
    } else if (box == &originEffectBox) {
        // Kept in the member because the export later needs the creator IDs behind the names.
        artists = services.getArtists(originProductBox.getSelectedId(), originEffectBox.getText());
        juce::StringArray names;
        for (const auto& artist : artists)
            if (artist != nullptr)
                names.addIfNotAlreadyThere(artist->name);
        names.sort(true);
        // Inserted after sorting so that it stays on top: "b" and "A" become "No Selection", "A",
        // "b", with IDs 1, 2 and 3.
        names.insert(0, kNoSelectionText);
        fillNameBox(artistBox, names);
    }
}

// Flips the state before stateToggled() so that the switch reacts to the new value. Other command
// IDs are ignored.
void ZaziredAriveSonocraftConverterTestView::handleCommandMessage(int commandId) {
    if (commandId != templatesSwitch.commandId)
        return;
    templatesSwitch.isOn = !templatesSwitch.isOn;
    templatesSwitch.stateToggled();
}

// Draws nothing itself; it puts off the product lookups until the view is first shown.
void ZaziredAriveSonocraftConverterTestView::paint(juce::Graphics&) {
    fillDestinationProducts();
}

// Places each row from the bottom of the one above, so the order of the calls matters. For a width
// of 630, b is 210 and the two top buttons start at 90 and 330, leaving 90 free on both sides; d
// is 307, half of what three margins of 5 leave.
void ZaziredAriveSonocraftConverterTestView::resized() {
    const int w = getWidth();
    const int h = getHeight();
    const int b = w / 3;
    const int d = (w - 15) / 2;
    convertAllButton.setBounds((w - 2 * b - 30) / 2, 5, b, 45);
    showConvertersButton.setBounds(convertAllButton.getRight() + 30, 5, b, 45);
    const int editorY = convertAllButton.getBottom() + 5;
    // The console ends at two fifths of the height: with 800 it runs from 55 to 320.
    outputEditor.setBounds(5, editorY, w - 10, static_cast<int>(h / 2.5 - editorY));
    headingLabel.setBounds(5, outputEditor.getBottom() + 5, w - 10, 30);

    const auto pair = [d](juce::Component& left, juce::Component& right, int y) {
        left.setBounds(5, y, d, 30);
        right.setBounds(left.getRight() + 5, y, d, 30);
    };
    pair(destinationProductLabel, destinationEffectLabel, headingLabel.getBottom() + 5);
    pair(destinationProductBox, destinationEffectBox, destinationProductLabel.getBottom() + 5);
    pair(originProductLabel, originEffectLabel, destinationProductBox.getBottom() + 5);
    pair(originProductBox, originEffectBox, originProductLabel.getBottom() + 5);
    artistLabel.setBounds(5, originProductBox.getBottom() + 5, d, 30);
    artistBox.setBounds(5, artistLabel.getBottom() + 5, d, 30);
    // Spans the artist label and box beside it, from 5 below the origin boxes to the bottom of the
    // artist box.
    templatesSwitch.setBounds(artistBox.getRight() + 5, originProductBox.getBottom() + 5, d,
                              artistBox.getBottom() - originProductBox.getBottom() - 5);
    // Centres the button in the space left below the artist box; 22 is half its height, rounded
    // down.
    exportButton.setBounds(w / 2 - w / 6, artistBox.getBottom() + (h - artistBox.getBottom()) / 2 - 22, b, 45);
    exportHintLabel.setBounds(5, exportButton.getBottom() + 5, w - 10, h - exportButton.getBottom() - 5);
}

}  // namespace developer
