// Every benchmark program, run on a case that fails at once, exits 1 and
// names the case and the step that failed: a failure never passes for a run
// that measured. No run here measures anything, and no time is checked.
#include "app/ApplicationProcess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Where a failing run's own folders go; every run has the same.
struct RunFolders {
    RunFolders() {
        empty.createDirectory();
        markOnly.getChildFile("grown-1000").create();
    }
    ~RunFolders() { root.deleteRecursively(); }
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    juce::File root = juce::File::createTempFile("bench-failures");
    // A folder that is not there, one that is there and empty, and one with
    // a benchmark's mark and nothing else.
    juce::File missing = root.getChildFile("missing");
    juce::File empty = root.getChildFile("empty");
    juce::File markOnly = root.getChildFile("mark-only");
};

const RunFolders& folders() {
    static const RunFolders made;
    return made;
}

// A temporary folder no run can write in, even as root.
constexpr const char* kUnwritableTemporaryFolder = "TMPDIR=/proc/sonocraft-no-such-folder";
// None is filtered in by this name.
constexpr const char* kNoSuchCase = "--benchmark_filter=NoSuchCase";
// What a run that chose no case says, with the filter that chose none.
const std::vector<std::string> kNoCaseChosen = {"no benchmark case was chosen", "NoSuchCase"};

struct FailingRun {
    std::string program;  // under the build's bench/ folder
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // NAME=value, on top of the test's own
    std::vector<std::string> named;        // what the output names: the case and the step
};

std::string path(const juce::File& folder) {
    return folder.getFullPathName().toStdString();
}

