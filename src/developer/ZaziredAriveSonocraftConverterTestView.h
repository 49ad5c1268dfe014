#pragma once

#include "developer/ConverterServicesIf.h"
#include "ui/editor/GenericOnOff.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// "Sonocraft Converters" tab: lists the converters, converts every stored
// preset on a worker, and converts and exports chosen presets as JSON.
class ZaziredAriveSonocraftConverterTestView : public juce::Component, private juce::ComboBox::Listener {
public:
    static constexpr const char* kNoSelectionText = "No Selection";
    static constexpr const char* kBegunText = "Conversion has begun...";
    static constexpr const char* kAllGoodText = "\nGreat succes!! All convertions were succesful!";
    static constexpr const char* kSomeFailedText =
        "\nWhoops! not all is great in converter-land (e.g. something went wrong)";
    static constexpr const char* kNotReadText = "The stored sonocrafts could not be read: nothing was converted.";

    explicit ZaziredAriveSonocraftConverterTestView(ConverterServicesIf& services);
    ~ZaziredAriveSonocraftConverterTestView() override;

    // Ends a conversion under way; waits for the worker.
    void stopWorker();

    void showAllConverters();
    void startConvertAll();
    void convertAndExportJson();
    // Fills the destination product box once; the first paint does it.
    void fillDestinationProducts();

    bool isConverting() const { return worker.isThreadRunning(); }
    juce::String getOutputText() const { return outputEditor.getText(); }
    // 0 destination product, 1 destination effect, 2 origin product, 3 origin effect, 4 artist.
    juce::ComboBox& getBox(int index);
    ui::editor::GenericOnOff& getTemplatesSwitch() { return templatesSwitch; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage(int commandId) override;

private:
    class ConvertAllPossibleSonocraftsThread : public juce::Thread {
    public:
        explicit ConvertAllPossibleSonocraftsThread(ZaziredAriveSonocraftConverterTestView& view);
        void run() override;

    private:
        ZaziredAriveSonocraftConverterTestView& view;
    };

    void comboBoxChanged(juce::ComboBox* box) override;
    void showOutput(const juce::String& text);
    void showResult(const juce::String& text);
    // The numbers of a run, what it changed and left out, then the run's verdict.
    static juce::String conversionText(const std::optional<conversion::ConversionSummary>& summary);
    static juce::String exportText(const conversion::SonocraftJsonExport::ExportResult& result);
    void fillProductBox(juce::ComboBox& box, const juce::Array<int>& productIds);
    static void fillNameBox(juce::ComboBox& box, const juce::StringArray& names);
    static void clearAndDisable(juce::ComboBox& box);

    ui::ImageAndTextButtonWithBorder convertAllButton{"convertAllButton"};
    ui::ImageAndTextButtonWithBorder showConvertersButton{"showConvertersButton"};
    juce::TextEditor outputEditor;
    juce::Label headingLabel;
    juce::Label destinationProductLabel;
    juce::Label destinationEffectLabel;
    juce::ComboBox destinationProductBox;
    juce::ComboBox destinationEffectBox;
    juce::Label originProductLabel;
    juce::Label originEffectLabel;
    juce::ComboBox originProductBox;
    juce::ComboBox originEffectBox;
    juce::Label artistLabel;
    juce::ComboBox artistBox;
    ui::editor::GenericOnOff templatesSwitch{"Only convert templates"};
    ui::ImageAndTextButtonWithBorder exportButton{"exportButton"};
    juce::Label exportHintLabel;
    appdatabase::ArtistList artists;
    ConverterServicesIf& services;
    ConvertAllPossibleSonocraftsThread worker;
};

}  // namespace developer
