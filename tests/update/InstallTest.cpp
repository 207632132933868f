/*
 * Runs whole updates against a local server and checks that the content folder ends as the
 * complete old or the complete new set of files, whatever goes wrong on the way. The fixture
 * installs one set and publishes another, so that by default an update has files to fetch,
 * replace, add and delete. Faults of the server are functions that alter a reply, while faults on
 * disk, aborts and kills are timed by a listener on the client's progress event. Tests that stop
 * an install at many points replace the data folder before a round, so that no files carry over.
 */
#include "platform/services/Md5.h"
#include "platform/services/Process.h"
#include "platform/services/Strings.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/UpdateHelper.h"
#include "support/Mutator.h"
#include "update/UpdateTest.h"
#include "update/install/ContentInfoStore.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::Folders;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Installing : public UpdateTest {
protected:
    // Against kNew this covers four cases: one file stays, one changes its bytes, one goes and one
    // comes. The capitals, space, # and ? in the second name have to survive both the request and
    // the path on disk.
    const Files kOld = {{"same", "1"}, {"Dir/Changed #1?.PNG", "old"}, {"removed", "3"}};
    const Files kNew = {{"same", "1"}, {"Dir/Changed #1?.PNG", "new"}, {"added", "4"}};

    /// The commands of an install, and how many of them come before the new record is written.
    static constexpr int kCommands = 9;
    // Two downloads (changed, added), two backups (changed, removed) and two moves into place make
    // 6; three deletions after the record bring the total to 9. Both numbers depend on kOld and
    // kNew.
    static constexpr int kBeforeTheRecord = 6;

    Installing() {
        Install(kOld);
        Publish(kNew);
    }

    /// Starts afresh over the old content and installs the new until the command of that index has
    /// begun; answers how many have begun by then.
    int InstallUntilCommand(int command) {
        fs::remove_all(Folders::Data());
        Start();
        Install(kOld);
        Publish(kNew);
        // The listener is still called after this method has returned, as the install goes on, so
        // it shares ownership of the counter instead of referring to a local.
        auto begun = std::make_shared<int>(0);
        AtEachCommand([begun](const UpdateOperationData& each) { *begun += each.Progress == 0; });
        Flow().StartProcessAutomatic();
        // Index 5 waits until 6 commands have begun. The install may be further on when the
        // condition is next looked at, so callers have to judge by the returned count and not by
        // the index.
        EXPECT_TRUE(RunUntil([&] { return *begun > command; }));
        return *begun;
    }

    // Makes a fault that acts on requests whose target, query included, contains the text, and
    // leaves other replies alone. The regular reply is already filled in when it runs, so the
    // change may edit it as well as replace it.
    static Fault On(std::string target, std::function<void(httplib::Response&)> change) {
        return [=](const httplib::Request& request, httplib::Response& response) {
            if (request.target.find(target) != std::string::npos) {
                change(response);
            }
        };
    }

    static Fault Status(std::string target, int status) {
        return On(target, [status](httplib::Response& response) { response.status = status; });
    }

    static Fault Body(std::string target, std::string body) {
        return On(target, [body](httplib::Response& response) { response.body = body; });
    }

    /// Sends a byte of a longer body, and then hangs up or falls silent.
    static Fault Breaks(std::string target, bool stalls) {
        return On(target, [stalls](httplib::Response& response) {
            response.body.clear();
            // The body is announced as 100 bytes. At offset 0 one byte is sent; from then on
            // nothing is written. Returning false breaks the connection off, and returning true
            // keeps it open and silent until the client leaves. The pause keeps that wait from
            // spinning.
            response.set_content_provider(
                100, "text/plain", [stalls](auto offset, auto, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return offset == 0 ? sink.write("n", 1) : stalls && sink.is_writable();
                });
        });
    }

    /// Lists the added file under another path, written as in JSON.
    static Fault ListedAs(std::string path) {
        // The quotes are part of the searched text, so just the string that is exactly "added" is
        // replaced. The path goes in unescaped, so a backslash and an n in it become a line feed
        // once the list is parsed.
        return On("request=get", [path](httplib::Response& response) {
            response.body =
                platform::Strings::Replace(response.body, "\"added\"", '"' + path + '"');
        });
    }

    // Without a process the check itself failed, and the page says so; with one, its code decides
    // between the other two pages. The logged errors are taken at the end, so that a later look at
    // them finds newer ones.
    void ExpectFailurePageAndOldContent() {
        const char* page = !process ? "UPDATE_STATE_CHECKDONEERROR"
                           : process->ReturnCode == UpdateProcessData::kCodeUnusable
                               ? "UPDATE_STATE_DONE_UNUSABLE"
                               : "UPDATE_STATE_DONE_FAIL";
        EXPECT_EQ(PopupText(), page);
        EXPECT_TRUE(IsShown("btnUpdateCheck") && IsShown("btnUpdateSettings"));
        EXPECT_EQ(Installed(), kOld);
        log.TakeErrors();
    }

    // Needs kNew to be published and no fault or obstacle to be left.
    void ExpectARetryToWork() {
        EXPECT_EQ(RunUpdate(), 0);
        EXPECT_EQ(Installed(), kNew);
    }

    /// Calls the action as each command begins and ends.
    void AtEachCommand(std::function<void(const UpdateOperationData&)> action) {
        Client().UpdateOperationProgressed().Add(
            &log, [action](const UpdateCommand& command) { action(*command); });
    }
};

