/*
 * Drives the developer window and its pages without a real database or export: FakeServices
 * supplies canned products, artists and conversion results, and the fixture keeps the window's
 * other collaborators alive. Validation and conversion run on worker threads, so the tests first
 * wait for the worker with waitUntil and then run the message loop with pump, through which its
 * text reaches the view. The fake can hold a conversion in place and counts how often one was
 * started. Its results have to be set before a run starts.
 */
#include "conversion/PresetConverterTable.h"
#include "developer/ZaziredAriveTestView.h"
#include "pedal/ManualMessageThread.h"
#include "pedal/RecordingEventSink.h"
#include "storage/TemporaryProfile.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Serves both interfaces with one object. Tests change its public fields to choose the outcome.
// convertAll runs on the view's worker thread, so the count and the hold flag, which are used
// during a run, are atomic, while convertResult is to be changed between runs.
class FakeServices : public developer::DeveloperServicesIf, public developer::ConverterServicesIf {
public:
    bool encryptDatabase() override { return true; }
    bool decryptDatabase() override { return true; }
    juce::Array<int> getExportProductChoices() const override { return {}; }
    juce::String getProductName(int id) const override { return id > 0 ? "P" + juce::String(id) : juce::String(); }
    juce::String getProductBetaKey(int) const override { return {}; }
    // No export here.
    juce::Result checkExportFolder(const juce::File&) const override { return juce::Result::fail("not here"); }
    std::unique_ptr<ReleaseContent> makeReleaseContent() override { return nullptr; }

    std::vector<ProductItem> getProductItems(const juce::Array<int>& ids) override {
        std::vector<ProductItem> items;
        for (const int id : ids)
            items.emplace_back(id, getProductName(id));
        return items;
    }
    appdatabase::ArtistList getArtists(int, const juce::String&) override {
        appdatabase::ArtistList list;
        // Unsorted, in mixed case and with one name twice, so that the artist box has something to
        // sort and to merge.
        for (const char* name : {"beta", "Alpha", "beta", "Zed"}) {
            auto* artist = new appdatabase::BE_Artist();
            artist->name = name;
            artist->creatorId = juce::String("id-") + name;
            list.add(artist);
        }
        return list;
    }
    juce::String getTemplatesArtistName() const override { return "Zed"; }
    std::optional<conversion::ConversionSummary> convertAll(const ShouldStop& shouldStop) override {
        // Counted before the wait, so a test that sees the count knows the worker is inside this
        // call. A held run ends when the test clears the flag or the view asks it to stop.
        ++conversions;
        while (holdConversion && !shouldStop())
            juce::Thread::yield();
        return convertResult;
    }
    conversion::SonocraftJsonExport::ExportResult exportJson(int originProduct, const juce::String& originEffect,
                                                             int destinationProduct,
                                                             const juce::String& destinationEffect,
                                                             const juce::String& artistKey) override {
        // The artist key goes last, so a test can check it by the end of the text; an empty key
        // leaves a closing "|".
        lastExport = juce::String(originProduct) + "|" + originEffect + "|" + juce::String(destinationProduct) + "|" +
                     destinationEffect + "|" + artistKey;
        return exportResult;
    }

    // One preset converted by the first converter, one left out by the second.
    static conversion::ConversionSummary someConversions(bool withFailure) {
        // Uses the first two rows of the converter table, so the table must have at least two when
        // withFailure is set. The summary then holds 2 presets, 1 converted and 1 left out.
        const auto& table = conversion::presetConverterTable();
        conversion::ConversionSummary summary;
        summary.addConverted(summary.rowFor(1, table[0]), {});
        if (withFailure)
            summary.addLeftOut(summary.rowFor(2, table[1]), "Broken", "Wrong data length");
        return summary;
    }

    std::atomic<int> conversions{0};
    std::atomic<bool> holdConversion{false};
    // An empty optional stands for presets that could not be read.
    std::optional<conversion::ConversionSummary> convertResult = someConversions(false);
    conversion::SonocraftJsonExport::ExportResult exportResult{someConversions(false), true, true,
                                                               juce::File("/exports/palisadeV5Sonocrafts.json")};
    juce::String lastExport;
};

