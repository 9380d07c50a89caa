// CQuorToolBarPage: the main toolbar across the top of every screen: the screen buttons, the book view
// buttons, information, help and settings, and the search edit.
#pragma once

#include "LineEdit.h"
#include "QuorBasePage.h"
#include "ToolbarLayout.h"

class CQuorToolBarPage : public CQuorBasePage {
public:
    CQuorToolBarPage();
    ~CQuorToolBarPage() override;

    BOOL CreatePage(CWnd* parent, const RECT& rect);
    // Places the toolbar's contents for its client size.
    void RecalcLayout();
    void OnImport();
    void OnMyLibrary();
    void OnReadBook();
    void OnAbout();
    void OnHelp();
    void OnSetting();
    void OnViewThumbnail();
    void OnViewList();
    // The library screen filters the shelf by title; a reading screen searches the open book.
    void OnSearch();
    // An edit emptied with Backspace or Delete shows the shelf unfiltered again.
    void OnSearchTextCleared();
    // Each screen keeps its own search text.
    void SwitchSearchToReading();
    void SwitchSearchToLibrary();

    void DrawContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) override;
    void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) override;

    int m_nViewType = 2;        // 1 the detail list, 2 the cover grid
    int m_nPressedButton = -1;  // the button drawn with the hover frame; -1 none
    int m_nScreenButton = 2;    // the button of the screen on show: 2 the library, 3 reading
    CLineEdit m_edtSearch;
    CString m_strLibrarySearch;
    CString m_strReadingSearch;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;

private:
    bool OnReadingScreen() const;
    void DrawButton(HDC dc, int button, const char* image, bool enabled);
    void ShowSearchHint();

    int m_nHitButton = toolbar::kNone;
    unsigned m_nHint = 0;  // the string id of the edit's hint
};