TEST_F(Installing, ASecondPublishMovesOnlyWhatChanged) {
    // Rewriting the file with the same bytes would pass a comparison of contents, but not one of
    // the time.
    const auto untouched = fs::last_write_time(Content() / "same");
    WriteContent("Stray.txt", "x");
    UpdateHelper::ClearCachedFileList();
    const int stores = log.Count("[ContentInfoStore.Store]");
    ExpectARetryToWork();
    EXPECT_EQ(log.Count("[ContentInfoStore.Store]") - stores, 1) << "the record has one writer";
    EXPECT_THAT(TakeDownloads(), UnorderedElementsAre("added", "Dir/Changed #1?.PNG"));
    EXPECT_EQ(fs::last_write_time(Content() / "same"), untouched);
    EXPECT_TRUE(Exists("content/dir/changed #1?.png"));
    for (const char* path : {"content/removed", "content/Stray.txt", "download", "temp"}) {
        EXPECT_FALSE(Exists(path)) << path;
    }
}

TEST_F(Installing, EveryFaultOfTheServerEndsOnAFailurePageWithTheOldContent) {
    // Here -2 is a failed check, -3 an unusable reply to the list request, -1 a list whose paths
    // are refused and -100 a failed download. The rows with -100 stay last: they leave a download
    // folder behind, which the loop does not remove and which the other rows expect to be missing.
    const struct {
        const char* name;
        Fault fault;
        int code;
    } cases[] = {
        {"401", Status("request=check", 401), -2},
        {"check is not JSON", Body("request=check", "<html>"), -2},
        {"list is not JSON", Body("request=get", "{\"files\": ["), -3},
        {"list without files", Body("request=get", "{\"status\": 0, \"files\": []}"), -3},
        {"parent folder", ListedAs("a\\\\..\\\\..\\\\outside"), -1},
        {"absolute path", ListedAs("/tmp/outside"), -1},
        {"empty path", ListedAs(""), -1},
        {"empty segment", ListedAs("dir//added"), -1},
        {"dot segment", ListedAs("./added"), -1},
        {"control character", ListedAs("a\\n"), -1},
        {"listed twice", ListedAs("SAME"), -1},
        {"404", Status("added", 404), -100},
        {"500", Status("added", 500), -100},
        {"corrupt body", Body("added", "5"), -100},
        {"cut-off body", Breaks("added", false), -100},
    };
    for (const auto& [name, fault, code] : cases) {
        SCOPED_TRACE(name);
        SetFault(fault);
        EXPECT_EQ(RunUpdate(), code);
        ExpectFailurePageAndOldContent();
        EXPECT_EQ(Exists("download"), code == -100);
    }
    SetFault(nullptr);
    TakeDownloads();
    ExpectARetryToWork();
    // The changed file was fetched in the failed rounds and still lies in the download folder, so
    // the retry asks for the missing one alone.
    EXPECT_THAT(TakeDownloads(), UnorderedElementsAre("added"));
}

