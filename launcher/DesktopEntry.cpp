/*
 * Builds the text of the desktop entry from the program's path, which is checked first and quoted
 * for the Exec line only once it has passed.
 */
#include "DesktopEntry.h"

namespace association {

std::string QuoteExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
    // Second pass, for the key file: a $ that became \$ above is written as \\$, and a single
    // backslash in the argument ends up as four.
    std::string escaped;
    for (const char c : quoted) {
        escaped += c;
        if (c == '\\') escaped += '\\';
    }
    return escaped;
}

std::optional<std::string> DesktopEntryText(const CString& programPath) {
    const std::string program = programPath.ToUtf8();
    if (program.empty() || program[0] != '/') return std::nullopt;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative. A newline
    // let through would end the Exec line early.
    for (const unsigned char c : program)
        if (c < 0x20 || c == 0x7F || c == '%') return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.5\n"
           "Name=Velmark Viewer\n"
           "GenericName=EPUB Reader\n"
           "Comment=Read EPUB books and keep them in a library\n"
           "Exec=" +
           QuoteExecArgument(program) +
           " %f\n"
           "Icon=" +
           CString(kIconName).ToUtf8() +
           "\n"
           "Terminal=false\n"
           "MimeType=" +
           CString(kEpubType).ToUtf8() +
           ";\n"
           "Categories=Office;Viewer;\n"
           "StartupWMClass=VelmarkViewer\n";
}

}  // namespace association
