// A fresh folder for one file test under the system's temporary folder, removed afterwards
// (read-only contents included), and the small file helpers those tests share.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace causim::testing {

class TTestFolder {
public:
  explicit TTestFolder(const std::string &label)
      : Dir(std::filesystem::temp_directory_path() /
            ("causim-" + label + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  ~TTestFolder() {
    std::error_code ignored;
    std::filesystem::permissions(Dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(Dir, ignored);
  }

  std::string Path(const std::string &name) const { return (Dir / name).string(); }

  // Writes the bytes as they are; returns the file's path.
  std::string Put(const std::string &name, const std::string &bytes) const {
    std::ofstream(Dir / name, std::ios::binary) << bytes;
    return Path(name);
  }

  static std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  const std::filesystem::path Dir;
};

} // namespace causim::testing
