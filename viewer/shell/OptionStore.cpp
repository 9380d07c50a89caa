/*
 * Turns the library, the screen settings and the reading options into the text of one XML file and
 * back. Saving builds the whole text in memory and hands it to a file replacement that is also
 * given a backup path. Loading walks the element tree, adds bookcases and books to the library and
 * puts the raw numbers into the screen settings; ValidateOptions must run afterwards to bring them
 * into range and pass them to the reading options. A file that cannot be read is renamed, and the
 * backup is tried in its place. When even the rename fails, a flag holds back later saves until it
 * succeeds.
 */
#include "OptionStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <string>

#include "FileError.h"
#include "FileReplace.h"
#include "Files.h"
#include "TextFile.h"
#include "XmlHelpers.h"

namespace {

constexpr char16_t kCrLf[] = u"\r\n";
// The name of the bookcase a library without bookcases gets.
constexpr char16_t kDefaultBookcaseName[] = u"Default Bookcase";

// One value element of a book, in the order the file holds them. A field is a text or a number of the
// entry; IsRecentBook has neither.
struct BookField {
    // At most one of the two member pointers is set, and both directions test text first, then
    // number. With neither set, the element tells whether the book is the library's current one.
    const char16_t* name;
    CString CBookItem::*text;
    int CBookItem::*number;
};

// Writing and reading share this table, so a row added here is both saved and loaded. Its order
// matters only for writing; reading finds elements by name.
const BookField kBookFields[] = {
    {u"Title", &CBookItem::m_strTitle, nullptr},
    {u"Creator", &CBookItem::m_strCreator, nullptr},
    {u"Subject", &CBookItem::m_strSubject, nullptr},
    {u"Description", &CBookItem::m_strDescription, nullptr},
    {u"Publisher", &CBookItem::m_strPublisher, nullptr},
    {u"Contributor", &CBookItem::m_strContributor, nullptr},
    {u"Date", &CBookItem::m_strDate, nullptr},
    {u"Type", &CBookItem::m_strType, nullptr},
    {u"Format", &CBookItem::m_strFormat, nullptr},
    {u"Identifier", &CBookItem::m_strIdentifier, nullptr},
    {u"Source", &CBookItem::m_strSource, nullptr},
    {u"Language", &CBookItem::m_strLanguage, nullptr},
    {u"Relation", &CBookItem::m_strRelation, nullptr},
    {u"Coverage", &CBookItem::m_strCoverage, nullptr},
    {u"CoverPage", &CBookItem::m_strCoverPage, nullptr},
    {u"Rights", &CBookItem::m_strRights, nullptr},
    {u"MetaName", &CBookItem::m_strMetaName, nullptr},
    {u"MetaContent", &CBookItem::m_strMetaContent, nullptr},
    {u"book_index", nullptr, &CBookItem::m_nIndex},
    {u"book_parentindex", nullptr, &CBookItem::m_nParentIndex},
    {u"book_path", &CBookItem::m_strBookPath, nullptr},
    {u"book_decompress_path", &CBookItem::m_strDecompressPath, nullptr},
    {u"book_cover_path", &CBookItem::m_strCoverPath, nullptr},
    {u"book_volume", &CBookItem::m_strVolume, nullptr},
    {u"book_UUID", &CBookItem::m_strBookUUID, nullptr},
    {u"parentName", &CBookItem::m_strParentName, nullptr},
    {u"IsNewbook", nullptr, &CBookItem::m_bIsNewBook},
    {u"IsRecentBook", nullptr, nullptr},
    {u"recentbookpage", &CBookItem::m_strRecentBookPage, nullptr},
    {u"totalpage", &CBookItem::m_strTotalPage, nullptr},
    {u"pagepercent", nullptr, &CBookItem::m_nPagePercent},
    {u"registday", &CBookItem::m_strRegistDay, nullptr},
    {u"recentreadtime", &CBookItem::m_strRecentReadTime, nullptr},
    {u"addday", &CBookItem::m_strAddDay, nullptr},
    {u"baseurl", &CBookItem::m_strBaseUrl, nullptr},
    {u"contentsseq", nullptr, &CBookItem::m_nContentsSeq},
    {u"hostname", &CBookItem::m_strHostName, nullptr},
    {u"uploader", &CBookItem::m_strUploader, nullptr},
};

// Used for reading only: BuildScreen names its elements itself, so a new number has to be added in
// both places.
struct ScreenField {
    const char16_t* name;
    int CScreenSettings::*number;
};

// The first four are the window's geometry.
constexpr size_t kGeometryFields = 4;
// The geometry rows must stay in front, since ReadScreenOptions recognises them by an index below
// kGeometryFields.
const ScreenField kScreenNumbers[] = {
    {u"width", &CScreenSettings::m_nScreenWidth},
    {u"height", &CScreenSettings::m_nScreenHeight},
    {u"LastX", &CScreenSettings::m_nLastX},
    {u"LastY", &CScreenSettings::m_nLastY},
    {u"FontSize", &CScreenSettings::m_nFontSize},
    {u"Theme", &CScreenSettings::m_nTheme},
    {u"ReadBox", &CScreenSettings::m_nReadBox},
    {u"HelpDlgNeverClose", &CScreenSettings::m_nHelpDlgNeverClose},
};

// Element names match in any case, so "Book_Path" is read as "book_path".
bool IsNamed(const CXMLDOMNode& node, const char16_t* name) {
    return GetNodeName(node).CompareNoCase(name) == 0;
}

// The next sibling is looked up after the visit, so a visit must leave the child in its place in
// the tree.
template <class Visit>
void ForEachChild(const CXMLDOMNode& node, Visit visit) {
    for (CXMLDOMNode child = GetFirstChildNode(node); !child.IsNull(); child = GetNextSiblingNode(child))
        visit(child);
}

// XML 1.0 cannot carry control characters other than tab and line ends, U+FFFE, U+FFFF or a lone
// surrogate in any form, not even inside CDATA: they are left out.
CString XmlCharactersOnly(const CString& value) {
    std::u16string kept;
    const std::u16string& text = value.Str();
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        // A high surrogate is kept only together with the low one after it: D83D DE00 passes as a
        // pair and the index skips the second half. A D83D alone fails this test and the next and
        // drops out. The length is tested before text[i + 1] is read.
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            kept += ch;
            kept += text[++i];
        } else if ((ch >= 0x20 && ch < 0xD800) || (ch >= 0xE000 && ch < 0xFFFE) || ch == u'\t' ||
                   ch == u'\n' || ch == u'\r') {
            kept += ch;
        }
    }
    return CString(std::move(kept));
}

