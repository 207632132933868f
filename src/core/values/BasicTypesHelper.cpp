#include "core/values/BasicTypesHelper.h"

#include "platform/base/Log.h"
#include "platform/reflect/ListenerNames.h"
#include "platform/services/Process.h"
#include "platform/services/Strings.h"

namespace orvanta {
namespace {

constexpr int kNoCommand = -1;
constexpr int kStartFailed = -2;
constexpr int kFailedOtherwise = -3;

}

std::string BasicTypesHelper::DelegateListener(const platform::EventBase* callbacks) {
    if (!callbacks || !callbacks->HasListeners()) {
        return "Listener for null:\nnone";
    }
    std::string text = "Listener for Event:";
    for (const auto* listeners : {&callbacks->SceneListeners(), &callbacks->CodeListeners()}) {
        for (const platform::Listener& listener : *listeners) {
            text += fmt::format("\nMethod: {} Target: {}", platform::MethodNameOf(listener),
                                platform::ReceiverNameOf(listener));
        }
    }
    return text;
}

int BasicTypesHelper::RunProcess(const std::string& cmd, const std::vector<std::string>& args,
                                 bool blocking) {
    using platform::Process;
    using platform::Strings;
    if (cmd.empty()) {
        return kNoCommand;
    }
    const std::string call = fmt::format("cmd: {} args: {} blocking: {}", cmd,
                                         Strings::Join(args, " "), Strings::FromBool(blocking));
    try {
        const auto logSuccess = [&] {
            Log::Info("[BasicTypesHelper.RunProcess] Success. {}", call);
        };
        std::optional<int> exitCode;
        if (blocking) {
            exitCode = Process::Run(cmd, args, logSuccess);
        } else if (Process::Start(cmd, args)) {
            logSuccess();
            exitCode = 0;
        }
        if (!exitCode) {
            Log::Warning("[BasicTypesHelper.RunProcess] Failed. {}", call);
            return kStartFailed;
        }
        return *exitCode;
    } catch (const std::exception& error) {
        Log::Info("[BasicTypesHelper.RunProcess] Exception: {}", error.what());
        return kFailedOtherwise;
    }
}

}
