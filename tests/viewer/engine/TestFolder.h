// A private folder for one test, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class CTestFolder {
public:
    CTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmark-test-XXXXXX").string();
        // mkdtemp fills in the X characters within the string itself, so pattern holds the real
        // folder name afterwards.
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~CTestFolder() {
        std::error_code error;
        // A test may have taken rights away from the folder, and without them its content could
        // not be removed. The error codes keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = m_path / name;
        // The name may hold subfolders, as in "a/b.txt", and a file stream does not create them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_path;
};
