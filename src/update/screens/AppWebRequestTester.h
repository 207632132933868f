#pragma once

#include "platform/scene/Component.h"
#include "update/install/UpdateOperationData.h"

namespace orvanta {

namespace platform {
class Text;
}

/// A debug panel that fetches one address the way the update does, and prints what came of it.
class AppWebRequestTester final : public platform::Component {
public:
    void Do();
    void Dont();
    /// The test ends with its object, and so does its download.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<AppWebRequestTester>& type);

private:
    Routine Test();
    void HandleProgress(const UpdateCommand& command);
    void Append(const std::string& line);

    std::string _url;
    HttpCredentials _auth;
    Ref<platform::Text> _text;
    CancellationToken _cancellationToken;
    RoutineHandle _test;
};

}
