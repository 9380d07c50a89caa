/*
 * Finds the program's and the process's folders and creates folder paths.
 */
#include "FolderUtils.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "Folders.h"
#include "KnownFolders.h"

CString GetModuleFolder() {
    const CString program = folders::Program();
    if (program.IsEmpty()) return CString();
    // The root folder is already "/" and must not become "//".
    return program.Right(1) == u"/" ? program : program + u'/';
}

CString GetCurrentFolder() {
    std::string buffer(4096, '\0');
    // ERANGE means the buffer is too small: 4096 bytes, then 8192, and so on.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return CString();
        buffer.resize(buffer.size() * 2);
    }
    return CString::FromUtf8(buffer.c_str());
}

bool CreateDirectoryTree(const CString& path) {
    return !path.IsEmpty() && files::CreateFolderPath(path);
}