TEST_F(Installing, MutatedRepliesEndInAFailureOrInContentThatVerifies) {
    // Seed 6 publishes the old set (6 % 4 = 2) and mutates the check (6 % 3 = 0); seed 7 publishes
    // the old set too, but mutates the list. Content carries over, so a seed run alone may start
    // from other files.
    for (unsigned seed = 0; seed < MutationRounds(60); ++seed) {
        SCOPED_TRACE(seed);
        Publish(seed % 4 < 2 ? kNew : kOld);
        SetFault(On(seed % 3 == 0 ? "request=check" : "request=get",
                    [seed](httplib::Response& response) {
                        response.body = Mutator(seed).Mutate(response.body);
                    }));
        const Files before = Installed();
        // A mutated reply may still be valid, so success is accepted, and 0 and 100 both count as
        // such. A failure has to leave what was there just before the round, which need not be
        // kOld.
        const bool failed = RunUpdate() < 0;
        EXPECT_THAT(Installed(), testing::Not(IsEmpty()));
        EXPECT_TRUE(!failed || Installed() == before);
        log.TakeErrors();
    }
}

TEST_F(Installing, AStalledDownloadIsTriedSixTimesAndThenGivenUp) {
    SetFault(Breaks("added", true));
    // The timeout is set anew at each command, so that the short one meets the stalling file and
    // the other download keeps ample time.
    AtEachCommand([](const UpdateOperationData& command) {
        AppWeb::SetStallTimeout(
            std::chrono::milliseconds(command.Source.ends_with("added") ? 300 : 15000));
    });
    EXPECT_EQ(RunUpdate(), -100);
    EXPECT_EQ(log.Count("Command: Acquire ReturnCode: -100"), 6);
    ExpectFailurePageAndOldContent();
}

TEST_F(Installing, AWrongPasswordOrCertificateFailsTheCheck) {
    UpdateCheck::Instance()->HttpAuth->SetValue("guessed");
    EXPECT_EQ(RunUpdate(), -2);
    ExpectFailurePageAndOldContent();
    EXPECT_EQ(log.Count("guessed") + log.Count("sönne"), 0);

    const std::string key = home.Path() / "key.pem";
    // The certificate is signed by its own key, so no authority vouches for it. Key and
    // certificate share one file, which is why the server below gets the same path twice, and
    // -nodes leaves the key without a passphrase.
    ASSERT_EQ(
        platform::Process::Run("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                           "/CN=127.0.0.1", "-keyout", key, "-out", key}),
        0);
    const test::LoopbackServer impostor(
        [](const auto&, auto& response) { response.body = "{}"; },
        std::make_unique<httplib::SSLServer>(key.c_str(), key.c_str()));
    UpdateCheck::Instance()->URL = fmt::format("https://127.0.0.1:{}/", impostor.Port());
    EXPECT_EQ(RunUpdate(), -2);
    // A wrong password gives -2 as well, so this log line is what shows that the certificate was
    // the reason.
    EXPECT_EQ(log.Count("certificate"), 1);
    ExpectFailurePageAndOldContent();
}

TEST_F(Installing, AFailedWriteAtAnyStageRestoresTheOldContent) {
    // A file where a folder has to be, or the reverse, stops even the superuser.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"download/dir", "download", -101},
        {"db/content.json.part/x", "db/content.json.part", -300}};
    // The first obstacle is a file where the folder for "Dir/Changed #1?.PNG" has to go, so the
    // download fails. The second puts a folder at the path the record is first written to, so the
    // install fails after its moves and has to undo them.
    for (const auto& [obstacle, folder, code] : cases) {
        SCOPED_TRACE(obstacle);
        platform::WriteFileAtomically(Folders::Data() / obstacle, "");
        EXPECT_EQ(RunUpdate(), code);
        ExpectFailurePageAndOldContent();
        fs::remove_all(Folders::Data() / folder);
    }
    ExpectARetryToWork();
}

TEST_F(Installing, ABackupThatCannotBeMovedBackIsKeptForTheNextStart) {
    const fs::path aside = Folders::Data() / "aside";
    AtEachCommand([&](const UpdateOperationData& command) {
        // Acts once, when the added file is due to move in and the backups have been made. With a
        // plain file in place of the content folder, neither this move nor the way back can work.
        // Without the check for aside, a later report of the same command would rename again.
        if (command.Target == Content() / "added" && !fs::exists(aside)) {
            fs::rename(Content(), aside);
            platform::WriteFileAtomically(Content(), "no folder");
        }
    });
    EXPECT_EQ(RunUpdate(), -300);
    log.TakeErrors();

    fs::remove(Content());
    // Brings back the content folder as the install left it, while the files it had set aside are
    // still in temp, from where the start has to restore them.
    fs::rename(aside, Content());
    Start();
    EXPECT_EQ(Installed(), kOld);
    EXPECT_FALSE(Exists("temp"));
}

