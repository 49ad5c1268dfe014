// The bounded reader against juce::XmlDocument on a properties document of
// preset entries, to keep the price of the bounds in view.
#include "framework/xml/XmlReader.h"

#include <benchmark/benchmark.h>

namespace {

// Written through a stream, whose buffer grows geometrically: appending to a
// juce::String copies the whole text each time.
juce::String makePropertiesDocument(int entries) {
    juce::MemoryOutputStream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n";
    const juce::String data = juce::String::repeatedString("QUJDRA==", 40);
    for (int i = 0; i < entries; ++i)
        text << "  <VALUE name=\"p_73_" << juce::String::toHexString(i).paddedLeft('0', 32) << "\" val=\"Preset " << i
             << "~|~" << data << "\"/>\n";
    text << "</PROPERTIES>\n";
    return text.toString();
}

void bmBoundedReader(benchmark::State& state) {
    const juce::String text = makePropertiesDocument(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::xml::XmlReader::parse(text).root);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.getNumBytesAsUTF8());
}

void bmJuceXmlDocument(benchmark::State& state) {
    const juce::String text = makePropertiesDocument(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(juce::parseXML(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.getNumBytesAsUTF8());
}

}  // namespace

BENCHMARK(bmBoundedReader)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(bmJuceXmlDocument)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);
