// CBookItem: one library entry, a book or a bookcase. Every field is public; the library pages, the import
// and the Option.xml store set them directly. Owned by CBookItemManager.
#pragma once

#include <memory>
#include <utility>

#include "CString.h"
#include "Rect.h"

// An optional attachment the library pages hang on an entry.
class CBookItemData {
public:
    // Virtual because CBookItem destroys the attachment through a pointer to this base.
    virtual ~CBookItemData() = default;
};

// One type serves both kinds of entry, told apart by m_bIsFolder. The getters hand out copies and
// the setters store the text without checking it or updating related fields, so whoever sets a
// field directly must keep the linked ones in agreement.
class CBookItem {
public:
    CBookItem() = default;
    virtual ~CBookItem() = default;
    // Other objects refer to an entry by its address, and m_pData has a single owner, so an entry
    // is never duplicated.
    CBookItem(const CBookItem&) = delete;
    CBookItem& operator=(const CBookItem&) = delete;

    CString GetTitle() const { return m_strTitle; }
    CString GetCreator() const { return m_strCreator; }
    CString GetSubject() const { return m_strSubject; }
    CString GetDescription() const { return m_strDescription; }
    CString GetPublisher() const { return m_strPublisher; }
    CString GetContributor() const { return m_strContributor; }
    CString GetDate() const { return m_strDate; }
    CString GetType() const { return m_strType; }
    CString GetFormat() const { return m_strFormat; }
    CString GetIdentifier() const { return m_strIdentifier; }
    CString GetSource() const { return m_strSource; }
    CString GetLanguage() const { return m_strLanguage; }
    CString GetRelation() const { return m_strRelation; }
    CString GetCoverage() const { return m_strCoverage; }
    CString GetCoverPage() const { return m_strCoverPage; }
    CString GetRights() const { return m_strRights; }
    CString GetMetaName() const { return m_strMetaName; }
    CString GetMetaContent() const { return m_strMetaContent; }
    CString GetName() const { return m_strName; }
    CString GetBookPath() const { return m_strBookPath; }
    CString GetDecompressPath() const { return m_strDecompressPath; }
    CString GetCoverPath() const { return m_strCoverPath; }
    CString GetVolume() const { return m_strVolume; }
    CString GetUploader() const { return m_strUploader; }
    CString GetRegistDay() const { return m_strRegistDay; }
    CString GetRecentReadTime() const { return m_strRecentReadTime; }
    CString GetHostName() const { return m_strHostName; }
    CString GetAddDay() const { return m_strAddDay; }
    CString GetExtraText() const { return m_strExtraText; }
    CString GetBaseUrl() const { return m_strBaseUrl; }
    CString GetRecentBookPage() const { return m_strRecentBookPage; }
    CString GetTotalPage() const { return m_strTotalPage; }
    CString GetBookUUID() const { return m_strBookUUID; }
    CString GetParentName() const { return m_strParentName; }

    void SetBookPath(CString text) { m_strBookPath = std::move(text); }
    void SetDate(CString text) { m_strDate = std::move(text); }
    void SetCoverPath(CString text) { m_strCoverPath = std::move(text); }
    void SetVolume(CString text) { m_strVolume = std::move(text); }
    void SetUploader(CString text) { m_strUploader = std::move(text); }
    void SetRegistDay(CString text) { m_strRegistDay = std::move(text); }
    void SetRecentReadTime(CString text) { m_strRecentReadTime = std::move(text); }
    void SetHostName(CString text) { m_strHostName = std::move(text); }
    void SetAddDay(CString text) { m_strAddDay = std::move(text); }
    void SetBaseUrl(CString text) { m_strBaseUrl = std::move(text); }
    void SetRecentBookPage(CString text) { m_strRecentBookPage = std::move(text); }
    void SetTotalPage(CString text) { m_strTotalPage = std::move(text); }
    void SetBookUUID(CString text) { m_strBookUUID = std::move(text); }
    // Changes the name alone; CBookItemManager::MoveBookToFolder sets it together with
    // m_nParentIndex.
    void SetParentName(CString text) { m_strParentName = std::move(text); }

    // Owned by the entry and destroyed with it at the latest.
    std::unique_ptr<CBookItemData> m_pData;
    CString m_strTitle;
    CString m_strCreator;
    CString m_strSubject;
    CString m_strDescription;
    CString m_strPublisher;
    CString m_strContributor;
    CString m_strDate;
    CString m_strType;
    CString m_strFormat;
    CString m_strIdentifier;
    CString m_strSource;
    CString m_strLanguage;
    CString m_strRelation;
    CString m_strCoverage;
    CString m_strCoverPage;
    CString m_strRights;
    CString m_strMetaName;
    CString m_strMetaContent;
    // The name of a bookcase, set by AddFolder and RenameFolder; an imported book has its title in
    // m_strTitle.
    CString m_strName;
    // Stored as given; FindBookByPath normalises it before comparing, so two spellings of one path
    // still match.
    CString m_strBookPath;
    CString m_strDecompressPath;
    CString m_strCoverPath;
    // For an imported book, the file size already formatted as text.
    CString m_strVolume;
    CString m_strUploader;
    CString m_strRegistDay;
    CString m_strRecentReadTime;
    CString m_strHostName;
    // For an imported book, text laid out by FormatAddDay. The hour may have one digit, so sorting
    // these as plain text would put hour 10 before hour 9.
    CString m_strAddDay;
    CString m_strExtraText;  // shown by the book information dialog; not stored
    // 0 for an entry made by AddBook, 1 for one made by AddFolder.
    int m_bIsFolder = 0;
    int m_bDefaultCover = 0;  // the thumbnail was made from the skin's default cover; not stored
    CRect m_rcLayout[5];      // painting and hit-testing of the library pages; not stored
    int m_nPagePercent = 0;
    // The position in the manager's array of books or of bookcases. It changes when an earlier
    // entry is removed, so it is no lasting identity; for a book that is m_strBookUUID.
    int m_nIndex = 0;
    // The m_nIndex of the bookcase holding this book, or -1 for none. Deleting a bookcase shifts
    // the higher values down by one.
    int m_nParentIndex = -1;
    int m_nHubValue = 0;
    int m_nStarCount = 0;  // from the e-book hub, for the detail list; not stored
    int m_nContentsSeq = -1;
    CString m_strBaseUrl;
    // Kept as text and starting at "0" rather than empty, as is the total below.
    CString m_strRecentBookPage = u"0";
    CString m_strTotalPage = u"0";
    // The id under which the engine holds the book. DeleteLibraryBook compares it without regard
    // to case but passes this stored spelling to the engine.
    CString m_strBookUUID;
    // Set to 1 by AddImportedBook; entries made in another way start at 0.
    int m_bIsNewBook = 0;
    // A copy of the bookcase's m_strName, empty when the book is in none. Names may repeat, so
    // membership is decided by m_nParentIndex.
    CString m_strParentName;
};
