/*
 * Tests the export view against fake developer services, so no network or real database takes
 * part. The view collects product choices, checks the folder, asks before replacing a library and
 * then has a worker run the release steps in order: public content, beta content once per key,
 * export. The fake's release objects write each step into a list on the services and fail on
 * request, and the tests compare that list with the view's result text. As the worker fills the
 * list, it is read only when no export is running or the view is gone.
 */
#include "developer/ZaziredAriveExportCleanDBView.h"
#include "storage/TemporaryProfile.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FakeDeveloperServices : public developer::DeveloperServicesIf {
public:
    bool encryptDatabase() override { return true; }
    bool decryptDatabase() override { return true; }
    // Only 7 and 9 should be offered: 0 is left out although it has a name, and 11 because its
    // name is empty.
    juce::Array<int> getExportProductChoices() const override { return {7, 0, 9, 11}; }
    juce::String getProductName(int id) const override { return names.count(id) != 0 ? names.at(id) : ""; }
    juce::String getProductBetaKey(int id) const override { return keys.count(id) != 0 ? keys.at(id) : ""; }
    juce::Result checkExportFolder(const juce::File& folder) const override {
        // With refusedFolder left empty, a real folder never equals it and passes; a test sets it
        // to have that folder refused.
        return folder == refusedFolder ? juce::Result::fail("not there.") : juce::Result::ok();
    }

    // Records each step into the services' list and fails the ones the test names.
    class Release : public ReleaseContent {
    public:
        // Keeps only a reference, so the services must outlive each release object made from them.
        explicit Release(FakeDeveloperServices& owner_) : owner(owner_) {}
        juce::Result addPublicContent() override {
            // Held, when the test asks, until it lets go or the worker is asked to stop.
            while (owner.holdPublic != nullptr && !owner.holdPublic->wait(5))
                if (juce::Thread::currentThreadShouldExit())
                    break;
            return step("public", owner.failPublic);
        }
        juce::Result addBetaContent(const juce::String& key) override {
            return step("beta " + key, owner.failingKeys.contains(key));
        }
        juce::Result exportTo(const juce::File&, const juce::StringArray& replaceable) override {
            // Noted before the step's outcome is decided, so the list is kept even for an export
            // that fails.
            owner.replaced = replaceable;
            return step("export", owner.failExport);
        }

    private:
        juce::Result step(const juce::String& name, bool fails) {
            // The name is added before the result is returned, so a failing step is still listed;
            // "public" fails with "no public.".
            owner.steps.add(name);
            return fails ? juce::Result::fail("no " + name + ".") : juce::Result::ok();
        }
        FakeDeveloperServices& owner;
    };
    std::unique_ptr<ReleaseContent> makeReleaseContent() override { return std::make_unique<Release>(*this); }

    std::map<int, juce::String> names{{0, "Zero"}, {7, "Alpha"}, {9, "Beta"}, {11, ""}, {12, "Gamma"}};
    // Products 7 and 9 share a key so that a test can tell one download per key from one per
    // product.
    std::map<int, juce::String> keys{{7, "shared"}, {9, "shared"}, {12, "own"}};
    juce::StringArray steps;
    bool failPublic = false;
    bool failExport = false;
    juce::File refusedFolder;
    juce::StringArray replaced;  // what the export was allowed to replace
    juce::StringArray failingKeys;
    // Not owned; null means the public step does not wait. An event set here must outlive the
    // worker that waits on it.
    juce::WaitableEvent* holdPublic = nullptr;
};

using View = developer::ZaziredAriveExportCleanDBView;

class ExportCleanDBViewTest : public ::testing::Test {
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    FakeDeveloperServices services;
    storage::TemporaryProfile profile;
};

}  // namespace