TEST_F(Installing, ARevertAlsoUndoesFilesAndFoldersThatSwappedPlaces) {
    // The file "same" becomes a folder and the folder "dir" a file. The revert has to clear away
    // each newcomer before the earlier owner of the name can return.
    Publish({{"same/inside", "1"}, {"dir", "2"}});
    platform::WriteFileAtomically(Folders::Data() / "db/content.json.part/x", "");
    EXPECT_EQ(RunUpdate(), -300);
    ExpectFailurePageAndOldContent();
}

TEST_F(Installing, TheCredentialsOfAServerChosenMeanwhileStayAwayFromTheEarlierOne) {
    UpdateCheck& check = *UpdateCheck::Instance();
    const std::string earlier = check.URL;
    const HttpCredentials right = check.HttpAuth;

    check.HttpAuth.reset();
    Flow().StartProcess();
    // The check is already on its way without credentials when the right ones arrive for another
    // URL. Had it picked them up late, the earlier server would have accepted it, so -2 shows that
    // they were not sent.
    check.URL = "http://other.invalid/";
    check.HttpAuth = right;
    Settle();
    EXPECT_EQ(check.LastResponse()->ReturnCode, -2);

    check.URL = earlier;
    Flow().StartProcess();
    Settle();
    check.URL = "http://other.invalid/";
    Client().RequestUpdate();
    Settle();
    EXPECT_EQ(process->ReturnCode, -100);
}

TEST_F(Installing, TheOlderClientInstallsTooAndAPanelCanFollowItsCommands) {
    Load(R"([{"name": "Older", "template": "templates/update/message", "components": {
        "UpdateCheckInterface": {"UpdateCheckDone": [{"to": ":UpdateClient2", "call": "HandleUpdateCheckDone"}]},
        "UpdateClient2": {"UpdateOperationProgressed": [{"to": ":UpdatePanel", "call": "HandleUpdateOperationProgressed"}]},
        "UpdatePanel": {"_textUpdateState": "."}}}])");
    auto& client = Get<UpdateClient2>("Older");
    std::vector<std::string> states;
    // Reads the panel's text as each operation ends, cut after the prefix: "UPDATE_STATE_MOVE"
    // gives "MOVE". Backups count as moves, hence four of them among the nine entries.
    client.UpdateOperationDone().Add(&log, [&] {
        states.push_back(Get<UILocalisedText>("Older").ID().substr(std::strlen("UPDATE_STATE_")));
    });
    Flow().StartProcess();
    Settle();
    client.RequestUpdateOrAbort();
    ASSERT_TRUE(RunUntil([&] { return !client.IsRunning(); }));

    EXPECT_EQ(Installed(), kNew);
    EXPECT_EQ(platform::Strings::Join(states, " "),
              "DOWNLOAD DOWNLOAD MOVE MOVE MOVE MOVE DELETE DELETE DELETE");
}

TEST_F(Installing, KilledAtAnyCommandTheAppHasAllOfTheOldOrAllOfTheNew) {
    // A copy of the data folder is what a kill at that moment would leave.
    const platform::TemporaryFolder copies;
    int count = 0;
    // The copy is made inside the listener, before the install goes on. Nine commands reported
    // twice give the copies 0 to 17.
    AtEachCommand([&](const auto&) {
        fs::copy(Folders::Data(), copies.Path() / std::to_string(count++),
                 fs::copy_options::recursive);
    });
    ExpectARetryToWork();

    std::string outcomes;
    for (int index = 0, total = count; index < total; ++index) {
        fs::remove_all(Folders::Data());
        fs::rename(copies.Path() / std::to_string(index), Folders::Data());
        Start();
        EXPECT_FALSE(Exists("temp")) << "the start itself has put the content right";
        const Files installed = Installed();
        outcomes += installed == kOld ? 'o' : installed == kNew ? 'n' : '!';
    }
    // Two downloads, two backups and two moves, then three deletions; each seen twice.
    EXPECT_EQ(outcomes, "oooooooooooonnnnnn");
}

