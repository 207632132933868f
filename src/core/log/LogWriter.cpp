#include "core/log/LogWriter.h"

#include "platform/base/Folders.h"
#include "platform/base/Log.h"

#include <cerrno>
#include <system_error>

namespace orvanta {
namespace {

void ReportFailure(int error) {
    Log::Error("Exception: {}", std::generic_category().message(error));
}

}

LogWriter::LogWriter(const std::string& filename) {
    if (!_fileStream.open(platform::Folders::Data() / filename,
                          std::ios::out | std::ios::binary | std::ios::trunc)) {
        ReportFailure(errno);
    }
}

bool LogWriter::IsReady() const {
    const std::scoped_lock lock(_mutex);
    return _fileStream.is_open();
}

void LogWriter::Write(std::string_view value) {
    std::unique_lock lock(_mutex);
    if (!_fileStream.is_open() || _streamWriter << value << '\n' << std::flush) {
        return;
    }
    const int error = errno;
    _streamWriter.clear();
    lock.unlock();
    ReportFailure(error);
}

void LogWriter::Close() {
    const std::scoped_lock lock(_mutex);
    _fileStream.close();
}

}
