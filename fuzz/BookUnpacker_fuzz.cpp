// The unpacker over any archive, into a fresh folder: nothing may land anywhere else, and nothing it
// writes may be a link.
#include <cstdlib>
#include <filesystem>

#include "BookUnpacker.h"
#include "FuzzFiles.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path scratch = fuzz::ScratchFolder();
    const auto archive = fuzz::WriteInput("book.epub", data, size);
    // Two empty levels above the book's folder catch names that climb out of it.
    const fs::path folder = scratch / "library" / "Book" / "book";
    fs::remove_all(scratch / "library");
    fs::create_directories(folder);
    ExtractZipToFolder(folder.string(), CString::FromUtf8(archive.string()));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch)) {
        const fs::path& path = entry.path();
        const bool inside = path.native().starts_with(folder.native() + "/");
        if (!inside && path != folder && path != folder.parent_path() && path != scratch / "library" &&
            path.parent_path() != scratch)
            std::abort();  // escaped the book's folder
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) std::abort();
    }
    fs::remove_all(scratch / "library");
    return 0;
}
