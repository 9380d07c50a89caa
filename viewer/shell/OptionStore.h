// COptionStore: Option.xml, the file of the settings and the whole library. It is read once at start-up
// and rewritten whole on every save. A save never leaves a half-written file (the old one is kept as
// Option.xml.bak), and a file that cannot be read is moved aside and reported, never silently replaced.
// Runs on the user-interface thread only, like the library model it fills.
#pragma once

#include "BookItemManager.h"
#include "CString.h"
#include "ReadingOption.h"
#include "Rect.h"
#include "XmlHelpers.h"

// The application's settings that the "screen" element carries, as read from the file.
struct CScreenSettings {
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nLastX = 0;
    int m_nLastY = 0;
    CString m_strFontFace;
    int m_nFontSize = 0;
    double m_dLineHeight = 0.0;
    int m_nTheme = 0;
    int m_nReadBox = 0;
    int m_nHelpDlgNeverClose = 0;
    CString m_strAuthKey;
    CString m_strAuthId;
};

// What a save takes from the windows. Without a main window the "screen" element is written empty.
struct CWindowState {
    bool m_bHasWindow = false;
    CRect m_rcWindow;     // the main window, screen co-ordinates
    CRect m_rcDesktop;    // the desktop window
    int m_nViewType = 2;  // 1 the detail list, 2 the cover grid
    int m_nThumbX = 50;   // the cover grid's zoom
};

// What a read asks of the windows: the library view and the zoom, where the file names them.
struct CScreenRequests {
    bool m_bGeometry = false;  // the file gave the window's position or size
    bool m_bViewType = false;
    int m_nViewType = 0;  // 1 selects the list, any other value the grid
    bool m_bThumbX = false;
    int m_nThumbX = 0;
};

enum class OptionLoad {
    kLoaded,              // the file was read
    kCreated,             // there was no file: one of defaults was written and read
    kRestoredFromBackup,  // the file could not be read; it was moved aside and the backup read instead
    kMovedAside,          // the file could not be read; it was moved aside and defaults written and read
    kUnreadable,          // the file could not be read nor moved aside: saves move it aside first
};

// True when the load found a file it could not read, which the user is told about.
inline bool FoundAnUnreadableFile(OptionLoad load) {
    return load == OptionLoad::kRestoredFromBackup || load == OptionLoad::kMovedAside ||
           load == OptionLoad::kUnreadable;
}

class COptionStore {
public:
    COptionStore(CBookItemManager& library, CScreenSettings& screen, CReadingOption& reading);

    // Builds the whole file and puts it in place; false, reported, when it could not be written. A file the
    // load could not read nor move aside is moved aside now; while that fails it is never replaced.
    bool SaveOption(const CString& path, const CWindowState& window);
    // Reads the file, writing one of defaults first when there is none; first clears what saves cut short
    // left beside it. Once at start, before anything saves.
    OptionLoad LoadOption(const CString& path, const CWindowState& window);
    // Parses the file and applies it; false when it cannot be read or parsed or has no "Option" element.
    bool ReadOptionFile(const CString& path);
    // Brings the screen settings into their ranges and hands them to the reading options.
    void ValidateOptions();

    CString BuildOptionText(const CWindowState& window) const;
    const CScreenRequests& GetScreenRequests() const { return m_requests; }
    // The window the file describes, for a program without windows that must write the screen back as
    // it found it.
    CWindowState GetWindowStateAsRead() const;
    // Where LoadOption moved an unreadable file; empty when it moved none.
    CString GetMovedAsidePath() const { return m_strMovedAside; }
    static CString BackupPath(const CString& path) { return path + u".bak"; }

private:
    void BuildScreen(CXmlTextBuilder& xml, const CWindowState& window) const;
    void BuildMyBooks(CXmlTextBuilder& xml) const;
    bool MoveAside(const CString& path);

    void ReadOptionChildren(const CXMLDOMNode& node);
    void ReadScreenOptions(const CXMLDOMNode& node);
    void ReadMyBooks(const CXMLDOMNode& node);
    void ReadFolderList(const CXMLDOMNode& node);
    void ReadFolderItem(const CXMLDOMNode& node);
    void ReadBookList(const CXMLDOMNode& node);
    void ReadBookItem(const CXMLDOMNode& node);

    CBookItemManager& m_library;
    CScreenSettings& m_screen;
    CReadingOption& m_reading;
    CScreenRequests m_requests;
    CString m_strMovedAside;
    bool m_bSaveRefused = false;
};

// An element's text: its leading run of text and CDATA children, joined.
CString GetNodeText(const CXMLDOMNode& node);
// The text as a number the way the C runtime reads one: leading blanks, sign, digits; 0 without digits.
int GetNodeInt(const CXMLDOMNode& node);
double GetNodeDouble(const CXMLDOMNode& node);