TEST_F(ExportCleanDBViewTest, OffersNamedProductsAndListsEachChoiceOnce) {
    View view(services);
    EXPECT_EQ(view.getProductChoices(), juce::Array<int>({7, 9}));
    EXPECT_EQ(view.getProductBox().getNumItems(), 2);
    EXPECT_EQ(view.getSelectionText(), View::kNoSelectionText);

    view.selectProduct(9);
    view.selectProduct(7);
    view.selectProduct(9);
    // Id 0 is not taken into the selection, and the second 9 neither repeats nor moves the first,
    // which leaves {9, 7}.
    view.selectProduct(0);
    EXPECT_EQ(view.getSelectedProducts(), juce::Array<int>({9, 7}));
    EXPECT_EQ(view.getSelectionText(),
              "The following has been selected for beta-content download: \"Beta\", \"Alpha\".");

    view.setBounds(0, 0, 900, 400);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(view, juce::Colour(0xff16323f)), "developer-export-clean-db.png"));

    view.resetSelection();
    EXPECT_TRUE(view.getSelectedProducts().isEmpty());
    EXPECT_EQ(view.getSelectionText(), View::kNoSelectionText);
}

TEST_F(ExportCleanDBViewTest, StepsAndTheirMessages) {
    const juce::File folder = profile.getDataFolder();
    // Each row gives the faults to inject, the expected result text and the steps expected to have
    // run. A public failure ends the run at once, while a beta failure still lets the other keys
    // be tried but keeps the export from starting.
    const struct {
        const char* name;
        bool chooseFolder;
        bool failPublic;
        juce::StringArray failingKeys;
        bool failExport;
        juce::String result;
        juce::StringArray steps;
    } cases[] = {
        {"cancelled", false, false, {}, false, View::kNoFolderText, {}},
        {"public content fails",
         true,
         true,
         {},
         false,
         juce::String(View::kRebuildFailedText) + "\nno public.",
         {"public"}},
        // Every key is tried; the message names the products whose content failed.
        {"beta content fails",
         true,
         false,
         {"shared", "own"},
         false,
         juce::String(View::kBetaFailedText) + "\n\"Alpha\": no beta shared.\n\"Gamma\": no beta own.",
         {"public", "beta shared", "beta own"}},
        {"export fails",
         true,
         false,
         {},
         true,
         juce::String(View::kExportFailedText) + "\nno export.",
         {"public", "beta shared", "beta own", "export"}},
        {"succeeds",
         true,
         false,
         {},
         false,
         View::kSucceededText + folder.getFullPathName(),
         {"public", "beta shared", "beta own", "export"}},
    };
    for (const auto& c : cases) {
        // The services are shared by all rows, so the step list and every fault are set anew;
        // otherwise one row would leak into the next.
        services.steps.clear();
        services.failPublic = c.failPublic;
        services.failingKeys = c.failingKeys;
        services.failExport = c.failExport;
        View view(services);
        // The three choices give two downloads, "beta shared" and "beta own". When the shared key
        // fails, the message names Alpha, the first product chosen with it, and not Beta.
        view.selectProduct(7);
        view.selectProduct(9);  // same key as 7: one download
        view.selectProduct(12);
        // An empty File stands for a folder chooser that was cancelled.
        view.exportCleanDatabaseTo(c.chooseFolder ? folder : juce::File());
        // The steps run on a worker, so messages are dispatched until the view reports the export
        // as over; only then are the text and the list compared.
        ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); })) << c.name;
        EXPECT_EQ(view.getResultText(), c.result) << c.name;
        EXPECT_EQ(services.steps, c.steps) << c.name;
    }

    // A refused folder is told at once, before any content is fetched.
    services.steps.clear();
    services.refusedFolder = folder;
    View view(services);
    view.exportCleanDatabaseTo(folder);
    // Checked without dispatching any messages: the refusal has to be complete when the call
    // returns.
    EXPECT_FALSE(view.isExporting());
    EXPECT_EQ(view.getResultText(), juce::String(View::kExportFailedText) + "\nnot there.");
    EXPECT_TRUE(services.steps.isEmpty());
}