// A value inside CDATA; "]]>" in it ends one section after "]]" and opens the next before ">".
CString CDataOf(const CString& value) {
    // Characters are dropped before the search for "]]>", because dropping one can create it:
    // "]]", a control character and ">" become "]]>". GetNodeText joins adjacent sections again,
    // so the split does not show in the value read back.
    CString text = XmlCharactersOnly(value);
    text.Replace(u"]]>", u"]]]]><![CDATA[>");
    return u"<![CDATA[" + text + u"]]>";
}

CString NumberText(int value) {
    return CString().Format("%d", value);
}

// "%0.2f", with a '.' whatever the locale.
CString LineHeightText(double value) {
    // A value too long for the buffer gives an empty text, which GetNodeDouble reads as 0.0 and
    // ValidateOptions then turns into 1.0.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return CString::FromUtf8(
        std::string_view(buffer, result.ec == std::errc() ? size_t(result.ptr - buffer) : 0));
}

// What is passed as beforeEnd lands between the CDATA section and the end tag, and so belongs to
// the element's text.
void AppendValue(CXmlTextBuilder& xml, int tabs, const char16_t* name, const CString& value,
                 const char16_t* beforeEnd = u"") {
    xml.m_strText += CString(u'\t', tabs);
    xml.BuildElementTag(true, name, false);
    xml.m_strText += CDataOf(value);
    xml.m_strText += beforeEnd;
    xml.BuildElementTag(false, name, false);
    xml.m_strText += kCrLf;
}

void AppendTag(CXmlTextBuilder& xml, int tabs, bool start, const char16_t* name) {
    xml.m_strText += CString(u'\t', tabs);
    xml.BuildElementTag(start, name, false);
    xml.m_strText += kCrLf;
}