class DeveloperShellTest : public ::testing::Test {
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    // The default must not point at the member once the fixture is destroyed, and TearDown runs
    // before that.
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // Delivers what worker threads have posted to the message thread, for about 20 ms.
    static void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil(20); }

    // Bounded wait for a worker thread (not for a timer).
    template <typename Condition>
    static bool waitUntil(Condition condition) {
        // Up to 5000 sleeps of 1 ms, so five seconds or a little more. No messages are delivered
        // meanwhile, so a condition that depends on the message loop needs pump instead. The call
        // after the loop catches a condition that became true during the final sleep.
        for (int i = 0; i < 5000 && !condition(); ++i)
            juce::Thread::sleep(1);
        return condition();
    }

    developer::ZaziredAriveTestView::Context context() {
        // services is passed twice, once for each interface it implements.
        return {services, services, validator, [this] { ++downloads; }, settings, events, profile.getDataFolder()};
    }

    // Members are built in this order and destroyed in reverse: JUCE has to be up before the look
    // and feel and go down last, and settings uses profile and thread, which therefore come before
    // it.
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread thread;
    settings::AppSettings settings{profile.getDataFolder(), thread};
    support::pedal::RecordingEventSink events;
    conversion::SonocraftValidator validator;
    FakeServices services;
    std::atomic<int> downloads{0};
};

}  // namespace

TEST_F(DeveloperShellTest, SevenTabsInOrderAndEachRenders) {
    developer::ZaziredAriveTestView view(context());
    // Needs one caption for each of the kTabCount tabs, as the loop below reads it by the tab's
    // index.
    const char* captions[] = {"Sonocarft Validation", "Sonocraft Converters", "Command interpreter",
                              "XML integrity test",   "Developer Settings",   "Create DB for Release",
                              "Database Tools"};
    ASSERT_EQ(view.getTabs().getNumTabs(), developer::ZaziredAriveTestView::kTabCount);
    view.setBounds(0, 0, 1100, 760);
    // The tabs start below a strip of 54 pixels and leave 5 free at the right and bottom: 1100 - 5
    // = 1095 and 760 - 54 - 5 = 701.
    EXPECT_EQ(view.getTabs().getBounds(), juce::Rectangle<int>(0, 54, 1095, 701));
    for (int i = 0; i < developer::ZaziredAriveTestView::kTabCount; ++i) {
        EXPECT_EQ(view.getTabs().getTabNames()[i], captions[i]);
        // The tab is made current before drawing, so that the picture shows its page.
        view.getTabs().setCurrentTabIndex(i);
        EXPECT_TRUE(uitest::writeArtifact(uitest::render(view, juce::Colours::black),
                                          "developer-tab-" + juce::String(i) + ".png"));
    }
}

TEST_F(DeveloperShellTest, OutputFeedWaitsForTheConsoleAndKeepsOrder) {
    developer::ZaziredAriveTestView view(context());
    view.appendOutputLine("one");
    view.appendOutputLine("two");
    view.drainPendingOutput();  // not showing: the lines stay
    EXPECT_EQ(view.getPendingLineCount(), 2);

    // Replaces the check for real visibility, as the view is not on screen in a test.
    view.isConsoleShowing = [] { return true; };
    view.drainPendingOutput();
    EXPECT_EQ(view.getPendingLineCount(), 0);
    // Two line breaks go before a line, the first one included.
    EXPECT_EQ(view.getOutputView().getText(), "\n\none\n\ntwo");
    view.drainPendingOutput();  // empty list: nothing more
    EXPECT_EQ(view.getOutputView().getText(), "\n\none\n\ntwo");
}

