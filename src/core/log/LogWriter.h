#pragma once

#include <fstream>
#include <mutex>
#include <ostream>
#include <string_view>

namespace orvanta {

/// A log file in the data folder, emptied on opening. Failures go to the platform log.
class LogWriter {
public:
    explicit LogWriter(const std::string& filename);

    bool IsReady() const;
    /// Writes one record and a line end, and flushes.
    void Write(std::string_view value);
    void Close();

private:
    mutable std::mutex _mutex;
    std::filebuf _fileStream;
    std::ostream _streamWriter{&_fileStream};
};

}
