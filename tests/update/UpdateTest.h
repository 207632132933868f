/*
 * Runs the app's update objects against a ContentService on loopback. Start launches the app with
 * the server's address, Publish decides what the service offers, and RunUpdate drives one
 * automatic run to its end and gives its code. Requests arrive in Answer on the server's thread,
 * which notes downloads and lets a test's fault change the response. The fault and the list of
 * downloads are therefore shared between two threads and are touched only under the mutex.
 */
#pragma once

#include "content_framework/localisation/UILocalisedText.h"
#include "resources/ContentTest.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/ResourceCheck.h"
#include "server/ContentService.h"
#include "support/LoopbackServer.h"
#include "update/UpdateTypes.h"
#include "update/check/UpdateCheck.h"
#include "update/flow/UpdateLogic.h"
#include "update/install/UpdateClients.h"

namespace orvanta {

/// The app's own update objects and wiring, against the real content service on loopback.
class UpdateTest : public ContentTest {
protected:
    using Files = std::map<std::string, std::string>;
    /// Changes the service's answer, on the server's thread.
    using Fault = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Start needs the server's address. It runs in the constructor's body, when the members are
    // already built.
    UpdateTest() : ContentTest(RegisterUpdateTypes) { Start(); }

    /// Starts the app anew on the same folders.
    void Start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.end(), {"-updateurl", server.Url("/update/check.php")});
        Restart(arguments);
        for (const std::string scene : {"start", "24h"}) {
            WriteAsset("scenes/" + scene + ".json", R"({"objects": []})");
        }
        Load(
            R"([{"name": "Update", "persistent": true, "template": "templates/update/services"}])");
        // Must match the user and password that _service is built with below.
        UpdateCheck::Instance()->HttpAuth = PairStringString("stand", "sönne");
        // Keeps the latest reported process, which RunUpdate reads for the install's code.
        Client().UpdateProcessDataChanged().Add(
            &log, [this](const UpdateProcess& changed) { process = changed; });
    }

    void Publish(const Files& files) {
        // Clears what an earlier call published, so that the service offers exactly the given
        // files.
        std::filesystem::remove_all(published.Path());
        for (const auto& [path, bytes] : files) {
            platform::WriteFileAtomically(published.Path() / path, bytes);
        }
    }

    void SetFault(Fault fault) {
        // Answer may be reading the fault on the server's thread. An empty function ends the
        // faults.
        const std::scoped_lock lock(_mutex);
        _fault = std::move(fault);
    }

    /// The paths of the files that were asked for since the last call.
    std::vector<std::string> TakeDownloads() {
        const std::scoped_lock lock(_mutex);
        // Hands over the list and empties it under one lock, so a download that arrives meanwhile
        // is neither lost nor reported twice.
        return std::exchange(_downloads, {});
    }

    UpdateLogic& Flow() { return Get<UpdateLogic>("Update/Flow"); }
    UpdateClient3& Client() { return Get<UpdateClient3>("Update/Client"); }

    // Returns void because ASSERT_TRUE can only be used in such a function; RunUpdate, which
    // returns a number, calls it for that reason.
    void Settle() {
        ASSERT_TRUE(RunUntil(
            [this] { return !UpdateCheck::Instance()->IsRunning() && !Client().IsRunning(); }));
    }

    /// An automatic run, up to its restart. Answers the install's code or, without one, the
    /// check's.
    int RunUpdate() {
        // Forgets the previous run. If this one ends without an install, process stays null and
        // the check's code is answered.
        process = nullptr;
        Flow().StartProcessAutomatic();
        Settle();
        Flow().CancelRestart();
        return process ? process->ReturnCode : UpdateCheck::Instance()->LastResponse()->ReturnCode;
    }

    // Sets up an installed state for a test to start from. The downloads are dropped, so that the
    // test's next TakeDownloads shows only its own.
    void Install(const Files& files) {
        Publish(files);
        ASSERT_EQ(RunUpdate(), 0);
        TakeDownloads();
    }

    /// The recorded files as they are on disk; none unless they verify.
    static Files Installed() {
        Files files;
        if (ResourceCheck::HasResources(true)) {
            for (const FileMetaData& file : ApplicationDataHelper::GetContentInfo().files) {
                // A recorded file that cannot be read stays in the result as "missing", so a
                // comparison shows it instead of an absent entry.
                files[file.path] = platform::ReadFile(Content() / file.Key()).value_or("missing");
            }
        }
        return files;
    }

    std::string PopupText() { return Get<UILocalisedText>("Update/Popup/**/Message").ID(); }
    bool IsShown(const std::string& name) {
        return Find("Update/**/" + name).IsActiveInHierarchy();
    }
    static bool Exists(const char* path) {
        return std::filesystem::exists(platform::Folders::Data() / path);
    }

    // Declared ahead of _service, which takes its path when it is built.
    platform::TemporaryFolder published;
    UpdateProcess process;

private:
    // The service answers first, so a fault works on a finished response. The download is noted
    // before the fault runs, and so counts even if the fault turns it into a failure.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        _service.Handle(request, response);
        const std::scoped_lock lock(_mutex);
        if (constexpr std::string_view kFiles = "/update/files/";
            request.path.starts_with(kFiles)) {
            // A request for "/update/files/a/b.txt" is noted as "a/b.txt".
            _downloads.push_back(request.path.substr(kFiles.size()));
        }
        if (_fault) {
            _fault(request, response);
        }
    }

    ContentService _service{{.root = published.Path(), .user = "stand", .password = "sönne"}};
    std::mutex _mutex;
    Fault _fault;
    std::vector<std::string> _downloads;

protected:
    // Declared last, so it is built after everything that Answer uses and destroyed before it.
    test::LoopbackServer server{
        [this](const auto& request, auto& response) { Answer(request, response); }};
};

}