// Out of view, only the latest lines wait; choosing the console's tab hands
// them over without waiting for another line.
TEST_F(DeveloperShellTest, TheConsoleGetsTheLatestWaitingLinesWhenItComesIntoView) {
    developer::ZaziredAriveTestView view(context());
    view.setSize(900, 600);
    bool shown = false;
    view.isConsoleShowing = [&shown] { return shown; };
    const int extra = 5;
    for (int i = 0; i < developer::ZaziredAriveTestView::kMaxPendingLines + extra; ++i)
        view.appendOutputLine("line " + juce::String(i));
    EXPECT_EQ(view.getPendingLineCount(), developer::ZaziredAriveTestView::kMaxPendingLines);

    shown = true;
    // No line is appended after this point, so the change of tab has to start the handover itself.
    // It arrives through the message loop, which is run for about five seconds at most.
    view.getTabs().setCurrentTabIndex(view.getTabs().getTabNames().indexOf("Command interpreter"));
    const auto until = juce::Time::getMillisecondCounter() + 5000;
    while (view.getPendingLineCount() > 0 && juce::Time::getMillisecondCounter() < until)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(view.getPendingLineCount(), 0);
    const auto text = view.getOutputView().getText();
    EXPECT_TRUE(text.startsWith("\n\nline " + juce::String(extra) + "\n")) << text.substring(0, 40);
    EXPECT_TRUE(text.endsWith("line " + juce::String(developer::ZaziredAriveTestView::kMaxPendingLines + extra - 1)));
}

// A console that runs for long keeps its newest text and drops the oldest.
TEST_F(DeveloperShellTest, TheConsoleKeepsItsNewestTextWithinItsLimit) {
    developer::ZaziredAriveCommandInterpretersOutputView console(events);
    console.setSize(900, 600);
    // 399 times 5 characters plus "end" makes 1998; the digit added in the loop brings 1999 and
    // the break 2000.
    const juce::String line = juce::String::repeatedString("word ", 399) + "end";  // 2000 characters with its break
    // The division rounds down, but the five extra lines still take the text past the limit, so
    // the console has to drop some.
    const int lines = developer::ZaziredAriveCommandInterpretersOutputView::kMaxChars / 2000 + 5;
    // The last digit changes from line to line, so the check of the text's end tells the newest
    // line from the one before it.
    for (int i = 0; i < lines; ++i)
        console.appendLine(line + juce::String(i % 10));
    const auto text = console.getText();
    EXPECT_LE(text.length(), developer::ZaziredAriveCommandInterpretersOutputView::kMaxChars);
    // Trimming may remove more than the overflow, but at least half of the limit has to stay.
    EXPECT_GE(text.length(), developer::ZaziredAriveCommandInterpretersOutputView::kMaxChars / 2);
    EXPECT_TRUE(text.endsWith(line + juce::String((lines - 1) % 10)));
}

TEST_F(DeveloperShellTest, ValidatorMarksTheElapsedTime) {
    developer::ZaziredAriveSonocraftValidatorTestView view(validator, [this] { ++downloads; });
    view.startValidation();
    ASSERT_TRUE(waitUntil([&] { return !view.isValidating(); }));
    EXPECT_EQ(downloads.load(), 1);
    const juce::String start = developer::ZaziredAriveSonocraftValidatorTestView::kStartText;
    // The marks are made by hand, as no message loop runs here to fire a timer. A fifth mark
    // writes its number on a new line in place of a dot: 12 marks give four dots, 5, four dots, 10
    // and two dots.
    for (int i = 0; i < 12; ++i)
        view.markSecond();
    EXPECT_EQ(view.getText(), start + "....\n5....\n10..");
    // This makes 61 marks in all: the 60th writes "1 minute(s)" and the 61st a dot.
    for (int i = 12; i < 61; ++i)
        view.markSecond();
    EXPECT_TRUE(view.getText().endsWith("\n55....\n1 minute(s)."));

    view.startValidation();  // the marks start again
    view.markSecond();
    EXPECT_EQ(view.getText(), start + ".");
}

// A validator with nothing to read says so once its worker ends; the marks stop there.
TEST_F(DeveloperShellTest, ValidatorShowsTheDatabaseReportWhenItsWorkerEnds) {
    developer::ZaziredAriveSonocraftValidatorTestView view(validator, [] {});
    view.startValidation();
    ASSERT_TRUE(waitUntil([&] { return !view.isValidating(); }));
    // The worker's end is not enough: its text reaches the view through the message loop, so this
    // pumps until it shows, at most 500 times 20 ms.
    for (int i = 0; i < 500 && !view.getText().contains(conversion::SonocraftValidator::kNothingReadText); ++i)
        pump();
    // The exact comparison also rules out a seconds mark after the report.
    EXPECT_EQ(view.getText(), juce::String(developer::ZaziredAriveSonocraftValidatorTestView::kStartText) + "\n" +
                                  conversion::SonocraftValidator::kNothingReadText + "\n");
}

