/*
 * Puts the UTC time before each line and appends it to a file that is opened at the first write.
 */
#include "platform/desktop/bounded_log.h"

#include "engine/base/date_text.h"
#include "engine/base/time.h"

namespace kerfu {

void BoundedLog::Write(const std::string& line) {
    const std::string entry = IsoDateTime(Time::UtcNow()) + ' ' + line + '\n';
    if (!file.is_open()) Open();
    // What an earlier run left in the file counts too. An entry larger than the limit still goes
    // whole into a new file.
    if (size + entry.size() > maxBytes) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".old", ignored);
        Open();
    }
    file << entry;
    size += entry.size();
}

void BoundedLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const auto existing = std::filesystem::file_size(path, error);
    size = error ? 0 : existing;
    file.open(path, std::ios::app);
}

}  // namespace kerfu
