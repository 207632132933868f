/*
 * Turns a caught exception into one log entry, with type and text if it derives from
 * std::exception and a fixed message otherwise.
 */
#include "platform/scene/Guard.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace orvanta::platform {

void LogException(std::exception_ptr error, const Object* context) {
    std::string message = "Unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const Refused&) {
        // Refused ends the call without a log entry.
        return;
    } catch (const std::exception& exception) {
        message = NameOf(typeid(exception)) + ": " + exception.what();
    } catch (...) {
    }
    Log::Write(LogType::Exception, message, context ? context->ToString() : "");
}

}