TEST_F(DeveloperShellTest, ConverterListingAndWorker) {
    developer::ZaziredAriveSonocraftConverterTestView view(services);
    EXPECT_EQ(view.getOutputText(), "Convertion output will go here...");
    // Nothing can be chosen yet; the boxes open one after another once fillDestinationProducts has
    // filled the first.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(view.getBox(i).isEnabled()) << i;

    view.showAllConverters();
    const auto& table = conversion::presetConverterTable();
    ASSERT_FALSE(table.empty());
    const auto& first = table.front();
    // The product name comes from the fake, which answers "P" and the id.
    EXPECT_TRUE(view.getOutputText().startsWith("\nConverter ID:            " + first.id +
                                                "\nFrom sonocraft effect:   " + first.originEffectName +
                                                "\nFrom product:            P" + juce::String(first.originProductId)));
    EXPECT_TRUE(view.getOutputText().contains("\nConverter instructions:\n"));

    services.holdConversion = true;
    view.startConvertAll();
    EXPECT_EQ(view.getOutputText(), developer::ZaziredAriveSonocraftConverterTestView::kBegunText);
    // The first run must be inside convertAll before the second start, or that start would not
    // meet a running worker.
    ASSERT_TRUE(waitUntil([&] { return services.conversions.load() == 1; }));
    view.startConvertAll();  // running: no second run
    services.holdConversion = false;
    ASSERT_TRUE(waitUntil([&] { return !view.isConverting(); }));
    EXPECT_EQ(services.conversions.load(), 1);
    // The worker may be done before its text is shown, so the message loop gets up to 20 rounds to
    // bring it.
    for (int i = 0; i < 20 && view.getOutputText() == developer::ZaziredAriveSonocraftConverterTestView::kBegunText;
         ++i)
        pump();
    EXPECT_EQ(view.getOutputText(), FakeServices::someConversions(false).toText() +
                                        developer::ZaziredAriveSonocraftConverterTestView::kAllGoodText);
}

// The run's verdict is the success text only when every preset converted;
// a failure, or presets that could not be read, give the other text.
TEST_F(DeveloperShellTest, ConvertAllShowsTheNumbersBesideItsVerdict) {
    using View = developer::ZaziredAriveSonocraftConverterTestView;
    // Waits for the count as well as the end, so a run that has not begun is not taken for a
    // finished one. The count then goes back to zero for the next run.
    const auto runOnce = [this](View& view) {
        view.startConvertAll();
        EXPECT_TRUE(waitUntil([&] { return services.conversions.load() > 0 && !view.isConverting(); }));
        for (int i = 0; i < 20 && view.getOutputText() == View::kBegunText; ++i)
            pump();
        services.conversions = 0;
        return view.getOutputText();
    };
    View view(services);
    services.convertResult = FakeServices::someConversions(true);
    const auto failed = runOnce(view);
    // Row 1 uses the table's first converter and row 2 its second, whose preset was left out; the
    // totals add them up to 2 presets.
    EXPECT_TRUE(failed.startsWith("1. Marlin 2 Delay -> Lantern Marlin 2 Delay: 1 preset, 1 converted"));
    EXPECT_TRUE(failed.contains("left out \"Broken\": Wrong data length"));
    EXPECT_TRUE(failed.endsWith("All converters: 2 presets, 1 converted, 0 adjusted, 1 left out" +
                                juce::String(View::kSomeFailedText)))
        << failed;

    // With nothing read there is no summary to print, so the text is the notice and the verdict
    // alone.
    services.convertResult = std::nullopt;
    EXPECT_EQ(runOnce(view), juce::String(View::kNotReadText) + View::kSomeFailedText);
}

TEST_F(DeveloperShellTest, ConverterDestroyedWhileConvertingStopsTheWorker) {
    // The flag is not cleared in this test, so the stop request is the one way out of the fake's
    // loop.
    services.holdConversion = true;
    {
        developer::ZaziredAriveSonocraftConverterTestView view(services);
        view.startConvertAll();
        ASSERT_TRUE(waitUntil([&] { return services.conversions.load() == 1; }));
    }  // the worker sees the exit request and the destructor returns
    SUCCEED();
}