// The number's leading characters as text of ASCII: blanks skipped, then what `accept` takes.
template <class Accept>
std::string NumberPrefix(const CString& text, Accept accept) {
    // The accept callback gets the prefix taken so far and the next character, so it can judge by
    // position. The first refusal ends the number, and whatever follows is ignored.
    const std::u16string& units = text.Str();
    size_t i = 0;
    while (i < units.size() && (units[i] == u' ' || (units[i] >= u'\t' && units[i] <= u'\r'))) ++i;
    std::string prefix;
    // The test for ASCII has to come before the cast to char, which would cut U+0131 down to 0x31
    // and take it for the digit 1.
    for (; i < units.size() && units[i] < 0x80 && accept(prefix, char(units[i])); ++i)
        prefix += char(units[i]);
    return prefix;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

// Joins the leading text (3) and CDATA (4) children and stops at the first node of another type,
// so text behind a nested element or a comment is not part of the value. An element without
// children gives an empty text.
CString GetNodeText(const CXMLDOMNode& node) {
    CString text;
    for (CXMLDOMNode child = GetFirstChildNode(node); !child.IsNull(); child = GetNextSiblingNode(child)) {
        const int type = GetNodeType(child);
        if (type != 3 && type != 4) break;
        text += GetNodeValue(child);
    }
    return text;
}

// Reads as much of a number as the text starts with: "-12px" gives -12, and an empty text or one
// without leading digits gives 0. Numbers beyond the range of int end at its limits.
int GetNodeInt(const CXMLDOMNode& node) {
    const std::string prefix = NumberPrefix(GetNodeText(node), [](const std::string& p, char ch) {
        return IsDigit(ch) || (p.empty() && (ch == '+' || ch == '-'));
    });
    const bool negative = !prefix.empty() && prefix[0] == '-';
    long long value = 0;
    for (char ch : prefix) {
        // The cap after each digit keeps the next multiplication far inside long long however many
        // digits come. It lies above INT_MAX, so "99999999999" stops at 4294967296 and the clamp
        // below makes it 2147483647; with a minus sign it becomes INT_MIN.
        if (IsDigit(ch)) value = std::min<long long>(value * 10 + (ch - '0'), 1LL << 32);
    }
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The decimal sign is '.' in any locale: "1.50" gives 1.5, while "1,5" stops at the comma and
// gives 1.0. Text without a number, or a number out of range such as "1e999", gives 0.0.
double GetNodeDouble(const CXMLDOMNode& node) {
    // Sign, digits, one '.', digits, then an exponent; never "inf" or "nan".
    std::string prefix = NumberPrefix(GetNodeText(node), [](const std::string& p, char ch) {
        if (IsDigit(ch)) return true;
        // A sign may open the number or follow the exponent letter directly, so "1e-2" is taken
        // whole and "1-2" ends after the 1.
        if (ch == '+' || ch == '-') return p.empty() || p.back() == 'e' || p.back() == 'E';
        if (ch == '.') return p.find_first_of(".eE") == std::string::npos;
        // One exponent letter is taken, and only after a digit. If no digits follow it, as in
        // "1.5e", from_chars stops before the letter and still gives 1.5.
        return (ch == 'e' || ch == 'E') && p.find_first_of("eE") == std::string::npos &&
               p.find_first_of("0123456789") != std::string::npos;
    });
    const bool negative = !prefix.empty() && prefix[0] == '-';
    // from_chars refuses a leading '+', so the sign is cut off here and a minus is put back on the
    // result.
    if (!prefix.empty() && (prefix[0] == '-' || prefix[0] == '+')) prefix.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

COptionStore::COptionStore(CBookItemManager& library, CScreenSettings& screen, CReadingOption& reading)
    : m_library(library), m_screen(screen), m_reading(reading) {}

// Changes no member, so the text can be built before anything on disk is touched.
CString COptionStore::BuildOptionText(const CWindowState& window) const {
    CXmlTextBuilder xml;
    BuildXmlDeclaration(xml.m_strText, u"1.0", u"utf-8");
    xml.m_strText += kCrLf;
    AppendTag(xml, 0, true, u"Option");
    BuildScreen(xml, window);
    AppendValue(xml, 1, u"auth_key", m_screen.m_strAuthKey, u"\t");
    AppendValue(xml, 1, u"auth_id", m_screen.m_strAuthId, u"\t");
    BuildMyBooks(xml);
    AppendTag(xml, 0, false, u"Option");
    return xml.m_strText;
}

// The font, line height, theme and the two flags come from m_reading, not from m_screen. Without a
// window the element stays empty, and reading it back leaves all screen settings as they were.
void COptionStore::BuildScreen(CXmlTextBuilder& xml, const CWindowState& window) const {
    AppendTag(xml, 1, true, u"screen");
    if (window.m_bHasWindow) {
        // A window partly off the desktop is saved as the part that is on it.
        const CRect& w = window.m_rcWindow;
        // The desktop's top left corner is taken as 0,0. A window from -50 to 750 on a desktop
        // 1920 wide is saved with LastX 0 and width 750.
        const int left = std::max(w.left, 0), top = std::max(w.top, 0);
        const int right = std::min(w.right, window.m_rcDesktop.right);
        const int bottom = std::min(w.bottom, window.m_rcDesktop.bottom);
        AppendValue(xml, 2, u"LastX", NumberText(left));
        AppendValue(xml, 2, u"LastY", NumberText(top));
        AppendValue(xml, 2, u"width", NumberText(right - left));
        AppendValue(xml, 2, u"height", NumberText(bottom - top));
        AppendValue(xml, 2, u"FontFace", m_reading.m_strFontFace);
        AppendValue(xml, 2, u"FontSize", NumberText(m_reading.m_nFontSize));
        AppendValue(xml, 2, u"LineHeight", LineHeightText(m_reading.m_dLineHeight));
        AppendValue(xml, 2, u"Theme", NumberText(m_reading.m_nTheme));
        AppendValue(xml, 2, u"ViewType", NumberText(window.m_nViewType));
        AppendValue(xml, 2, u"ThumbX", NumberText(window.m_nThumbX));
        AppendValue(xml, 2, u"ReadBox", NumberText(m_reading.m_bReadBox));
        AppendValue(xml, 2, u"HelpDlgNeverClose", NumberText(m_reading.m_bHelpDlgNeverClose));
    }
    AppendTag(xml, 1, false, u"screen");
}

void COptionStore::BuildMyBooks(CXmlTextBuilder& xml) const {
    AppendTag(xml, 1, true, u"mybooks");
    AppendTag(xml, 2, true, u"folderitem");
    for (int i = 0; i < m_library.m_nFolderCount; ++i) {
        // Bookcases are written in the order of their indexes because reading numbers them by
        // their place in the file.
        const CBookItem* folder = m_library.FindFolderByIndex(i);
        if (!folder) continue;
        AppendTag(xml, 3, true, u"folder");
        AppendValue(xml, 4, u"folder_name", folder->m_strName);
        AppendValue(xml, 4, u"folder_index", NumberText(folder->m_nIndex));
        AppendTag(xml, 3, false, u"folder");
    }
    AppendTag(xml, 2, false, u"folderitem");
    AppendTag(xml, 2, true, u"bookitem");
    for (const auto& book : m_library.m_arrBooks) {
        AppendTag(xml, 3, true, u"book");
        for (const BookField& field : kBookFields) {
            // The current book is recognised by its address, so at most one book gets TRUE, and
            // none does when no book is current.
            const CString value = field.text ? (*book).*field.text
                                  : field.number
                                      ? NumberText((*book).*field.number)
                                      : CString(book.get() == m_library.m_pCurrentBook ? u"TRUE" : u"FALSE");
            AppendValue(xml, 4, field.name, value);
        }
        AppendTag(xml, 3, false, u"book");
    }
    AppendTag(xml, 2, false, u"bookitem");
    AppendTag(xml, 1, false, u"mybooks");
}

// Returns false after reporting the error, and the settings in memory stay as they are, so a later
// call can try again.
bool COptionStore::SaveOption(const CString& path, const CWindowState& window) {
    int error = 0;
    if (m_bSaveRefused) {
        // The file the load could not read is kept before anything replaces it.
        if (files::Exists(path) && !MoveAside(path)) {
            // The rename can fail without leaving an errno; EACCES then stands in, so that the
            // report has a reason to give.
            files::ReportError(path, errno ? errno : EACCES);
            return false;
        }
        // Reached only when the unreadable file has been renamed or is no longer there. Until then
        // each save tries the rename again and writes nothing.
        m_bSaveRefused = false;
    }
    if (files::ReplaceFile(path, BuildOptionText(window).ToUtf8(), BackupPath(path), &error)) return true;
    files::ReportError(path, error);
    return false;
}

// Keeps a file that cannot be read under a new name beside it, so that the next save cannot replace it.
bool COptionStore::MoveAside(const CString& path) {
    // The name carries the time in seconds, as in "Option.xml.damaged-1700000000". If that is
    // taken, "-1", "-2" and so on are tried; each is built from the stamp, so the suffixes do not
    // pile up.
    const CString stamp =
        path + CString().Format(".damaged-%lld", static_cast<long long>(std::time(nullptr)));
    CString aside = stamp;
    for (int n = 1; files::Exists(aside); ++n) aside = stamp + CString().Format("-%d", n);
    if (!files::Rename(path, aside)) return false;
    // Set only after the rename worked, so a path found here names a file that was really moved.
    m_strMovedAside = aside;
    return true;
}

// Call it once, on a library without books: reading adds entries and removes none, and the paths
// that write a new file read it back, which would double books already present.
OptionLoad COptionStore::LoadOption(const CString& path, const CWindowState& window) {
    m_strMovedAside.Empty();
    // Saves killed half-way leave their temporary files; nothing else removes them.
    files::RemoveReplaceLeftovers(path, BackupPath(path));
    // A folder of this name does not count as an options file and takes the path of a first start.
    if (files::Exists(path) && !files::IsFolder(path)) {
        if (ReadOptionFile(path)) return OptionLoad::kLoaded;
        if (!MoveAside(path)) {
            // The unreadable file is still in its place, so saving is held back until SaveOption
            // manages to move it.
            m_bSaveRefused = true;
            return OptionLoad::kUnreadable;
        }
        // The backup must be read before the save below, which passes the same backup path to the
        // file replacement.
        const bool restored = files::Exists(BackupPath(path)) && ReadOptionFile(BackupPath(path));
        SaveOption(path, window);
        if (restored) return OptionLoad::kRestoredFromBackup;
        // Reading back the file just written takes the new library through the same steps as any
        // load, including the one that gives it bookcase 0.
        ReadOptionFile(path);
        return OptionLoad::kMovedAside;
    }
    SaveOption(path, window);
    ReadOptionFile(path);
    return OptionLoad::kCreated;
}

// Each failure returns before the library or the settings are touched, so LoadOption can go on to
// read the backup into the same objects.
bool COptionStore::ReadOptionFile(const CString& path) {
    CString text;
    if (path.IsEmpty() || !ReadTextFile(path, text)) return false;
    CXMLDOMDocument2 document = CreateXmlDocument();
    if (!LoadXmlText(document, text.GetString())) return false;
    CXMLDOMNode node = GetRootNode(document);
    while (!node.IsNull() && !IsNamed(node, u"Option")) node = GetNextNode(node);
    // Well-formed XML without an Option element counts as unreadable, just like a broken file.
    if (node.IsNull()) return false;
    ReadOptionChildren(node);
    // Every library has bookcase 0, where new books go.
    if (m_library.m_nFolderCount == 0) m_library.AddFolder(kDefaultBookcaseName);
    return true;
}

// Elements are found by name and unknown ones are passed over, so their order is free.
void COptionStore::ReadOptionChildren(const CXMLDOMNode& node) {
    ForEachChild(node, [this](const CXMLDOMNode& child) {
        if (IsNamed(child, u"mybooks"))
            ReadMyBooks(child);
        else if (IsNamed(child, u"screen"))
            ReadScreenOptions(child);
    });
}

// Stores the numbers as they stand, in range or not; ValidateOptions checks them later. An element
// that is absent leaves its setting unchanged, and of a repeated one the last counts.
void COptionStore::ReadScreenOptions(const CXMLDOMNode& node) {
    ForEachChild(node, [this](const CXMLDOMNode& child) {
        for (size_t i = 0; i < std::size(kScreenNumbers); ++i) {
            if (!IsNamed(child, kScreenNumbers[i].name)) continue;
            m_screen.*kScreenNumbers[i].number = GetNodeInt(child);
            // One geometry element is enough to raise the flag; the other three then keep the
            // values they had.
            if (i < kGeometryFields) m_requests.m_bGeometry = true;
        }
        if (IsNamed(child, u"FontFace")) m_screen.m_strFontFace = GetNodeText(child);
        if (IsNamed(child, u"LineHeight")) m_screen.m_dLineHeight = GetNodeDouble(child);
        // View type and thumb position are only noted with a flag each, so that
        // GetWindowStateAsRead can tell a value that was read from one that was absent.
        if (IsNamed(child, u"ViewType"))
            m_requests.m_bViewType = true, m_requests.m_nViewType = GetNodeInt(child);
        if (IsNamed(child, u"ThumbX")) m_requests.m_bThumbX = true, m_requests.m_nThumbX = GetNodeInt(child);
    });
}

void COptionStore::ReadMyBooks(const CXMLDOMNode& node) {
    ForEachChild(node, [this](const CXMLDOMNode& child) {
        if (IsNamed(child, u"folderitem"))
            ReadFolderList(child);
        else if (IsNamed(child, u"bookitem"))
            ReadBookList(child);
    });
}

void COptionStore::ReadFolderList(const CXMLDOMNode& node) {
    // Covers an empty list; a file with no folderitem at all is caught by the count in
    // ReadOptionFile.
    if (!NodeHasChildren(node)) {
        m_library.AddFolder(kDefaultBookcaseName);
        return;
    }
    ForEachChild(node, [this](const CXMLDOMNode& child) {
        if (IsNamed(child, u"folder")) ReadFolderItem(child);
    });
}

// Bookcases are numbered by their place in the file; folder_index is not read.
void COptionStore::ReadFolderItem(const CXMLDOMNode& node) {
    CString name;
    ForEachChild(node, [&name](const CXMLDOMNode& child) {
        if (IsNamed(child, u"folder_name")) name = GetNodeText(child);
    });
    // A folder without a name is added too, with an empty one, so that those after it keep their
    // numbers.
    m_library.AddFolder(name);
}

void COptionStore::ReadBookList(const CXMLDOMNode& node) {
    ForEachChild(node, [this](const CXMLDOMNode& child) {
        if (IsNamed(child, u"book")) ReadBookItem(child);
    });
}

void COptionStore::ReadBookItem(const CXMLDOMNode& node) {
    // The book joins the library before its elements are read, so one that lacks some elements
    // keeps what AddBook gave it for them.
    CBookItem* book = m_library.AddBook(CString(), -1, -1);
    ForEachChild(node, [this, book](const CXMLDOMNode& child) {
        for (const BookField& field : kBookFields) {
            if (!IsNamed(child, field.name)) continue;
            // For IsRecentBook only the exact text "TRUE" acts: it makes this book the current
            // one, and any other text leaves the choice alone. If several books say TRUE, the last
            // in the file wins.
            if (field.text)
                (*book).*field.text = GetNodeText(child);
            else if (field.number)
                (*book).*field.number = GetNodeInt(child);
            else if (GetNodeText(child) == u"TRUE")
                m_library.m_pCurrentBook = book;
        }
    });
}

// Gives BuildScreen a window made from the file's values, for a save without a real one. The
// desktop reaches to INT_MAX, so its right and bottom edges cut nothing off: LastX 100 and width
// 800 give a right edge of 900, and 800 is saved again.
CWindowState COptionStore::GetWindowStateAsRead() const {
    CWindowState window;
    window.m_bHasWindow = m_requests.m_bGeometry;
    const auto edge = [](int start, int extent) {
        // Starting from 0LL makes the sum a long long, so a LastX near INT_MAX plus a width ends
        // at INT_MAX instead of overflowing.
        return int(std::clamp<long long>(0LL + start + extent, INT_MIN, INT_MAX));
    };
    window.m_rcWindow = {m_screen.m_nLastX, m_screen.m_nLastY,
                         edge(m_screen.m_nLastX, m_screen.m_nScreenWidth),
                         edge(m_screen.m_nLastY, m_screen.m_nScreenHeight)};
    window.m_rcDesktop = {0, 0, INT_MAX, INT_MAX};
    if (m_requests.m_bViewType) window.m_nViewType = m_requests.m_nViewType;
    if (m_requests.m_bThumbX) window.m_nThumbX = m_requests.m_nThumbX;
    return window;
}

// Run it after LoadOption: until then the reading options hold nothing of the file. A value out of
// range is replaced by its default, not moved to the nearest limit, so font size 40 becomes 14 and
// not 26.
void COptionStore::ValidateOptions() {
    CScreenSettings& s = m_screen;
    if (s.m_nFontSize < 10 || s.m_nFontSize > 26) s.m_nFontSize = 14;
    // Written as a negated range test so that a NaN, which fails every comparison, also becomes
    // 1.0.
    if (!(s.m_dLineHeight >= 1.0 && s.m_dLineHeight <= 5.0)) s.m_dLineHeight = 1.0;
    if (s.m_nTheme < 0 || s.m_nTheme > 1) s.m_nTheme = 0;
    if (s.m_nReadBox < 0 || s.m_nReadBox > 1) s.m_nReadBox = 0;
    if (s.m_nHelpDlgNeverClose != 1) s.m_nHelpDlgNeverClose = 0;
    // The copy comes after the checks, so the reading options receive only numbers in range. The
    // font face is passed on as read.
    m_reading.m_strFontFace = s.m_strFontFace;
    m_reading.m_nFontSize = s.m_nFontSize;
    m_reading.m_dLineHeight = s.m_dLineHeight;
    m_reading.m_nTheme = s.m_nTheme;
    m_reading.m_bReadBox = s.m_nReadBox;
    m_reading.m_bHelpDlgNeverClose = s.m_nHelpDlgNeverClose;
}