TEST_F(Installing, AnAbortOrAQuitAtAnyCommandLeavesWholeContent) {
    // Values 0 to 8 abort and 9 to 17 quit; 14 quits at index 14 % 9 = 5, when at least six
    // commands have begun.
    for (int stopAt = 0; stopAt < 2 * kCommands; ++stopAt) {
        SCOPED_TRACE(stopAt);
        const bool quits = stopAt >= kCommands;
        const int begun = InstallUntilCommand(stopAt % kCommands);

        // Up to the sixth command the install can be turned back. Once the seventh has begun, the
        // record names the new files, so an abort is ignored and the new content stays.
        const bool isInTime = begun <= kBeforeTheRecord;
        EXPECT_EQ(IsShown("btnUpdateAbort"), isInTime) << "what would be ignored is not offered";
        if (quits) {
            platform::DestroyNow(&Client());
            Start();
        } else {
            Client().RequestAbort();
            Settle();
            EXPECT_EQ(PopupText(), isInTime ? "UPDATE_STATE_UPDATE_ABORT" : "UPDATE_STATE_RESTART");
        }
        EXPECT_EQ(Installed(), isInTime ? kOld : kNew);
    }
}

TEST_F(Installing, SwitchedOffAtAnyCommandItEndsWithWholeContentAndInstallsWhenAskedAgain) {
    for (int stopAt = 0; stopAt < kCommands; ++stopAt) {
        SCOPED_TRACE(stopAt);
        const int begun = InstallUntilCommand(stopAt);

        const bool isInTime = begun <= kBeforeTheRecord;
        platform::SceneObject& client = Client().Owner();
        client.SetActive(false);
        Step(2);
        client.SetActive(true);
        // The install has to have ended while the client was off; switching it on again must not
        // resume it.
        EXPECT_FALSE(Client().IsRunning());
        ASSERT_TRUE(process);
        EXPECT_EQ(process->State, UpdateProcessState::Done);
        EXPECT_EQ(process->Abort, isInTime);
        EXPECT_EQ(Installed(), isInTime ? kOld : kNew);
        Flow().CancelRestart();
        ExpectARetryToWork();
        EXPECT_FALSE(Exists("temp"));
    }
}

TEST_F(Installing, AnInstallAskedForUnderAnObjectThatIsOffEndsAsAnAbortAndRunsWhenItIsOn) {
    Flow().StartProcess();
    Settle();
    Find("Update").SetActive(false);
    Client().RequestUpdate();
    // No Settle comes first: the request itself has to end the process, or it would stay open
    // under an object that does not run.
    ASSERT_TRUE(process);
    EXPECT_EQ(process->State, UpdateProcessState::Done);
    EXPECT_TRUE(process->Abort);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "[Client (UpdateClient3)] No install starts while an object above it is "
                    "switched off")));
    // Switched on, the services choose their server again.
    Find("Update").SetActive(true);
    UpdateCheck::Instance()->HttpAuth = PairStringString("stand", "sönne");
    ExpectARetryToWork();
}

TEST_F(Installing, ACleanUpThatFailsAfterTheRecordIsWrittenIsOnlyLogged) {
    // The deletion of the removed file's backup, then those of the two folders.
    for (const std::string& failing :
         {PersistentDataIO::GetTemporaryPath("removed"), PersistentDataIO::GetDownloadPath(),
          PersistentDataIO::GetTemporaryPath()}) {
        SCOPED_TRACE(failing);
        fs::remove_all(Folders::Data());
        Start();
        Install(kOld);
        Publish(kNew);
        Client().UpdateOperationProgressed().Add(&log, [&](const UpdateCommand& command) {
            // A path left empty is refused, as a deletion that fails on disk would be.
            if (command->Command == UpdateOperationCommand::Delete && command->Source == failing) {
                command->Source.clear();
            }
        });
        const int failures = log.Count("Command: Delete ReturnCode: -300");
        EXPECT_EQ(RunUpdate(), 0);
        EXPECT_EQ(PopupText(), "UPDATE_STATE_RESTART");
        // The deletion is tried six times, like the stalled download. The log carries on through
        // the three rounds, so the earlier count is subtracted.
        EXPECT_EQ(log.Count("Command: Delete ReturnCode: -300") - failures, 6);
        EXPECT_EQ(Installed(), kNew);
        // What was left behind may be the backup folder. A start that took it for an interrupted
        // install would put old files over the new ones.
        Start();
        EXPECT_EQ(Installed(), kNew);
    }
}