// A library in the chosen folder is replaced only after the user agreed,
// asked before anything is fetched; the export is told what it may replace.
TEST_F(ExportCleanDBViewTest, ALibraryInTheFolderIsReplacedOnlyWhenTheUserAgrees) {
    const auto folder = profile.getDataFolder();
    // Listed in the order the view is expected to pass on, since the whole list is compared with
    // what the export was allowed to replace.
    const juce::StringArray library{"databaseV1.sqlite3", "img", "dbsegmentaa", "dbsegmentab"};
    for (const auto& name : library)
        ASSERT_TRUE(name == "img" ? folder.getChildFile(name).createDirectory().wasOk()
                                  : folder.getChildFile(name).replaceWithText("earlier"));
    View view(services);
    const auto before = view.getResultText();
    juce::String title, question;
    std::function<void()> replace;
    // The callback is kept rather than called, which leaves the question open so that the state
    // before an answer can be checked.
    view.confirmReplace = [&](const juce::String& t, const juce::String& q, std::function<void()> onConfirmed,
                              std::function<void()>) {
        title = t;
        question = q;
        replace = std::move(onConfirmed);
    };
    view.exportCleanDatabaseTo(folder);
    EXPECT_EQ(title, View::kReplaceTitle);
    // The database and picture folder are named, while the segment files are only counted:
    // dbsegmentaa and dbsegmentab become "2 segment files".
    EXPECT_EQ(question, folder.getFullPathName() +
                            " already holds a library: databaseV1.sqlite3, img, 2 segment files.\n\nReplace it with "
                            "the exported one? It is replaced only once the export has succeeded.");
    // Unanswered, or cancelled: nothing is fetched or written.
    EXPECT_FALSE(view.isExporting());
    EXPECT_TRUE(services.steps.isEmpty());
    EXPECT_EQ(view.getResultText(), before);

    ASSERT_TRUE(replace != nullptr);
    // Only this answer starts the export. No product was chosen, so the steps go from public
    // content straight to the export.
    replace();
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); }));
    EXPECT_EQ(services.steps, juce::StringArray({"public", "export"}));
    EXPECT_EQ(services.replaced, library);
    EXPECT_EQ(view.getResultText(), View::kSucceededText + folder.getFullPathName());

    // A folder without a library asks nothing and replaces nothing.
    for (const auto& name : library)
        ASSERT_TRUE(folder.getChildFile(name).deleteRecursively());
    services.steps.clear();
    // Emptied so that a question asked by the next export would show up; the hook is still
    // installed and would fill it again.
    question.clear();
    view.exportCleanDatabaseTo(folder);
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); }));
    EXPECT_TRUE(question.isEmpty());
    EXPECT_EQ(services.steps, juce::StringArray({"public", "export"}));
    EXPECT_TRUE(services.replaced.isEmpty());
}

TEST_F(ExportCleanDBViewTest, WithoutChoicesNoBetaContentIsFetched) {
    View view(services);
    view.exportCleanDatabaseTo(profile.getDataFolder());
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); }));
    EXPECT_EQ(services.steps, juce::StringArray({"public", "export"}));
}

TEST_F(ExportCleanDBViewTest, TheRowShowsTheStepUnderWayAndTheWorkerEndsWithTheView) {
    // Never signalled, so the public step can end only through the stop request. It is declared
    // outside the block so that it outlives the view and its worker.
    juce::WaitableEvent hold;
    services.holdPublic = &hold;
    {
        View view(services);
        view.selectProduct(7);
        view.exportCleanDatabaseTo(profile.getDataFolder());
        const juce::String step = juce::String(View::kExportingText) + "the public content...";
        // Waiting for this text makes sure the export is under way before the second call and the
        // view's end are tried.
        ASSERT_TRUE(uitest::dispatchUntil([&] { return view.getResultText() == step; }));
        EXPECT_TRUE(view.isExporting());
        view.exportCleanDatabaseTo(profile.getDataFolder());  // one export at a time
    }
    // The view went while the public content was under way: nothing after it ran.
    EXPECT_EQ(services.steps, juce::StringArray({"public"}));
}
