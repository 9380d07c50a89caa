// The folders of the shell and the pages: the program folder, the skin folder, the library's Book folder
// under the documents folder, and the path of Option.xml. Computed once; the Book and Config folders are
// created on the way.
#pragma once

#include "CString.h"

inline constexpr char16_t kMakerFolderName[] = u"Quor";
inline constexpr char16_t kProductFolderName[] = u"VelmarkViewer";
inline constexpr char16_t kBookFolderName[] = u"Book";
inline constexpr char16_t kOptionFileName[] = u"Option.xml";
inline constexpr char16_t kConfigFolderName[] = u"Config";
inline constexpr char16_t kSkinFolderName[] = u"Images";

// The skin folder, ending with '/'; empty until the first CAppPaths is built.
extern CString g_strImagesPath;

// One shared instance, made on the UI thread at start-up before any other thread runs; read-only after.
class CAppPaths {
public:
    static CAppPaths* GetInstance();
    // At the application's exit; a later GetInstance builds the paths again.
    static void DeleteInstance();

    CAppPaths();
    ~CAppPaths();

    void BuildPaths();

    CString GetProgramFolder() const { return m_strProgramFolder; }
    CString GetBookFolder() const { return m_strBookFolder; }
    CString GetOptionFilePath() const { return m_strOptionFilePath; }

private:
    CString m_strProgramFolder;   // ends with one '/'
    CString m_strOptionFilePath;  // Book/Config/Option.xml
    CString m_strBookFolder;      // documents/Quor/VelmarkViewer/Book, no trailing '/'
};
