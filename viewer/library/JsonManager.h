// CJsonManager: the hub client. The program builds it at start-up and deletes it at exit.
#pragma once

#include <functional>
#include <memory>

#include "CString.h"

// One content record of the hub, filled by position from the n-th value of the answer's object.
struct structHubContent {
    int nValue01 = 0, nValue02 = 0;
    CString strValue03, strValue04, strValue05, strValue06, strValue07, strValue08, strValue09, strValue10,
        strValue11, strValue12;
    int nValue13 = 0;
    CString strValue14, strValue15, strValue16, strValue17, strValue18;
    int nValue19 = 0;
    CString strValue20, strValue21, strValue22;
    int nValue23 = 0, nValue24 = 0, nValue25 = 0, nValue26 = 0, nValue27 = 0, nValue28 = 0;
    CString strValue29, strValue30;
    int nValue31 = 0;
    CString strValue32;
};

class CJsonManager {
public:
    CJsonManager() = default;
    virtual ~CJsonManager() = default;

    // The answer text of one hub request, empty on any failure. Blocks its caller: never on the UI thread.
    static CString RequestText(const CString& base, const CString& path);
    static std::unique_ptr<structHubContent> FetchRecord(const CString& text);
    static void ParseJsonObject(structHubContent& record, const CString& text);

    // Asks the hub for one book's record off the UI thread. `done` runs on the UI thread with the record
    // (every field empty on failure), unless the returned handle was released first.
    using HubRequest = std::shared_ptr<void>;
    static HubRequest RequestContent(const CString& base, int contentSeq,
                                     std::function<void(const structHubContent&)> done);
};
