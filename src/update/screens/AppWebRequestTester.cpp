/*
 * Runs one download through UpdateOperation, with the credentials and proxy an update would get,
 * and writes the outcome to the log and a text panel. Do starts the Test routine, which creates a
 * cancellation token, awaits the download and then reads the result from the shared request. The
 * token is set only from the start of the download until its end, so Dont can tell from it whether
 * there is something left to cancel.
 */
#include "update/screens/AppWebRequestTester.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Strings.h"
#include "platform/services/TextEncoding.h"
#include "platform/ui/text/Text.h"
#include "update/install/UpdateOperation.h"
#include "update/proxy/ApplicationProxy.h"

namespace orvanta {
namespace {

constexpr std::size_t kLargestShownDownload = 51199;
constexpr std::size_t kLongestPanelText = 16384;
constexpr std::size_t kLongestLine = 256;

void Note(std::string_view text) {
    Log::Info("[AppWebRequestTester] [{}] {}", AppWeb::GetThreadID(), text);
}

}

// Stopping the previous routine first keeps two tests from writing to the panel in turns.
void AppWebRequestTester::Do() {
    _test.Stop();
    _test = StartRoutine(Test());
}

void AppWebRequestTester::Dont() {
    // A test that its object took with it has left its token.
    if (_test || (_cancellationToken && !Owner().IsActiveInHierarchy())) {
        Log::Warning("[AppWebRequestTester.Dont] The test was stopped");
        _test.Stop();
    }
    // The member is emptied before the cancel, so a second call, such as Deactivated after Dont,
    // finds no token and does nothing.
    if (const CancellationToken token = std::exchange(_cancellationToken, nullptr)) {
        token->SetCancel(true);
    }
}

void AppWebRequestTester::Deactivated() {
    // The test goes on as long as the object itself is still active in the hierarchy.
    if (!Owner().IsActiveInHierarchy()) {
        Dont();
    }
}

Routine AppWebRequestTester::Test() {
    // The proxy settings are forgotten when the app quits.
    const ApplicationProxy* proxies = ApplicationProxy::Instance();
    // Without a model the request is made with no proxy.
    const UpdateConnection connection{_auth, proxies ? proxies->Proxy() : std::nullopt};
    const auto request = std::make_shared<UpdateOperationDataAcquire>(connection, _url);
    request->GetDownloadData = true;
    Note("Start " + request->ToString());
    Append("URL: " + _url);
    _cancellationToken = std::make_shared<AsyncTaskCancellation>();
    Routine download = UpdateOperation::AcquireProxied(
        request, _cancellationToken, {}, {this, &AppWebRequestTester::HandleProgress});
    co_await std::move(download);
    _cancellationToken = nullptr;

    const auto& bytes = request->DownloadData;
    // "null" means that no body was kept, while 0 means that an empty one arrived.
    Append(fmt::format("ReturnCode: {} DownloadData: {}", request->ReturnCode,
                       bytes ? std::to_string(bytes->size()) : "null"));
    // A body of up to 51199 bytes goes to the log whole; Append cuts it for the panel. A larger
    // one is reported by its size alone.
    if (bytes && bytes->size() <= kLargestShownDownload) {
        Append(platform::TextEncoding::Decode(*bytes));
    }
    Note("End");
}

void AppWebRequestTester::HandleProgress(const UpdateCommand& command) {
    Note(fmt::format("Progress: {}", command->Progress));
}

void AppWebRequestTester::Append(const std::string& line) {
    using platform::Strings;
    Note(line);
    if (!_text) {
        return;
    }
    // The length is tested before the line is added, so the panel may pass 16384 characters by one
    // line; the next call then starts it afresh. A line of 300 characters is shown as its first
    // 256 and "...".
    std::string text =
        Strings::Length(_text->Content()) > kLongestPanelText ? "" : _text->Content();
    text += Strings::Left(line, kLongestLine);
    text += Strings::Length(line) >= kLongestLine ? "...\n\n" : "\n\n";
    _text->SetContent(text);
}

void AppWebRequestTester::Describe(platform::TypeBuilder<AppWebRequestTester>& type) {
    type.Field("_url", &AppWebRequestTester::_url)
        .Field("_auth", &AppWebRequestTester::_auth)
        .Field("_text", &AppWebRequestTester::_text)
        .Handler("Do", &AppWebRequestTester::Do)
        .Handler("Dont", &AppWebRequestTester::Dont);
}

}
