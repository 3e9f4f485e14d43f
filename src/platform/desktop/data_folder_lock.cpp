#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Locking the folder itself needs no file, so it works on a full or read-only disk and leaves nothing
    // stale.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _isHeldByAnother = _descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace quorvel