TEST_F(DeveloperShellTest, ConverterCascadeAndExportChoices) {
    developer::ZaziredAriveSonocraftConverterTestView view(services);
    view.fillDestinationProducts();
    auto& destinationProduct = view.getBox(0);
    ASSERT_TRUE(destinationProduct.isEnabled());
    ASSERT_EQ(destinationProduct.getNumItems(), conversion::getConverterDestinationProductIds().size());

    // The synchronous notification fills the next box before the following lines look at it; an
    // asynchronous one would need the message loop.
    destinationProduct.setSelectedItemIndex(0, juce::sendNotificationSync);
    auto& destinationEffect = view.getBox(1);
    ASSERT_TRUE(destinationEffect.isEnabled());
    juce::StringArray names;
    // Several converters may lead to the same destination effect, which the box lists once.
    for (const auto& converter : conversion::presetConverterTable())
        if (converter.destinationProductId == destinationProduct.getSelectedId())
            names.addIfNotAlreadyThere(converter.destinationEffectName);
    EXPECT_EQ(destinationEffect.getNumItems(), names.size());

    destinationEffect.setSelectedItemIndex(0, juce::sendNotificationSync);
    ASSERT_TRUE(view.getBox(2).isEnabled());
    view.getBox(2).setSelectedItemIndex(0, juce::sendNotificationSync);
    ASSERT_TRUE(view.getBox(3).isEnabled());
    view.getBox(3).setSelectedItemIndex(0, juce::sendNotificationSync);
    auto& artist = view.getBox(4);
    // "No Selection" and three artists: the second "beta" is merged, and the order ignores case.
    ASSERT_EQ(artist.getNumItems(), 4);
    EXPECT_EQ(artist.getItemText(0), "No Selection");
    EXPECT_EQ(artist.getItemText(1), "Alpha");
    EXPECT_EQ(artist.getItemText(2), "beta");
    EXPECT_EQ(artist.getItemText(3), "Zed");

    // Index 2 is "beta"; the export gets the artist's creator id, "id-beta", not the name shown in
    // the box.
    artist.setSelectedItemIndex(2, juce::sendNotificationSync);
    view.convertAndExportJson();
    EXPECT_TRUE(services.lastExport.endsWith("|id-beta"));
    // The export tells what it converted, where it wrote, and its verdict.
    EXPECT_EQ(view.getOutputText(), FakeServices::someConversions(false).toText() +
                                        "\nWritten to /exports/palisadeV5Sonocrafts.json" +
                                        developer::ZaziredAriveSonocraftConverterTestView::kAllGoodText);
    // The conversions stay the same, but a file that was not written is enough to change the
    // verdict.
    services.exportResult.written = false;
    view.convertAndExportJson();
    EXPECT_TRUE(view.getOutputText().endsWith(
        "The export file could not be written: /exports/palisadeV5Sonocrafts.json" +
        juce::String(developer::ZaziredAriveSonocraftConverterTestView::kSomeFailedText)));
    // "No Selection" passes an empty artist key, so nothing follows the last separator.
    artist.setSelectedItemIndex(0, juce::sendNotificationSync);
    view.convertAndExportJson();
    EXPECT_TRUE(services.lastExport.endsWith("|"));
    // Works the templates switch through its command id. The box still stands on "No Selection",
    // but the key is now that of "Zed", the artist named by getTemplatesArtistName.
    view.handleCommandMessage(view.getTemplatesSwitch().commandId);
    view.convertAndExportJson();
    EXPECT_TRUE(services.lastExport.endsWith("|id-Zed"));

    // A new destination product empties and disables what follows.
    destinationProduct.setSelectedItemIndex(destinationProduct.getNumItems() - 1, juce::sendNotificationSync);
    // Starts at box 2, since box 1 holds the effects of the newly chosen product and is filled
    // again.
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(view.getBox(i).isEnabled()) << i;
        EXPECT_EQ(view.getBox(i).getNumItems(), 0) << i;
    }
}
