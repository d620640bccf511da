/*
 * Gives a test its own empty program folder under the system temp directory, named after the test.
 * The folder is installed as the program folder, together with a new file service, while the
 * object lives. read returns a file's bytes unchanged, and the destructor deletes the folder.
 */
#pragma once

#include "host/runtime/global.h"
#include "host/sys/paths.h"
#include "platform/files/cls_file.h"
#include "platform/files/gfile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace devtest {

// A fresh program folder of its own and the file service, for the scope.
struct TempProgramFolder {
    explicit TempProgramFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("quorvel_devtools_" + name)),
          folder(host::sys::installedProgramFolder, std::make_unique<std::filesystem::path>(fresh(path))) {}
    ~TempProgramFolder() { std::filesystem::remove_all(path); }

    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before folder, so path is already set when folder's initialiser passes it to fresh.
    std::filesystem::path path;
    host::runtime::ScopedInstall<std::filesystem::path> folder;
    host::runtime::ScopedInstall<clsFile> file{gFile, std::make_unique<clsFile>()};

  private:
    // Removes whatever an earlier run left at this path and creates it empty.
    static std::filesystem::path fresh(const std::filesystem::path& p) {
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }
};

} // namespace devtest
