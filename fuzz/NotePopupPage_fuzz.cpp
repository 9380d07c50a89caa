// The note page writer over any document: the first line is the note's id, the rest the book's page.
// The page may only ever be written beside its source.
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "NotePopupPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string id = input.substr(0, newline == std::string::npos ? 0 : newline);
    const std::string page = newline == std::string::npos ? input : input.substr(newline + 1);
    const auto source =
        fuzz::WriteInput("chapter.xhtml", reinterpret_cast<const uint8_t*>(page.data()), page.size());
    const auto output = fuzz::ScratchFolder() / "note.xhtml";
    std::filesystem::remove(output);
    const bool written = BuildNotePopupPage(CString::FromUtf8(source.string()), CString::FromUtf8(id),
                                            CString::FromUtf8(output.string()));
    if (written != std::filesystem::exists(output)) std::abort();
    return 0;
}
