/*
 * Works out the folders once, when the shared instance is first asked for, and keeps them as
 * finished strings. The constructor calls BuildPaths, which also fills the global g_strImagesPath.
 */
#include "AppPaths.h"

#include <memory>

#include "FolderUtils.h"
#include "KnownFolders.h"

CString g_strImagesPath;

namespace {

std::unique_ptr<CAppPaths> g_instance;

CString WithoutTrailingSlashes(CString path) {
    path.TrimRight(u"/");
    return path;
}

// Trailing slashes go first, so "a/" and "a" both give "a/name" with a single slash.
CString Join(const CString& folder, const char16_t* name) {
    return WithoutTrailingSlashes(folder) + u'/' + name;
}

}  // namespace

CAppPaths* CAppPaths::GetInstance() {
    if (!g_instance) g_instance = std::make_unique<CAppPaths>();
    return g_instance.get();
}

// g_strImagesPath keeps its text; only the instance goes.
void CAppPaths::DeleteInstance() {
    g_instance.reset();
}

CAppPaths::CAppPaths() {
    BuildPaths();
}

CAppPaths::~CAppPaths() = default;

// Folder creation failures are left to the writer of Option.xml, which reports its own.
void CAppPaths::BuildPaths() {
    m_strProgramFolder = WithoutTrailingSlashes(GetModuleFolder()) + u'/';
    g_strImagesPath = Join(m_strProgramFolder, kSkinFolderName) + u'/';

    m_strBookFolder =
        Join(Join(Join(folders::Documents(), kMakerFolderName), kProductFolderName), kBookFolderName);
    CreateDirectoryTree(m_strBookFolder);

    // The Config folder lies inside the Book folder, beside the folders of the books.
    const CString configFolder = Join(m_strBookFolder, kConfigFolderName);
    CreateDirectoryTree(configFolder);
    m_strOptionFilePath = Join(configFolder, kOptionFileName);
}
