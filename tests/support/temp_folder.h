/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files
 * relative to it, and deletes it with its contents when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quorvel {

/// An empty folder that goes with its contents.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string that ends in them.
        std::string pattern = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload with an error code reports failures here instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    std::filesystem::path write(const std::filesystem::path& name, std::string_view contents) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << contents;
        return _path / name;
    }

    /// Empty when there is no such file.
    std::string read(const std::filesystem::path& name) const {
        std::ostringstream contents;
        contents << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace quorvel
