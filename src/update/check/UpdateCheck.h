#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "update/check/UpdateCheckResponse.h"
#include "update/install/UpdateOperationData.h"

namespace orvanta {

/// Asks the update server for a newer app and newer content, and fetches the list of new content.
/// A check outlasts scene loads. The protocol is described in docs/content.md.
class UpdateCheck final : public SingletonPlain<UpdateCheck> {
public:
    /// Refused while it is not active or a check runs. Unless forced, a response that is less than
    /// an hour old is reported again, whatever it was.
    void Check(bool force);
    void Cancel();
    bool IsRunning() const { return static_cast<bool>(_routine); }

    bool Active() const { return _active.value_or(false); }
    void SetActive(bool active);

    const CheckResponse& ActiveResponse() const { return _activeResponse; }
    /// Of the last check that ran to its end.
    const CheckResponse& LastResponse() const { return _lastResponse; }
    /// When the last check ended, in UTC so that a change of the time zone does not age it.
    platform::DateTime LastCheck() const { return _lastCheck; }
    /// The last response if it is less than an hour old.
    CheckResponse GetMostRecentResponse() const;

    static void HandleResponse(std::string_view reply, UpdateCheckResponse& response);
    static void HandleFileListResponse(std::string_view reply, UpdateCheckResponse& response);
    void OnUpdateCheckInit(const CheckResponse& response) { UpdateCheckInit.Raise(response); }
    void OnUpdateCheckDone(const CheckResponse& response) { UpdateCheckDone.Raise(response); }

    std::string URL;
    HttpCredentials HttpAuth;

    UpdateCheckResponseArgumentEvent UpdateCheckInit;
    UpdateCheckResponseArgumentEvent UpdateCheckDone;
    Event<> UpdateCheckRejected;
    Event<bool> ActiveChanged;

private:
    /// Keeps to the server and the credentials that it began with.
    Routine RunCheck(std::shared_ptr<UpdateCheckResponse> response, HttpCredentials credentials);

    std::optional<bool> _active;
    CheckResponse _activeResponse;
    CheckResponse _lastResponse;
    platform::DateTime _lastCheck;
    RoutineHandle _routine;
};

}
