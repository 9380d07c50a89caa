#include "ReadingFixture.h"

#include <Poco/File.h>
#include <Poco/TemporaryFile.h>
#include <cairo.h>

#include <cstdlib>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "Loomwork.h"
#include "MessageLoop.h"

namespace {

bool g_display = false;
const unsigned kLayoutTimeout = 60 * 1000;

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string BlockChapter(const std::vector<std::string>& colors, const std::string& head) {
    std::string blocks;
    for (const std::string& color : colors)
        blocks += "<div style=\"height:700px;margin:0;padding:0;background:" + color + "\"></div>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>t</title>" +
           head + "</head><body>" + blocks + "</body></html>";
}

std::string Package(const std::vector<std::string>& manifest, const std::vector<std::string>& spine,
                    const std::string& metadata, const std::string& spineAttributes) {
    std::string items, refs;
    for (const std::string& item : manifest) items += item;
    for (const std::string& ref : spine) refs += ref;
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
           "unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
           "<dc:identifier id=\"id\">fixture</dc:identifier><dc:title>Fixture</dc:title>" +
           metadata + "</metadata><manifest>" + items + "</manifest><spine" + spineAttributes + ">" + refs +
           "</spine></package>";
}

std::string SolidPng(int width, int height, unsigned char red, unsigned char green, unsigned char blue) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, red / 255.0, green / 255.0, blue / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, AppendPng, &png);
    cairo_surface_destroy(surface);
    return png;
}

COLORREF Color(const std::string& hex) {
    const unsigned long value = std::strtoul(hex.c_str() + 1, nullptr, 16);
    return RGB(BYTE(value >> 16), BYTE(value >> 8), BYTE(value));
}

void ReadingTest::SetUpTestSuite() {
    static const bool ready = [] {
        if (!InitDisplay()) return false;
        lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
        return true;
    }();
    g_display = ready;
}

void ReadingTest::SetUp() {
    if (!g_display) GTEST_SKIP() << "no display";
    m_folder = Poco::TemporaryFile::tempName();
    Poco::File(m_folder).createDirectories();
    m_engine = std::make_unique<CEpubViewerController>(CString::FromUtf8(m_folder + "/product"));
}

void ReadingTest::TearDown() {
    m_host.reset();
    m_engine.reset();
    if (!m_folder.empty()) Poco::File(m_folder).remove(true);
}

CString ReadingTest::Import(const EpubMembers& members) {
    const CString id = CString::FromUtf8("book-" + std::to_string(++m_nBooks));
    CString reason;
    EXPECT_TRUE(m_engine->ImportBook(CString::FromUtf8(WriteZipFixture(members)), id, &reason))
        << reason.ToUtf8();
    return id;
}

bool ReadingTest::Open(const CString& bookId) {
    m_host.reset();
    m_host = std::make_unique<CPageLayoutHost>(*m_engine, 1000, 700);
    return m_host->Open(bookId) && WaitUntilLaidOut();
}

bool ReadingTest::WaitUntilLaidOut() {
    return RunMessageLoopUntil([this] { return m_host->IsLaidOut(); }, kLayoutTimeout);
}

COLORREF ReadingTest::ColorAt(int x, int y) {
    HBITMAP picture = m_host->TakeScreenshot();
    const COLORREF color = GetBitmapPixel(picture, x, y);
    DeleteObject(picture);
    return color;
}

std::pair<COLORREF, COLORREF> ReadingTest::SpreadColors() {
    HBITMAP picture = m_host->TakeScreenshot();
    const auto colors = std::make_pair(GetBitmapPixel(picture, 225, 350), GetBitmapPixel(picture, 775, 350));
    DeleteObject(picture);
    return colors;
}
