// CDlgDownload: the modal dialog that fetches the offered installer with a progress bar and a Cancel
// button (template 272). The transfer runs on its own worker (CInstallerDownload); a timer of the dialog
// follows it. It ends with OK when the whole file has arrived and its SHA-256 is the listed one; with
// Cancel after a failure ("Download failed."), a cancel or a closed window, the partial file removed.
#pragma once

#include <string>

#include "CDialog.h"
#include "CString.h"
#include "InstallerDownload.h"

class CDlgDownload : public CDialog {
public:
    static constexpr unsigned kTemplateId = 272;
    static constexpr int kProgressId = 1044;

    CDlgDownload(const CString& url, const std::string& sha256);
    ~CDlgDownload() override;

    // The saved file's path; empty unless the download is complete and verified.
    CString GetFilePath() const;
    const CInstallerDownload& GetDownload() const { return m_download; }

    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnTimer(unsigned id);
    void Finish(int result);

    CString m_strUrl;
    std::string m_sha256;
    CInstallerDownload m_download;
    int m_nPosition = -1;
};
