#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <string_view>

namespace orvanta {

/// A log file in the data folder, emptied on opening. Failures go to the platform log. A record
/// that would take the file past `kMostFileBytes` moves it aside first, to the same name with
/// ".older" before its extension, in place of the one there; a longer record is cut to fit.
class LogWriter {
public:
    explicit LogWriter(const std::string& filename);

    static constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{16} << 20;

    /// Where a full file goes.
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

    bool IsReady() const;
    /// Writes one record and a line end, and flushes.
    void Write(std::string_view value);
    void Close();

private:
    /// Under the lock.
    bool Open();

    const std::filesystem::path _file;
    std::uintmax_t _written = 0;
    mutable std::mutex _mutex;
    std::filebuf _fileStream;
    std::ostream _streamWriter{&_fileStream};
};

}