TEST_F(Installing, NothingToInstallIsASuccessThatKeepsTheRecordedFiles) {
    Publish(kOld);
    RunUpdate();
    Client().RequestUpdate();
    EXPECT_EQ(process->ReturnCode, 100);
    EXPECT_EQ(Installed(), kOld);

    SetFault([](const httplib::Request& request, httplib::Response& response) {
        const auto entry = [](const char* path, const char* bytes) {
            return fmt::format(R"({{"path": "{}", "hash": "{}"}})", path,
                               platform::Md5::OfBytes(bytes));
        };
        // The version is new but its files are those installed. The space and the ampersand have
        // to be encoded in the query, or the server reads another value and replies with an empty
        // body.
        response.body =
            request.get_param_value("request") == "check" ? R"({"content": "v 2&"})"
            : request.get_param_value("content") != "v 2&"
                ? ""
                : fmt::format(R"({{"files": [{}, {}, {}]}})", entry("same", "1"),
                              entry("Dir/Changed #1?.PNG", "old"), entry("removed", "3"));
    });
    EXPECT_EQ(RunUpdate(), 100);
    EXPECT_EQ(UpdateHelper::ContentVersion(), "v 2&");
}

TEST_F(Installing, AListThatNamesAFileTwiceIsNeverRecordedAndARecordThatDoesIsRepaired) {
    const Files withExtra = {{"same", "1"}, {"extra.txt", "e"}};
    Install(withExtra);
    // Both spellings are the one file that is installed, so there is nothing to fetch.
    Publish({{"same", "1"}, {"extra.txt", "e"}, {"EXTRA.txt", "e"}});
    EXPECT_EQ(RunUpdate(), UpdateProcessData::kCodeUnusable);
    EXPECT_EQ(PopupText(), "UPDATE_STATE_DONE_UNUSABLE");
    EXPECT_FALSE(ChangeList::HasDuplicates(ApplicationDataHelper::GetContentInfo().files));
    EXPECT_EQ(Installed(), withExtra);
    // The server drops both, and then publishes a new file.
    for (const Files& next : {Files{{"same", "1"}}, Files{{"same", "1"}, {"more.txt", "m"}}}) {
        Publish(next);
        EXPECT_EQ(RunUpdate(), 0);
        EXPECT_EQ(Installed(), next);
    }

    // A record that an earlier version wrote with a file named twice.
    ContentInfo record = ApplicationDataHelper::GetContentInfo();
    // This has to be a copy: its path is changed, and push_back may move the elements.
    FileMetaData twice = record.files.back();
    twice.path = "MORE.txt";
    record.files.push_back(twice);
    // Written through the helper, because ContentInfoStore::Store refuses a list with duplicates.
    ASSERT_TRUE(ApplicationDataHelper::PutContentInfo(record));
    Publish({{"same", "1"}, {"other", "o"}});
    EXPECT_EQ(RunUpdate(), 0);
    EXPECT_EQ(Installed(), (Files{{"same", "1"}, {"other", "o"}}));
    EXPECT_FALSE(Exists("content/more.txt"));
    EXPECT_FALSE(ChangeList::HasDuplicates(ApplicationDataHelper::GetContentInfo().files));
    EXPECT_FALSE(ContentInfoStore::Store("v 9", record.files)) << "the store refuses such a list";
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(Installing, AnotherContentVersionWithoutFilesKeepsNoneOfTheEarlierFiles) {
    // An empty list has to replace the earlier one and not be read as "no change".
    ASSERT_TRUE(ContentInfoStore::Store("v 3", {}));
    const ContentInfo record = ApplicationDataHelper::GetContentInfo();
    EXPECT_EQ(record.hash, "v 3");
    EXPECT_THAT(record.files, IsEmpty());
    EXPECT_EQ(UpdateHelper::ContentVersion(), "");
}

TEST_F(Installing, ADamagedFileIsFetchedAgainAndAFileMayBecomeAFolder) {
    ExpectARetryToWork();
    WriteContent("same", "damaged");
    Start();
    // One damaged file makes the whole content count as not installed, yet the intact ones are
    // reused below, so a single download repairs it.
    EXPECT_THAT(Installed(), IsEmpty());
    TakeDownloads();
    ExpectARetryToWork();
    EXPECT_THAT(TakeDownloads(), UnorderedElementsAre("same"));

    const Files swapped = {{"same/inside", "1"}, {"dir", "2"}};
    Install(swapped);
    EXPECT_EQ(Installed(), swapped);
}

}
}
