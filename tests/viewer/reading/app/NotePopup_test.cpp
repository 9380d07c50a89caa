// Notes and the book's other pages open in the popup browser: a note reference shows the note, a link to a
// page outside the reading order shows that page scrolled to its target; Escape and the window's close
// button end the popup, and the book's page is as it was. Where book pages cannot be kept off the network, no
// book opens.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "Bitmap.h"
#include "BitmapFile.h"
#include "EpubFixture.h"
#include "ProgramFixture.h"

namespace {

constexpr unsigned kTimeout = 30000;

const char kOpf[] =
    "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
    "unique-identifier=\"id\"><metadata "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Notes</dc:title>"
    "<dc:identifier id=\"id\">notes-test</dc:identifier><dc:language>en</dc:language></metadata><manifest>"
    "<item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"notes\" href=\"notes.xhtml\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"extra\" href=\"extra.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
    "<spine><itemref idref=\"c1\"/></spine></package>";

std::string Page(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>t</title></head><body>" +
           body + "</body></html>";
}

// A loopback port that takes connections without answering; Connections() counts those made so far.
class Listener {
public:
    Listener() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            listen(m_socket, 16) == 0 &&
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~Listener() {
        if (m_socket >= 0) close(m_socket);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int Connections() {
        for (int connection; (connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            close(connection);
            ++m_connections;
        }
        return m_connections;
    }

private:
    int m_socket = -1;
    int m_port = 0;
    int m_connections = 0;
};

// Links drawn as solid boxes: a red note reference, a blue link to a page outside the spine and a yellow
// note reference on the network. What they open is green; the note's own script and picture would change
// that or reach the network.
EpubMembers NotesBook(const std::string& net) {
    const std::string box = "<span style=\"display:inline-block;width:160px;height:80px;background:";
    return EpubWithPackage(
        "OEBPS/content.opf", kOpf,
        {{"OEBPS/c1.xhtml", Page("<p><a epub:type=\"noteref\" href=\"notes.xhtml#n1\">" + box +
                                 "#ff0000\"></span></a></p>"
                                 "<p><a href=\"extra.xhtml#far\">" +
                                 box +
                                 "#0000ff\"></span></a></p>"
                                 "<p><a epub:type=\"noteref\" href=\"" +
                                 net + "n\">" + box +
                                 "#ffff00\"></span></a></p>"
                                 "<p>Some text.</p>")},
         {"OEBPS/notes.xhtml",
          Page("<aside id=\"n1\" epub:type=\"footnote\"><p style=\"height:120px;background:#00c000\">The "
               "note.</p><img src=\"" +
               net +
               "picture.png\"/><script>document.querySelector('p')"
               ".style.background = '#ff00ff'</script></aside>")},
         {"OEBPS/extra.xhtml",
          Page(
              "<div style=\"height:3000px\">Top</div><p id=\"far\" style=\"height:120px;background:#00c000\">"
              "Far down.</p><div style=\"height:3000px\"></div>")}});
}

bool IsColour(COLORREF c, int r, int g, int b) {
    return std::abs(GetRValue(c) - r) < 40 && std::abs(GetGValue(c) - g) < 40 &&
           std::abs(GetBValue(c) - b) < 40;
}

class NotePopupTest : public ProgramFixture {
protected:
    // The middle of the first run of pixels of that colour inside the rectangle, scanned by rows.
    POINT Find(const RECT& r, int red, int green, int blue) {
        HBITMAP screen = Capture();
        POINT found{-1, -1};
        for (int y = r.top; screen && y < r.bottom && found.x < 0; y += 4)
            for (int x = r.left; x < r.right && found.x < 0; x += 4)
                if (IsColour(GetBitmapPixel(screen, x, y), red, green, blue)) found = POINT{x + 20, y + 20};
        if (screen) DeleteObject(screen);
        return found;
    }
    int Count(const RECT& r, int red, int green, int blue) {
        HBITMAP screen = Capture();
        int count = 0;
        for (int y = r.top; screen && y < r.bottom; y += 2)
            for (int x = r.left; x < r.right; x += 2)
                count += IsColour(GetBitmapPixel(screen, x, y), red, green, blue);
        if (screen) DeleteObject(screen);
        return count;
    }
    // Every visible window of the program but its main window.
    std::vector<unsigned long> Others(CProgramRun& program, unsigned long main) {
        std::istringstream lines(Xdotool(
            Display(), {"search", "--onlyvisible", "--pid", std::to_string(program.Pid()), "--name", "."}));
        std::vector<unsigned long> others;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && std::stoul(line) != main) others.push_back(std::stoul(line));
        return others;
    }
    std::vector<COLORREF> Grab(const RECT& r) {
        std::vector<COLORREF> pixels;
        HBITMAP screen = Capture();
        for (int y = r.top; screen && y < r.bottom; y += 3)
            for (int x = r.left; x < r.right; x += 3) pixels.push_back(GetBitmapPixel(screen, x, y));
        if (screen) DeleteObject(screen);
        return pixels;
    }
    void Click(POINT p) {
        Xdotool(Display(), {"mousemove", std::to_string(p.x - 3), std::to_string(p.y - 3)});
        Xdotool(Display(), {"mousemove", std::to_string(p.x), std::to_string(p.y)});
        Xdotool(Display(), {"click", "1"});
    }
    // Opens the popup by a click on the box of that colour; the popup's window, 0 when none comes.
    unsigned long OpenPopup(CProgramRun& program, unsigned long main, const RECT& frame, int r, int g,
                            int b) {
        const POINT link = Find(frame, r, g, b);
        EXPECT_GE(link.x, 0) << "the link is on the page";
        if (link.x < 0) return 0;
        Click(link);
        std::vector<unsigned long> popups;
        WaitFor([&] { return !(popups = Others(program, main)).empty(); }, kTimeout);
        return popups.empty() ? 0 : popups.front();
    }
};

TEST_F(NotePopupTest, NotesAndTheBooksOwnPagesOpenInThePopupAndLeaveThePageAsItWas) {
    Listener network;
    const std::string book = WriteZipFixture(NotesBook(network.Url()));
    Import({book});
    const auto program = Start({book});
    const unsigned long main = WaitForMainWindow(*program);
    ASSERT_NE(main, 0u);
    const RECT frame = WindowRect(Display(), main);
    ASSERT_TRUE(WaitFor([&] { return Find(frame, 255, 0, 0).x >= 0 && Find(frame, 0, 0, 255).x >= 0; },
                        kStartTimeout))
        << "the page shows its links";
    const RECT page{frame.left, frame.top + 100, frame.right, frame.bottom - 60};
    const std::vector<COLORREF> before = Grab(page);
    // A note on the network opens nothing, and connects nowhere while the rest of the test runs.
    const POINT remote = Find(frame, 255, 255, 0);
    ASSERT_GE(remote.x, 0);
    Click(remote);

    const unsigned long note = OpenPopup(*program, main, frame, 255, 0, 0);
    ASSERT_NE(note, 0u) << "the note reference opens the popup";
    const RECT noteRect = WindowRect(Display(), note);
    EXPECT_TRUE(WaitFor([&] { return Count(noteRect, 0, 192, 0) > 500; }, kTimeout)) << "with the note";
    Save("note-popup.png");
    // Keys go to the window under the pointer.
    Xdotool(Display(), {"mousemove", std::to_string((noteRect.left + noteRect.right) / 2),
                        std::to_string((noteRect.top + noteRect.bottom) / 2)});
    Xdotool(Display(), {"key", "Escape"});
    ASSERT_TRUE(WaitFor([&] { return Others(*program, main).empty(); }, kTimeout)) << "Escape closes it";
    EXPECT_TRUE(WaitFor([&] { return Grab(page) == before; }, kTimeout)) << "the page is as it was";

    const unsigned long extra = OpenPopup(*program, main, frame, 0, 0, 255);
    ASSERT_NE(extra, 0u) << "a page outside the reading order opens in the popup";
    const RECT extraRect = WindowRect(Display(), extra);
    EXPECT_TRUE(WaitFor([&] { return Count(extraRect, 0, 192, 0) > 500; }, kTimeout))
        << "scrolled to the link's target";
    Save("page-popup.png");
    EXPECT_TRUE(WaitFor([&] { return RequestClose(Display(), extra); }, kTimeout));
    ASSERT_TRUE(WaitFor([&] { return Others(*program, main).empty(); }, kTimeout))
        << "its close button ends it";
    EXPECT_TRUE(WaitFor([&] { return Grab(page) == before; }, kTimeout)) << "the page is as it was";
    Close(*program, main);
    EXPECT_EQ(network.Connections(), 0);
}

// With no folder of the user's where the content filter can be built, the book stays closed and the user
// is told why.
TEST_F(NotePopupTest, WithoutItsContentFilterNoBookOpensAndTheUserIsTold) {
    const std::string book = WriteZipFixture(NotesBook("http://127.0.0.1:9/"));
    Import({book});
    for (const char* folder : {"TMPDIR", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "HOME"})
        m_environment[folder] = "/proc/velmark-unwritable";
    const auto program = Start({book});
    const unsigned long main = WaitForMainWindow(*program);
    ASSERT_NE(main, 0u);
    std::vector<unsigned long> boxes;
    ASSERT_TRUE(WaitFor([&] { return !(boxes = Others(*program, main)).empty(); }, kStartTimeout))
        << "the user is told";
    Save("no-content-filter.png");
    const RECT box = WindowRect(Display(), boxes.front());
    Xdotool(Display(), {"mousemove", std::to_string((box.left + box.right) / 2),
                        std::to_string((box.top + box.bottom) / 2)});
    Xdotool(Display(), {"key", "Return"});
    ASSERT_TRUE(WaitFor([&] { return Others(*program, main).empty(); }, kTimeout));
    const RECT frame = WindowRect(Display(), main);
    EXPECT_LT(Find(frame, 255, 0, 0).x, 0) << "no page of the book shows";
    Close(*program, main);
}

}  // namespace