std::vector<FailingRun> failingRuns() {
    const auto& at = folders();
    const std::string noFonts = "JUCE_FONT_PATH=" + path(at.missing);
    // Set empty, the display names none to open.
    const std::string noDisplay = "DISPLAY=";
    return {
        // Without a display, every case of the two programs that start the window fails.
        {"app/app_start_bench",
         {},
         {noDisplay},
         {"BM_StartToUsableList/warm", "BM_Idle/editor_after_a_knob_drag/pointer_resting", "the X display"}},
        {"app/board_list_bench", {}, {noDisplay}, {"BM_StartToBoardList/product52", "the X display"}},
        {"app/app_start_bench",
         {"--library=" + path(at.missing), "--benchmark_filter=BM_StartToUsableList/warm"},
         {},
         {"BM_StartToUsableList/warm", "the kept library", path(at.missing)}},
        {"app/app_start_bench",
         {"--library=" + path(at.empty), "--benchmark_filter=BM_Idle/no_pedal/pointer_away"},
         {},
         {"BM_Idle/no_pedal/pointer_away", "the kept library", "holds no library"}},
        {"app/board_list_bench",
         {"--executable=" + path(at.missing)},
         {},
         {"BM_StartToBoardList/product52", "the application", "is not a program"}},
        {"appdatabase/appdatabase_bench",
         {"--presets=100", "--benchmark_filter=BM_OpenLibrary/cold"},
         {kUnwritableTemporaryFolder},
         {"BM_OpenLibrary/cold", "creating the library"}},
        {"cloud/cloud_bench",
         {"--presets=1000", "--library=" + path(at.missing), "--benchmark_filter=Beside"},
         {},
         {"BM_ImportBesideBareInsert", "the kept library", path(at.missing)}},
        {"cloud/cloud_bench",
         {"--presets=1000", "--library=" + path(at.empty), "--benchmark_filter=Beside"},
         {},
         {"BM_ImportBesideBareInsert", "the kept library", "holds no library"}},
        {"cloud/cloud_bench",
         {"--presets=1000", "--library=" + path(at.markOnly), "--benchmark_filter=Beside"},
         {},
         {"BM_ImportBesideBareInsert", "the kept library", "does not hold the library"}},
        {"cloud/cloud_bench",
         {"--presets=1000", "--benchmark_filter=Beside"},
         {kUnwritableTemporaryFolder},
         {"BM_ImportBesideBareInsert", "the temporary folder"}},
        {"ui/librarian/browse/ui_librarian_browse_bench",
         {"--presets=100", "--benchmark_filter=BM_Favourites"},
         {kUnwritableTemporaryFolder},
         {"BM_Favourites", "building the library"}},
        {"ui/editor/ui_editor_bench", {}, {noFonts}, {"BM_BuildAndPaintLargestEditor", "finding a font"}},
        {"ui/librarian/ui_librarian_bench",
         {"--benchmark_filter=BM_ScrollOnePage/100$"},
         {noFonts},
         {"BM_ScrollOnePage/100", "finding a font"}},
        // These measure code on data of their own: nothing from outside can
        // fail a case, and a run that chooses none is their failure.
        {"conversion/conversion_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"device/device_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"device/appcommands/appcommands_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"device/beaming/beaming_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"framework/serializer/serializer_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"framework/xml/xml_bench", {kNoSuchCase}, {}, kNoCaseChosen},
        {"ui/lookandfeel/ui_lookandfeel_bench", {kNoSuchCase}, {}, kNoCaseChosen},
    };
}

std::string describe(const FailingRun& run) {
    std::string text = run.program;
    for (const auto& each : run.environment)
        text = each + " " + text;
    for (const auto& each : run.arguments)
        text += " " + each;
    return text;
}

void PrintTo(const FailingRun& run, std::ostream* out) {
    *out << describe(run);
}

class BenchmarkFailure : public ::testing::TestWithParam<FailingRun> {};

TEST_P(BenchmarkFailure, ExitsOneAndNamesTheCaseAndTheStep) {
    // A run that went on to measure instead is stopped: it has failed already.
    constexpr int kFailsafeMs = 60000;
    const FailingRun& run = GetParam();
    ASSERT_TRUE(folders().empty.isDirectory() && folders().markOnly.getChildFile("grown-1000").existsAsFile());
    const juce::File output = folders().root.getNonexistentChildFile("output", ".txt");
    // The home folder is the test's own, should a run reach for a profile.
    juce::StringPairArray environment;
    environment.set("HOME", folders().root.getChildFile("home").getFullPathName());
    for (const auto& each : run.environment)
        environment.set(juce::String(each).upToFirstOccurrenceOf("=", false, false),
                        juce::String(each).fromFirstOccurrenceOf("=", false, false));
    juce::StringArray arguments;
    for (const auto& each : run.arguments)
        arguments.add(each);
    support::shell::ApplicationProcess process(
        juce::File(SONOCRAFT_BENCH_DIR).getChildFile(run.program).getFullPathName(),
        folders().root.getChildFile("data"), arguments, environment, output);
    ASSERT_TRUE(process.isStarted()) << describe(run);
    // -1: still running at the failsafe, or ended by a signal.
    const int status = process.waitForExit(kFailsafeMs);
    const std::string text = output.loadFileAsString().toStdString();
    EXPECT_EQ(status, 1) << describe(run) << "\n" << text;
    for (const auto& name : run.named)
        EXPECT_NE(text.find(name), std::string::npos) << "not named: " << name << "\n" << describe(run) << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, BenchmarkFailure, ::testing::ValuesIn(failingRuns()));

// A case that fails once the application runs ends it by force, where no
// handler of its own runs: on a screen its window fills, the idle case finds
// no room beside the window for the pointer. What the application keeps in
// the temporary and runtime folders while it runs (the protocol inspector's
// pedalboard database, the socket it listens on) goes all the same: the run
// leaves both folders empty.
TEST(BenchmarkFailures, ACaseThatEndsTheApplicationByForceLeavesTheTemporaryAndRuntimeFoldersEmpty) {
    constexpr int kFailsafeMs = 120000;
    const auto temporary = folders().root.getChildFile("forced-end-temporary");
    const auto runtime = folders().root.getChildFile("forced-end-runtime");
    // Folders only the user can enter, as the application takes a runtime folder.
    for (const auto& folder : {temporary, runtime})
        ASSERT_EQ(::mkdir(folder.getFullPathName().toRawUTF8(), 0700), 0) << folder.getFullPathName();
    juce::StringPairArray environment;
    environment.set("HOME", folders().root.getChildFile("home").getFullPathName());
    environment.set("TMPDIR", temporary.getFullPathName());
    environment.set("XDG_RUNTIME_DIR", runtime.getFullPathName());
    const juce::File output = folders().root.getNonexistentChildFile("output", ".txt");
    const auto program = juce::File(SONOCRAFT_BENCH_DIR).getChildFile("app/app_start_bench").getFullPathName();
    support::shell::ApplicationProcess process("/usr/bin/xvfb-run", folders().root.getChildFile("data"),
                                               {"-a", "-s", "-screen 0 1024x760x24", program, "--idle-seconds=1",
                                                "--benchmark_filter=BM_Idle/no_pedal/pointer_away"},
                                               environment, output);
    ASSERT_TRUE(process.isStarted());
    const int status = process.waitForExit(kFailsafeMs);
    const std::string text = output.loadFileAsString().toStdString();
    EXPECT_EQ(status, 1) << text;
    EXPECT_NE(text.find("the screen leaves no room beside the window"), std::string::npos) << text;
    for (const auto& folder : {temporary, runtime})
        EXPECT_EQ(support::shell::runCommand({"find", folder.getFullPathName(), "-mindepth", "1"}), "");
}

// A benchmark program added later has a failing run above too.
TEST(BenchmarkFailures, RunEveryBenchmarkProgram) {
    std::set<std::string> covered;
    for (const auto& run : failingRuns())
        covered.insert(run.program);
    const juce::File built(SONOCRAFT_BENCH_DIR);
    std::set<std::string> programs;
    for (const auto& file : built.findChildFiles(juce::File::findFiles, true))
        if (file.getFileExtension().isEmpty() && ::access(file.getFullPathName().toRawUTF8(), X_OK) == 0 &&
            !file.getFullPathName().contains("/CMakeFiles/"))
            programs.insert(file.getRelativePathFrom(built).toStdString());
    EXPECT_FALSE(programs.empty());
    for (const auto& program : programs)
        EXPECT_EQ(covered.count(program), 1u) << program << " has no failing run here";
}

}  // namespace
