/*
 * Checks which requests the content service answers, by sending real HTTP requests through a
 * loopback server to a service over a temporary folder and comparing the status codes.
 */
#include "server/ContentService.h"

#include "platform/base/Files.h"
#include "platform/services/Http.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

TEST(ContentService, HandsOutOnlyWhatIsPublishedAndOnlyToThoseWithThePassword) {
    const platform::TemporaryFolder folder;
    const auto root = folder.Path() / "root";
    for (const auto& file : {root / "a", root / ".hidden", folder.Path() / "secret"}) {
        platform::WriteFileAtomically(file, "bytes");
    }
    // The link leads back to the folder above root, so link/secret names a file that exists but
    // lies outside root. Root itself exists only once the files above are written.
    std::filesystem::create_symlink(folder.Path(), root / "link");
    ContentService service({.root = root, .user = "u", .password = "p"});
    const test::LoopbackServer server(
        [&](const auto& request, auto& response) { service.Handle(request, response); });

    constexpr const char* kRight = "Basic dTpw";
    // The last row holds an absolute path: joined to root with the standard path operator, it
    // would replace root altogether.
    const std::tuple<std::string, const char*, int> cases[] = {
        {"/files/a", kRight, 200},
        {"/files/a", "", 401},
        {"/files/a", "Basic dTpx", 401},
        {"/?request=get", "", 401},
        {"/?request=check", "", 200},
        {"/files/.hidden", kRight, 404},
        {"/files/link/secret", kRight, 404},
        {"/files/%2E%2E%2Fsecret", kRight, 404},
        {"/files/" + (folder.Path() / "secret").string(), kRight, 404},
    };
    for (const auto& [path, authorisation, status] : cases) {
        const platform::HttpTransfer transfer(
            {.url = server.Url(path), .headers = {{"Authorization", authorisation}}});
        EXPECT_EQ(transfer.Response().status, status) << path;
        EXPECT_THAT(transfer.Response().body, testing::Not(testing::HasSubstr("content\"")))
            << path;
    }
}

}
}
