/*
 * Runs content downloads from request to result against a small HTTP server on the local machine,
 * which offers a catalogue with one bundle. Attempt starts the manager's routine, steps frames
 * until a result or the size dialog appears, taps a button if asked, and returns the results
 * heard. The content address is a setting shared by the whole process: Serve points it at the
 * server, and an empty one means that all content is packaged. Other tests write the cache folder
 * by hand to check clearing and tune states, or check catalogue parsing, size texts and the two
 * windows on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/config/GameSettings.h"
#include "app/db/TempDataFolder.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "online/dlc/ContentBundles.h"
#include "online/dlc/DLCManager.h"
#include "online/dlc/DLProgressUI.h"
#include "online/dlc/DLSizeUI.h"
#include "online/dlc/DataSizeUnitConverter.h"
#include "online/dlc/DlcWindows.h"
#include "online/dlc/StartSceneConfigUI.h"
#include "online/dlc/Util.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "support/LoopbackServer.h"

using Quarn::QuarnDLC::ContentBundles;
using Quarn::QuarnDLC::DLCManager;
using Quarn::QuarnDLC::DLProgressUI;
using Quarn::QuarnDLC::DLSizeUI;
using Status = DLCManager::DLCResultStatus;

namespace {

// SHA-256 of "abc", as published with the algorithm.
constexpr const char* kAbcSha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Builds a catalogue with a single bundle. The arguments go into the JSON without escaping, so
// they must not contain quotes or backslashes. The size and hash are what the catalogue claims,
// and a test may serve a body that does not match them.
std::string Catalogue(const std::string& file, int bytes, const std::string& sha) {
    return R"({"bundles": [{"file": ")" + file + R"(", "bytes": )" + std::to_string(bytes) + R"(, "sha256": ")" + sha +
           R"(", "labels": ["UI", "default"], "keys": ["PopUpItemName"]}]})";
}

// Stands in for the toast display and keeps the texts in the order they arrive; the float given
// with a text is ignored.
class ToastCatcher final : public Engine::Component, public IToast {
  public:
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// None leaves the dialog alone, for attempts that should end without asking the player.
enum class Press { None, Download, Quit };

class ContentDownloadTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        // Time advances with the frames the tests run instead of with the wall clock.
        Engine::Clock::SetVirtual(true);
        auto& settings = Engine::Settings::Get();
        // The settings outlive a single test, so they are declared once and later tests skip this
        // step.
        if (!settings.IsDeclared(GameSettings::ContentAddress)) GameSettings::Declare(settings);
        ContentBundles::Reset();
        // The dialog and the progress panel are made from templates, which have to be registered
        // before any test creates one.
        Quarn::QuarnDLC::RegisterDlcWindows();
    }
    // The table test also calls this between its cases, so it has to work several times in a row
    // and when no server was ever started.
    void TearDown() override {
        server_.reset();
        Engine::World::Get().Reset();
    }

    // Serves the catalogue (with `catalogueStatus`) and the bundle "ui-1.pack" with `body`.
    void Serve(int catalogueStatus, std::string catalogue, std::string body) {
        server_ = std::make_unique<LoopbackServer>();
        // The handlers copy the status and the texts, because they run when a request arrives,
        // after Serve has returned and its parameters are gone.
        server_->Get("/content/catalog.json", [=](const httplib::Request&, httplib::Response& res) {
            res.status = catalogueStatus;
            res.set_content(catalogue, "application/json");
        });
        server_->Get("/content/ui-1.pack", [=](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        });
        server_->Start();
        // The address ends in a slash, and catalog.json and ui-1.pack are requested below it.
        Engine::Settings::Get().Override("content.address=" + server_->Url("/content/"));
    }

    // The windows need a canvas to appear on, so one is made first and handed to the manager. Both
    // objects belong to the world and go when it is reset.
    DLCManager& Manager() {
        auto& canvas = Engine::Object::Create("Canvas");
        Engine::Ui::Widget::Of(canvas);
        canvas.AddComponent<Engine::Ui::Canvas>();
        auto& manager = Engine::Object::Create("DLCManager").AddComponent<DLCManager>();
        manager.SetCanvas(&canvas);
        return manager;
    }

    // One attempt; the dialog's button is tapped as it would be, once the dialog is there.
    std::vector<Status> Attempt(DLCManager& manager, std::vector<std::string> keys, Press press) {
        // The listener writes to this local vector by reference, so it must be removed again
        // before the function returns.
        std::vector<Status> heard;
        manager.StartRoutine(manager.TryDownload(
            std::move(keys), DLCManager::FinishListener{this, "heard", [&](Status s) { heard.push_back(s); }}));
        // Stops at whichever comes first: a result, when there is nothing to ask, or the dialog.
        // The frame limit keeps a stuck attempt from hanging the run.
        RunFramesUntil([&] { return !heard.empty() || Dialog(); }, 600);
        if (Dialog()) RunFramesUntil([] { return false; }, 2);  // the dialog starts and puts its block panel up
        if (auto* dialog = Dialog(); dialog && press != Press::None) {
            // One panel blocks input behind the dialog; two would mean that it was put up twice.
            EXPECT_EQ(BlockPanels(), 1);
            auto& button = press == Press::Download ? *dialog->downloadBtn.Get() : *dialog->quitBtn.Get();
            button.GetComponent<Engine::Ui::Button>()->Clicked();
            RunFramesUntil([&] { return !heard.empty(); }, 600);
        }
        // A few more frames give a wrong second result the chance to show up, and let closed
        // windows disappear before the caller looks for them.
        RunFramesUntil([] { return false; }, 3);
        // The listener is found by its owner and name, the same pair it was registered with.
        manager.OnFinish.Remove(this, "heard");
        return heard;
    }

    static DLSizeUI* Dialog() { return Engine::World::Get().FindObjectOfType<DLSizeUI>(true); }
    static bool Cached(const char* file) { return Engine::Files::Exists(ContentBundles::CacheFolder() / file); }
    static int BlockPanels() {
        int n = 0;
        for (auto* o : Utility::GetAllObjectsInScene()) n += o->Name() == "BlockPanel";
        return n;
    }
    int BundleRequests() {
        int n = 0;
        // Cases with packaged content start no server, so there can be no requests to count.
        if (!server_) return 0;
        // Counts requests for the bundle only; fetching the catalogue is allowed in cases that
        // expect 0.
        for (const auto& p : server_->Paths()) n += p == "/content/ui-1.pack";
        return n;
    }

    std::unique_ptr<LoopbackServer> server_;
};

// The damaged body "abd" has the right length but the wrong hash, and "ab" is shorter than the 3
// bytes promised. A hash such as "nope" spoils the whole catalogue, and one label that is not
// offered fails the size check even though "UI" is.
TEST_F(ContentDownloadTest, EachAttemptEndsInExactlyOneResult) {
    struct Case {
        const char* what;
        bool address;
        int catalogueStatus;
        const char* sha;
        const char* body;
        std::vector<std::string> keys;
        Press press;
        Status result;
        bool cached;
        int bundleRequests;
    } cases[] = {
        {"packaged content", false, 200, kAbcSha, "abc", {"UI"}, Press::None, Status::AlreadyDownload, false, 0},
        {"catalogue not served", true, 500, kAbcSha, "abc", {"UI"}, Press::None, Status::SizeCheckFailed, false, 0},
        {"malformed catalogue", true, 200, "nope", "abc", {"UI"}, Press::None, Status::SizeCheckFailed, false, 0},
        {"label not offered", true, 200, kAbcSha, "abc", {"UI", "BGM"}, Press::None, Status::SizeCheckFailed, false, 0},
        {"sound bundle", true, 200, kAbcSha, "abc", {"UI"}, Press::Download, Status::Downloaded, true, 1},
        {"damaged bundle", true, 200, kAbcSha, "abd", {"UI"}, Press::Download, Status::DownloadFailed, false, 1},
        {"short bundle", true, 200, kAbcSha, "ab", {"UI"}, Press::Download, Status::DownloadFailed, false, 1},
        {"cancelled", true, 200, kAbcSha, "abc", {"UI"}, Press::Quit, Status::DownloadCanceled, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        // A bundle left from an earlier case would turn the next one into AlreadyDownload.
        std::filesystem::remove_all(ContentBundles::CacheFolder());
        ContentBundles::Reset();
        if (c.address)
            Serve(c.catalogueStatus, Catalogue("ui-1.pack", 3, c.sha), c.body);
        else
            Engine::Settings::Get().Override("content.address=");

        auto& manager = Manager();
        // Comparing the whole list catches a missing result and a repeated one as well as a wrong
        // one.
        EXPECT_EQ(Attempt(manager, c.keys, c.press), std::vector<Status>{c.result});
        EXPECT_EQ(Cached("ui-1.pack"), c.cached);
        // Shows that a cancelled attempt never asked for the bundle, and that a failed one was not
        // retried.
        EXPECT_EQ(BundleRequests(), c.bundleRequests);
        // Whatever the end, no dialog, progress panel or block panel is left behind.
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Engine::World::Get().FindObjectOfType<DLProgressUI>(true), nullptr);
        EXPECT_EQ(BlockPanels(), 0);
        // The folder may be missing or empty, but a catalogue left in it would fail the check too.
        if (c.result == Status::DownloadFailed) {
            // Nothing of a failed download stays on the disk, not even a part of it.
            EXPECT_FALSE(std::filesystem::exists(ContentBundles::CacheFolder()) &&
                         !std::filesystem::is_empty(ContentBundles::CacheFolder()));
        }
    }
}

TEST_F(ContentDownloadTest, ADownloadedBundleIsAlreadyThereNextTimeAndReportsProgress) {
    Serve(200, Catalogue("ui-1.pack", 3, kAbcSha), "abc");
    auto& manager = Manager();
    manager.StartRoutine(manager.TryDownload({"UI"}));
    RunFramesUntil([] { return Dialog() != nullptr; }, 600);
    ASSERT_NE(Dialog(), nullptr);
    RunFramesUntil([] { return false; }, 2);  // the dialog starts
    // The size is the 3 bytes given in the catalogue.
    EXPECT_EQ(Dialog()->confirmText->GetText(), "Do you download contents?\n(3B)");
    EXPECT_EQ(BlockPanels(), 1);

    // The panel exists only while the download runs, so its text is collected on each frame
    // instead of being read at the end.
    std::vector<std::string> shown;
    Dialog()->OnDownloadBtn();
    RunFramesUntil([&] {
        auto* panel = Engine::World::Get().FindObjectOfType<DLProgressUI>(true);
        if (panel) shown.push_back(panel->progressText->GetText());
        // Waits for both the file and the panel's removal, since either alone could be seen before
        // the attempt has finished.
        return Cached("ui-1.pack") && !panel;
    });
    // The panel showed while the bundle came, and went with the result.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "0.00%");
    EXPECT_EQ(Engine::Files::Read(ContentBundles::CacheFolder() / "ui-1.pack"), "abc");

    // The second attempt ends without a dialog, because the bundle is found in the cache.
    EXPECT_EQ(Attempt(manager, {"UI"}, Press::None), std::vector<Status>{Status::AlreadyDownload});
    EXPECT_TRUE(Quarn::QuarnDLC::Util::HasKey("PopUpItemName"));
    EXPECT_FALSE(Quarn::QuarnDLC::Util::HasKey("NoSuchKey"));
    // Nothing is left to fetch for this key, so its download size is 0.
    EXPECT_EQ(Quarn::QuarnDLC::Util::GetDownloadSize("PopUpItemName"), 0);
}

TEST_F(ContentDownloadTest, AListenerAddedTwiceHearsEachResultOnce) {
    Engine::Settings::Get().Override("content.address=");
    auto& manager = Manager();
    int calls = 0;
    // Owner and name together identify a listener. Adding it by hand and passing it to TryDownload
    // uses the same pair twice, and it must still be registered, and called, once.
    DLCManager::FinishListener listener{this, "start", [&](Status) { ++calls; }};
    manager.OnFinish.Add(listener);
    manager.StartRoutine(manager.TryDownload({"UI"}, listener));
    // Stopping at the first call hides nothing: a doubled listener would be called twice for the
    // same result, and calls would be 2.
    RunFramesUntil([&] { return calls > 0; }, 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager.OnFinish.Count(), 1u);
}

TEST_F(ContentDownloadTest, ClearingTheCacheToastsOnlyWhenTheBundlesAreGone) {
    Serve(200, Catalogue("ui-1.pack", 3, kAbcSha), "abc");
    auto& toast = Engine::Object::Create("Toast").AddComponent<ToastCatcher>();
    Locator::ProvideItoast(&toast);
    auto& config = *Engine::Templates::Instantiate(Quarn::UI::StartSceneConfigUI::kTemplatePath)
                        ->GetComponent<Quarn::UI::StartSceneConfigUI>();

    // A bundle that cannot be removed (a folder stands in its place) must not be reported as cleared.
    Engine::Files::CreateFolder(ContentBundles::CacheFolder() / "ui-1.pack" / "stuck");
    // The file inside makes the folder non-empty, so a plain remove of "ui-1.pack" fails.
    Engine::Files::Replace(ContentBundles::CacheFolder() / "ui-1.pack" / "stuck" / "x", "x");
    // The cached catalogue names the bundles that belong to the cache, and so what there is to
    // clear.
    Engine::Files::Replace(ContentBundles::CacheFolder() / "catalog.json", Catalogue("ui-1.pack", 3, kAbcSha));
    config.OnDeleteDLCBtn();
    EXPECT_EQ(toast.texts, std::vector<std::string>{"DLC/cache_clear_failed"});

    // The folder gives way to an ordinary file of the same name, which can be removed, so the same
    // button now succeeds.
    std::filesystem::remove_all(ContentBundles::CacheFolder() / "ui-1.pack");
    Engine::Files::Replace(ContentBundles::CacheFolder() / "ui-1.pack", "abc");
    config.OnDeleteDLCBtn();
    EXPECT_FALSE(Cached("ui-1.pack"));
    // Only the last text is compared, as the failure toast from the first press is still in the
    // list.
    EXPECT_EQ(toast.texts.back(), "DLC/cache_cleared");
}

TEST(ContentCatalogue, RefusesFilesThatAreNotPlainNamesAndChecksTheHash) {
    // A bundle's name becomes part of a path in the cache folder, so a separator or ".." could
    // lead out of it. Hidden, empty and spaced names are refused as well.
    for (const char* file : {"../evil", "/etc/passwd", ".hidden", "a/b", "", "a b"})
        EXPECT_THROW(ContentBundles::ParseCatalogue(Catalogue(file, 3, kAbcSha)), std::invalid_argument) << file;
    // Valid JSON without bundles and text that is not JSON at all raise the same type of
    // exception, so callers need just one handler.
    EXPECT_THROW(ContentBundles::ParseCatalogue("{}"), std::invalid_argument);
    EXPECT_THROW(ContentBundles::ParseCatalogue("not json"), std::invalid_argument);
    // The same builder with a plain name is accepted, so the refusals above come from the name and
    // not from the rest of the catalogue.
    EXPECT_EQ(ContentBundles::ParseCatalogue(Catalogue("ui-1.pack", 3, kAbcSha)).size(), 1u);
    EXPECT_EQ(ContentBundles::Sha256Hex("abc"), kAbcSha);
}

TEST(ContentSizeText, CountsInTruncatedPowersOfAThousand) {
    struct Case {
        // 64 bits are needed: 2500000000 does not fit in a signed 32-bit integer. Units step at
        // 1000, not 1024, and the remainder is dropped: 999999 / 1000 gives 999KB, and 1250000
        // gives 1MB.
        std::int64_t bytes;
        const char* text;
    } cases[] = {{0, "0B"},        {999, "999B"},    {1000, "1KB"},       {999999, "999KB"},
                 {1000000, "1MB"}, {1250000, "1MB"}, {2500000000, "2GB"}, {999999999, "999MB"}};
    for (const auto& c : cases)
        EXPECT_EQ(Quarn::QuarnDLC::DataSizeUnitConverter(c.bytes).ToString(), c.text) << c.bytes;
}

TEST_F(ContentDownloadTest, TheDialogsShowTheQuestionWithTheSizeAndTheShareInPerCent) {
    auto& dialog = *Engine::Templates::Instantiate(DLSizeUI::kTemplatePath)->GetComponent<DLSizeUI>();
    dialog.SetNotifyText(1250000);
    EXPECT_EQ(dialog.confirmText->GetText(), "Do you download contents?\n(1MB)");
    dialog.SetDownloadBtnText("Yes");
    EXPECT_EQ(dialog.downloadBtn->GetComponentInChildren<Engine::Ui::Label>()->GetText(), "Yes");

    auto& panel = *Engine::Templates::Instantiate(DLProgressUI::kTemplatePath)->GetComponent<DLProgressUI>();
    // Progress is a share from 0 to 1. The text turns it into per cent with two decimals, 0.425 to
    // 42.50%, while the image takes the share as it is.
    panel.UpdateProgress(0.425f);
    EXPECT_EQ(panel.progressText->GetText(), "42.50%");
    EXPECT_FLOAT_EQ(panel.progressImage->FillAmount(), 0.425f);
}

}  // namespace

namespace {

TEST_F(ContentDownloadTest, ATuneOfABundlePlaysOnlyOnceItsBundleIsOnTheDisk) {
    using Tune = Speaker::BundledTune;
    EXPECT_EQ(ContentBundles::TuneState("PopUpItemName"), Tune::packaged) << "no content address: all is packaged";

    Serve(200, Catalogue("ui-1.pack", 3, kAbcSha), "abc");
    Engine::Files::CreateFolder(ContentBundles::CacheFolder());
    // The catalogue is put in the cache by hand, so the state can be checked without running a
    // download.
    Engine::Files::Replace(ContentBundles::CacheFolder() / "catalog.json", Catalogue("ui-1.pack", 3, kAbcSha));
    // The catalogue lists this key but its bundle is not in the cache yet: pending. "Town" is in
    // no bundle of the catalogue: unknown.
    EXPECT_EQ(ContentBundles::TuneState("PopUpItemName"), Tune::pending);
    EXPECT_EQ(ContentBundles::TuneState("Town"), Tune::unknown);

    // The bundle's arrival in the cache folder is enough to change the answer; no reset is needed
    // in between.
    Engine::Files::Replace(ContentBundles::CacheFolder() / "ui-1.pack", "abc");
    EXPECT_EQ(ContentBundles::TuneState("PopUpItemName"), Tune::downloaded);
}

}  // namespace
