#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("yarrim-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const { return (root / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path(name);
    }

private:
    std::filesystem::path root;
};
