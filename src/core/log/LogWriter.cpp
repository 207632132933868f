/*
 * Appends records to a file under a lock, counting the bytes to know when the file must be moved
 * aside and begun anew. Failures are reported with the lock released.
 */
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

LogWriter::LogWriter(const std::string& filename) : _file(platform::Folders::Data() / filename) {
    if (!Open()) {
        ReportFailure(errno);
    }
}

std::filesystem::path LogWriter::OlderFile(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_filename(file.stem().string() + ".older" +
                                                        file.extension().string());
}

bool LogWriter::Open() {
    _written = 0;
    return _fileStream.open(_file, std::ios::out | std::ios::binary | std::ios::trunc) != nullptr;
}

bool LogWriter::IsReady() const {
    const std::scoped_lock lock(_mutex);
    return _fileStream.is_open();
}

void LogWriter::Write(std::string_view value) {
    std::unique_lock lock(_mutex);
    if (!_fileStream.is_open()) {
        return;
    }
    // Content that logs without end would otherwise fill the disk.
    value = value.substr(0, kMostFileBytes - 1);
    // The extra byte is the line end, so the longest record fills exactly 16777216 bytes.
    const std::uintmax_t size = value.size() + 1;
    // An empty file is never moved aside. With 16777210 bytes written, a 10-byte text needs 11 and
    // starts a new file.
    if (_written > 0 && _written + size > kMostFileBytes) {
        _fileStream.close();
        std::error_code ignored;
        // If the rename fails, Open still empties the file, so the size limit holds.
        std::filesystem::rename(_file, OlderFile(_file), ignored);
        if (!Open()) {
            // Saved first, as later calls may change errno.
            const int error = errno;
            lock.unlock();
            ReportFailure(error);
            return;
        }
    }
    if (_streamWriter << value << '\n' << std::flush) {
        _written += size;
        return;
    }
    const int error = errno;
    // Without this the stream would stay failed and refuse later records.
    _streamWriter.clear();
    lock.unlock();
    ReportFailure(error);
}

void LogWriter::Close() {
    const std::scoped_lock lock(_mutex);
    _fileStream.close();
}

}
