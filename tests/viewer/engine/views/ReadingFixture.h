// Books opened for real in the engine's hidden web views (under Xvfb): a private product folder, fixture
// books built by the tests, and the book view of the page-layout host.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EpubFixture.h"
#include "EpubViewerController.h"
#include "PageLayoutHost.h"

// A chapter of solid blocks, each exactly one column high in a 1000 by 700 book view.
std::string BlockChapter(const std::vector<std::string>& colors, const std::string& head = "");
// A package of the given chapters (idrefs c0, c1, ...); properties go into the package element's
// metadata (rendition values) and the spine (page progression) as written.
std::string Package(const std::vector<std::string>& manifest, const std::vector<std::string>& spine,
                    const std::string& metadata = "", const std::string& spineAttributes = "");
// A PNG file of one colour.
std::string SolidPng(int width, int height, unsigned char red, unsigned char green, unsigned char blue);

// Records what the engine reports.
class CountListener : public CEpubViewerControllerEvent {
public:
    void OnPagesCalculated(int count) override { m_pages.push_back(count); }
    void OnSpineItemChanged(BOOL reflowable) override { ++m_spineChanges; }
    std::vector<int> m_pages;
    int m_spineChanges = 0;
};

class ReadingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Imports the book made of these members; its id.
    CString Import(const EpubMembers& members);
    // Opens the book in a new book view and waits until it is laid out.
    bool Open(const CString& bookId);
    bool WaitUntilLaidOut();
    // The colour at a point of the book view's picture.
    COLORREF ColorAt(int x, int y);
    // The colours at the middle of the left and the right page.
    std::pair<COLORREF, COLORREF> SpreadColors();
    CWebViewWnd* ViewOf(int item) const { return m_engine->GetShownItem(item)->m_pView.get(); }

    std::string m_folder;
    std::unique_ptr<CEpubViewerController> m_engine;
    std::unique_ptr<CPageLayoutHost> m_host;
    int m_nBooks = 0;
};

// "#rrggbb" as a COLORREF.
COLORREF Color(const std::string& hex);
