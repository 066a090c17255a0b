#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

// A temporary folder that is the working directory while the object lives, so
// the engine's relative paths ("resources/...") land in it. Removed with
// everything in it afterwards.
class WorkingFolder
{
public:
    WorkingFolder()
        : previous(std::filesystem::current_path())
    {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("pictor-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        std::filesystem::current_path(root);
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Writes the file at a path relative to the folder, making its folders.
    void write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(root / name); }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};
