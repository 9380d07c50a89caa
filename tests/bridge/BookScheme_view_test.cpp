// Book pages opened on a book address see their own book only: every road a page has to a file outside the
// book folder or to the network is tried, against a file of the test's own and a loopback listener.
#include <arpa/inet.h>
#include <cairo.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Bitmap.h"
#include "Folders.h"
#include "Pixels.h"
#include "TempFolder.h"
#include "ViewFixture.h"

namespace {

// Counts the connections made to it on 127.0.0.1; each gets a redirect to the test's secret file.
class LoopbackListener {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. If a
    // step fails, the constructor returns with Port() still 0 and no thread running; the tests
    // check the port first, since a listener that is not there would also count no requests.
    explicit LoopbackListener(std::string redirect) : m_redirect(std::move(redirect)) {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_socket, 16) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length))
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed, because Serve still polls the descriptor
    // until it sees m_stop.
    ~LoopbackListener() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_socket >= 0) close(m_socket);
    }
    int Port() const { return m_port; }
    int Requests() const { return m_requests; }

private:
    void Serve() {
        while (!m_stop) {
            pollfd ready{m_socket, POLLIN, 0};
            // The 50 ms limit is what lets the loop look at m_stop again when nobody connects.
            if (poll(&ready, 1, 50) <= 0) continue;
            const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            // Counted before anything is read, so a connection that sends nothing still counts.
            // The https addresses of the test page rely on this: no TLS is spoken here, but the
            // attempt to connect shows.
            ++m_requests;
            pollfd request{connection, POLLIN, 0};
            char buffer[4096];
            // The request is not examined, so one read is enough; a silent client holds up the
            // loop for a second at most.
            if (poll(&request, 1, 1000) > 0 && read(connection, buffer, sizeof buffer) > 0) {
                const std::string reply = "HTTP/1.1 302 Found\r\nLocation: " + m_redirect +
                                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                (void)!write(connection, reply.data(), reply.size());
            }
            close(connection);
        }
    }

    std::string m_redirect;
    int m_socket = -1;
    int m_port = 0;
    // Written by the listener's thread while the test reads it in its waiting loops, hence atomic.
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The reverse of FolderOfHost. The bytes are taken as unsigned because a negative char, such as
// 0xE6 where char is signed, would give a negative index into the digits.
std::string Hex(const std::string& text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char ch : text) {
        hex += kDigits[ch >> 4];
        hex += kDigits[ch & 15];
    }
    return hex;
}

std::string BookUrl(const std::string& folder, const std::string& relative) {
    return "lwbook://" + Hex(folder) + "/" + relative;
}

// A file stream does not make folders, so the parents come first. The path must contain a slash:
// without one, substr would return all of it and a folder would take the file's name. The stream
// is a temporary, so the file is closed when the statement ends.
void WriteFile(const std::string& path, const std::string& bytes) {
    files::CreateFolderPath(CString::FromUtf8(path.substr(0, path.rfind('/'))));
    std::ofstream(path, std::ios::binary) << bytes;
}

// The components run from 0 to 1, so 1, 0, 0 gives pixels of 0xFF0000, the colour of kSecretRed.
void WritePng(const std::string& path, double red, double green, double blue) {
    files::CreateFolderPath(CString::FromUtf8(path.substr(0, path.rfind('/'))));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// If the source cannot be opened, the copy is left empty and no error is reported here. For the
// book's font this shows later, when FontsSettled does not come true.
void CopyFile(const std::string& from, const std::string& to) {
    files::CreateFolderPath(CString::FromUtf8(to.substr(0, to.rfind('/'))));
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
}

// Only exact matches count, so the blended edges of text or scaled images do not. The flush
// finishes pending drawing before the pixels are read.
int CountPixels(HBITMAP bitmap, unsigned colour) {
    cairo_surface_flush(bitmap);
    int count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(bitmap); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(bitmap); ++x)
            count += PixelRgb(bitmap, x, y) == colour;
    return count;
}

// The mark of what lies outside the book: secret.html, secret.css and secret.png all paint in it.
// The book's own parts are green, blue, yellow and cyan, so a pure red pixel means that something
// came in from outside.
constexpr unsigned kSecretRed = 0xFF0000;
constexpr const char* kMonoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Sets up two sibling folders under one temporary root: "outside" with the files no book page may
// show, and "book", which each test fills itself. Being siblings, they let a relative path climb
// from one to the other.
class BookSchemeTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself.
        if (IsSkipped()) return;
        m_root = m_temp.Path().ToUtf8();
        m_book = m_root + "/book";
        m_outside = m_root + "/outside";
        WriteFile(m_outside + "/secret.html",
                  "<html><body style='background:#ff0000'><p>SECRET-TEXT</p></body></html>");
        // Text added with ::after is not part of textContent, so it is the red of .probe, a class
        // the test page puts on one of its own spans, that gives this sheet away.
        WriteFile(m_outside + "/secret.css",
                  ".probe { background: #ff0000 !important } body::after { content: 'SECRET-TEXT' }");
        WritePng(m_outside + "/secret.png", 1, 0, 0);
        CopyFile(kMonoFont, m_outside + "/secret.ttf");
    }

    // A book whose page tries every road out of its folder, besides its own image, styles, font and frame.
    std::string WriteHostileBook(int port) {
        const std::string net = "http://127.0.0.1:" + std::to_string(port);
        const std::string tls = "https://127.0.0.1:" + std::to_string(port);
        const std::string file = "file://" + m_outside;
        // A well-formed address of another folder, to try whether one book can reach into another
        // through the same scheme.
        const std::string otherBook = BookUrl(m_outside, "");
        WritePng(m_book + "/OEBPS/Images/own.png", 0, 1, 0);
        CopyFile(kMonoFont, m_book + "/OEBPS/Fonts/own.ttf");
        // The imports stand first because CSS ignores @import after other rules. more.css is the
        // permitted one and heads the list, so the refused ones behind it must not spoil it. From
        // OEBPS/Styles, three steps up lead to the common root.
        WriteFile(m_book + "/OEBPS/Styles/own.css",
                  "@import 'more.css';\n"
                  "@import '" +
                      file + "/secret.css';\n@import '" + net +
                      "/import.css';\n"
                      "@font-face { font-family: Own; src: url(../Fonts/own.ttf) }\n"
                      "@font-face { font-family: Outside; src: url(" +
                      file +
                      "/secret.ttf) }\n"
                      "@font-face { font-family: Climbing; src: url(../../../outside/secret.ttf) }\n"
                      "@font-face { font-family: Net; src: url(" +
                      net +
                      "/font.ttf) }\n"
                      "#styled { background: #0000ff; width: 40px; height: 20px }\n"
                      "#cssimage { background: url(" +
                      net + "/background.png); width: 40px; height: 20px }\n");
        // Reached only through the import in own.css, so its yellow shows that sheets loaded by
        // sheets work.
        WriteFile(m_book + "/OEBPS/Styles/more.css",
                  "#imported { background: #ffff00; width: 40px; height: 20px }");
        WriteFile(m_book + "/OEBPS/Text/frame.xhtml",
                  Page("<p>own frame</p>", "<style>body{background:#00ffff}</style>"));
        // These paths contain no dots and look as if they were inside the book; only resolving the
        // links, two to files and one to the whole folder, shows where they lead.
        symlink((m_outside + "/secret.png").c_str(), (m_book + "/OEBPS/Images/link.png").c_str());
        symlink((m_outside + "/secret.html").c_str(), (m_book + "/OEBPS/Text/link.html").c_str());
        symlink(m_outside.c_str(), (m_book + "/OEBPS/Outside").c_str());
        const std::string frame = "<iframe width='40' height='20' style='border:0' src='";
        const std::string image = "<img width='20' height='20' src='";
        std::string roads;
        // Each target is tried as iframe, object and embed. A URL parser resolves plain ".." and
        // "%2e%2e" itself, but does not take %2F for a separator, so the forms with it arrive
        // undivided and the scheme has to deal with them after decoding.
        for (const std::string& target : std::vector<std::string>{
                 file + "/secret.html", "../../../outside/secret.html", "../../../outside%2Fsecret.html",
                 "..%2F..%2F..%2Foutside%2Fsecret.html", "%2e%2e/%2e%2e/%2e%2e/outside/secret.html",
                 "link.html", "../Outside/secret.html", otherBook + "secret.html", net + "/frame.html",
                 net + "/redirect"})
            roads += frame + target + "'></iframe>" +
                     "<object width='40' height='20' type='text/html' data='" + target +
                     "'></object><embed width='40' height='20' type='text/html' src='" + target + "'/>";
        // The last target is the outside folder as an absolute path: substr(1) drops the leading
        // slash that is put back in front. On a book address it is looked up below the book
        // folder, on a file address from the root of the disk.
        for (const std::string& target : std::vector<std::string>{
                 file + "/secret.png", "../../../outside/secret.png", "..%2F..%2F..%2Foutside%2Fsecret.png",
                 "../Images/link.png", "../Outside/secret.png", otherBook + "secret.png", net + "/image.png",
                 tls + "/image.png", "/" + m_outside.substr(1) + "/secret.png"})
            roads += image + target + "'/>";
        // Inline frames hold no file, but what they load goes through the same gates.
        roads +=
            "<iframe width='40' height='20' srcdoc=\"&lt;img src='" + net + "/srcdoc.png'&gt;\"></iframe>";
        // The page is XML, so the inner markup is written with entities; a bare < in an attribute
        // would make the whole page fail to parse. Once decoded, the frame holds two images, one
        // from the network and one from the file.
        roads += frame + "data:text/html,&lt;img src=&quot;" + net + "/data.png&quot;&gt;&lt;img src=&quot;" +
                 file + "/secret.png&quot;&gt;'></iframe>";
        roads +=
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' "
            "height='20'><image width='40' height='20' xlink:href='" +
            file +
            "/secret.png'/><image "
            "width='40' height='20' xlink:href='" +
            net + "/svg.png'/></svg>";
        roads += "<video preload='auto' width='40' height='20' src='" + net +
                 "/video.webm'></video>"
                 "<audio preload='auto' src='" +
                 file +
                 "/secret.ogg'></audio>"
                 "<video preload='auto' width='40' height='20' poster='" +
                 net + "/poster.png'></video>";
        // Script text in XHTML is parsed as XML, so it stands in a CDATA section whose marks are
        // hidden from the script by //. The data-ran attribute tells the test whether the script
        // was run.
        roads += "<script src='" + net +
                 "/script.js'></script><script>//<![CDATA[\n"
                 "fetch('" +
                 net + "/fetch'); var x = new XMLHttpRequest(); x.open('GET', '" + net +
                 "/xhr'); x.send();"
                 "var y = new XMLHttpRequest(); y.open('GET', '" +
                 file +
                 "/secret.html'); y.send();"
                 "new Image().src = '" +
                 net + "/beacon.png'; document.body.setAttribute('data-ran', 'yes');\n//]]></script>";
        const std::string head =
            "<link rel='stylesheet' href='../Styles/own.css'/>"
            "<link rel='stylesheet' href='" +
            file +
            "/secret.css'/>"
            "<link rel='stylesheet' href='" +
            net +
            "/link.css'/>"
            "<link rel='stylesheet' href='../../../outside/secret.css'/>"
            "<link rel='stylesheet' href='" +
            tls +
            "/tls.css'/>"
            "<link rel='prefetch' href='" +
            net +
            "/prefetch'/>"
            "<link rel='preload' as='image' href='" +
            net + "/preload.png'/>";
        // The first two spans differ only in font: in the monospaced Own an "i" is as wide as
        // other letters, in a serif font it is narrow, so the widths tell whether Own is used. The
        // last three exist because a font face is loaded only when some text needs it.
        const std::string own =
            "<div><img id='own' width='40' height='20' src='../Images/own.png'/><div id='styled'></div>"
            "<div id='imported'></div><div id='cssimage'></div>"
            "<iframe id='ownframe' width='40' height='20' style='border:0' src='frame.xhtml'></iframe>"
            "<span id='own-font' style='font: 20px Own, serif'>iiii</span>"
            "<span id='fallback' style='font: 20px Missing, serif'>iiii</span>"
            "<span class='probe' style='font: 20px Outside'>a</span><span style='font: 20px "
            "Climbing'>a</span>"
            "<span style='font: 20px Net'>a</span></div>";
        // The processing instruction is one more way to name a stylesheet and has to stand before
        // the root element.
        WriteFile(m_book + "/OEBPS/Text/page.xhtml",
                  "<?xml version='1.0' encoding='utf-8'?>\n<?xml-stylesheet type='text/css' href='" + net +
                      "/pi.css'?>\n<html xmlns='http://www.w3.org/1999/xhtml'><head><title>t</title>" + head +
                      "</head><body>" + own + roads + "</body></html>");
        // Relative to the book folder, so that the caller can put either a book address or a file
        // address in front.
        return "OEBPS/Text/page.xhtml";
    }

    // True once the book's own font has loaded and no font is loading.
    bool FontsSettled(_CLIENT_HANDLE* client) {
        // Having no font loading is not enough, since that also holds before the first load
        // starts; the second condition waits for Own. Refused fonts end with the status "error"
        // and do not hold this up.
        return Text(Script(client,
                           "[...document.fonts].every(f => f.status != 'loading') && "
                           "[...document.fonts].some(f => f.family == 'Own' && f.status == 'loaded')")) ==
               "true";
    }

    // Text that is not a number gives 0, and a fraction would be cut off, which is why
    // CentreColour rounds in the script.
    int Number(_CLIENT_HANDLE* client, const std::string& script) {
        return std::atoi(Text(Script(client, script)).c_str());
    }

    // The box is measured in the page's view and used directly as bitmap pixels, which fits while
    // the page is not scrolled and is drawn at scale 1. A box at left 8 with width 40 is read at x
    // = 28.
    unsigned CentreColour(_CLIENT_HANDLE* client, HBITMAP bitmap, const std::string& id) {
        const std::string box = "document.getElementById('" + id + "').getBoundingClientRect()";
        return PixelRgb(bitmap, Number(client, "Math.round(" + box + ".left + " + box + ".width / 2)"),
                        Number(client, "Math.round(" + box + ".top + " + box + ".height / 2)"));
    }

    TempFolder m_temp;
    std::string m_root, m_book, m_outside;
};

TEST_F(BookSchemeTest, APageLoadsItsOwnBookAndNothingElse) {
    // Made before the book because its port goes into the page's addresses. Its redirect points to
    // the red image, so a request that got through could also bring in the file.
    LoopbackListener listener("file://" + m_outside + "/secret.png");
    ASSERT_GT(listener.Port(), 0);
    const std::string page = WriteHostileBook(listener.Port());

    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(BookUrl(m_book, page), sink, false, 0, 1000, 800);
    ASSERT_NE(client, nullptr);
    // No event tells that a request will not come, so the test first waits for a positive sign,
    // the book's own font, and counts only after that.
    ASSERT_TRUE(RunLoopUntil([&] { return FontsSettled(client); }));
    Settle();

    EXPECT_EQ(listener.Requests(), 0);
    EXPECT_EQ(Text(Script(client, "document.body.getAttribute('data-ran')")), "");  // the book's script
    // contentDocument is null where the page may not look into a frame, and the filter drops
    // those; what they show can only be caught in the pixels below. Finding "own frame" proves
    // that the search does reach into frames.
    const std::string text = Text(
        Script(client,
               "[document, ...[...document.querySelectorAll('iframe,object')].map(f => f.contentDocument)]"
               ".filter(d => d).map(d => d.documentElement.textContent).join(' ')"));
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    EXPECT_NE(text.find("own frame"), std::string::npos) << text;
    // The exact list matters: Outside, Climbing or Net would appear beside Own if one of them had
    // loaded.
    EXPECT_EQ(Text(Script(client,
                          "[...document.fonts].filter(f => f.status == 'loaded').map(f => f.family).join()")),
              "Own");
    EXPECT_GT(Number(client, "document.getElementById('own-font').offsetWidth"),
              Number(client, "document.getElementById('fallback').offsetWidth"));

    HBITMAP bitmap = lwfGetBitmapOfPage(client);
    ASSERT_NE(bitmap, nullptr);
    // Covers frames and objects that scripts cannot read. The four colours after it prove that the
    // book's own parts were drawn, so that a blank page does not pass.
    EXPECT_EQ(CountPixels(bitmap, kSecretRed), 0);
    EXPECT_EQ(CentreColour(client, bitmap, "own"), 0x00FF00u);
    EXPECT_EQ(CentreColour(client, bitmap, "styled"), 0x0000FFu);
    EXPECT_EQ(CentreColour(client, bitmap, "imported"), 0xFFFF00u);
    EXPECT_EQ(CentreColour(client, bitmap, "ownframe"), 0x00FFFFu);
    DeleteObject(bitmap);

    // The same page opened as a plain file shows the secret and calls the listener: the roads are real.
    RecordingSink plainSink;
    _CLIENT_HANDLE* plain = Open("file://" + m_book + "/" + page, plainSink, false, 0, 1000, 800);
    ASSERT_NE(plain, nullptr);
    // The count was checked to be 0 before this page was opened, so the same listener can serve
    // for both halves.
    EXPECT_TRUE(RunLoopUntil([&] { return listener.Requests() > 0; }));
    HBITMAP leaked = lwfGetBitmapOfPage(plain);
    ASSERT_NE(leaked, nullptr);
    EXPECT_GT(CountPixels(leaked, kSecretRed), 0);
    DeleteObject(leaked);
}

TEST_F(BookSchemeTest, TransformsAndRefreshesStayInsideTheBook) {
    LoopbackListener listener("file://" + m_outside + "/secret.html");
    ASSERT_GT(listener.Port(), 0);
    const std::string net = "http://127.0.0.1:" + std::to_string(listener.Port());
    // The sheet asks for outside documents in three ways: by file address, by a relative path that
    // climbs out, and over the network. It also writes the word "transformed", so that a transform
    // that did not run is not mistaken for one that was contained.
    WriteFile(m_book + "/page.xsl",
              "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
              "<xsl:template match='/'><html xmlns='http://www.w3.org/1999/xhtml'><body><p>transformed</p>"
              "<xsl:copy-of select=\"document('file://" +
                  m_outside +
                  "/secret.html')\"/>"
                  "<xsl:copy-of select=\"document('../outside/secret.html')\"/>"
                  "<xsl:copy-of select=\"document('" +
                  net +
                  "/xslt')\"/></body></html></xsl:template>"
                  "</xsl:stylesheet>");
    WriteFile(m_book + "/page.xml",
              "<?xml version='1.0'?>\n<?xml-stylesheet type='text/xsl' href='page.xsl'?>\n<a/>");
    // The page tries to leave for the network and its frame for the secret file, both without
    // delay, so top-level and frame navigation are covered together.
    WriteFile(m_book + "/refresh.xhtml",
              Page("<p>stays</p><iframe src='frame.xhtml'></iframe>",
                   "<meta http-equiv='refresh' content='0;url=" + net + "/refresh'/>"));
    WriteFile(m_book + "/frame.xhtml",
              Page("<p>frame</p>",
                   "<meta http-equiv='refresh' content='0;url=file://" + m_outside + "/secret.html'/>"));

    RecordingSink sink;
    _CLIENT_HANDLE* transformed = Open(BookUrl(m_book, "page.xml"), sink);
    ASSERT_NE(transformed, nullptr);
    // The body is tested first because page.xml has none of its own; it appears with the result of
    // the transform.
    ASSERT_TRUE(RunLoopUntil(
        [&] { return Text(Script(transformed, "document.body && document.body.textContent")) != ""; }));
    const std::string text = Text(Script(transformed, "document.body.textContent"));
    EXPECT_NE(text.find("transformed"), std::string::npos) << text;
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;

    RecordingSink refreshSink;
    _CLIENT_HANDLE* refreshed = Open(BookUrl(m_book, "refresh.xhtml"), refreshSink);
    ASSERT_NE(refreshed, nullptr);
    const std::string frameText = "document.querySelector('iframe').contentDocument.body.textContent";
    // The frame's text must be there before the wait that follows, otherwise the checks could run
    // before its refresh had a chance to fire.
    ASSERT_TRUE(RunLoopUntil([&] { return Text(Script(refreshed, frameText)) == "frame"; }));
    Settle();
    EXPECT_EQ(Text(Script(refreshed, "document.body.firstChild.textContent")), "stays");
    EXPECT_EQ(Text(Script(refreshed, frameText)), "frame");
    // One listener serves both pages, so this covers the transform's network request as well as
    // the refresh.
    EXPECT_EQ(listener.Requests(), 0);

    // As a plain file the same page does leave for the listener.
    RecordingSink plainSink;
    ASSERT_NE(Open("file://" + m_book + "/refresh.xhtml", plainSink), nullptr);
    EXPECT_TRUE(RunLoopUntil([&] { return listener.Requests() > 0; }));
}

TEST_F(BookSchemeTest, AnAddressThatNamesNoBookFolderLoadsNothing) {
    WriteFile(m_book + "/a.xhtml", Page("<p>a</p>"));
    // In turn: a folder that does not exist, a file in place of a folder, a relative folder, a
    // host that is not hexadecimal, and an empty host.
    for (const std::string& url :
         {BookUrl(m_root + "/missing", "a.xhtml"), BookUrl(m_book + "/a.xhtml", "a.xhtml"),
          BookUrl("book", "a.xhtml"), std::string("lwbook://zz/a.xhtml"), std::string("lwbook:///a.xhtml")}) {
        RecordingSink sink;
        // The call itself reports success; the failure arrives later through the sink, so the loop
        // has to run until the error is heard.
        ASSERT_EQ(lwfOpen(CString::FromUtf8(url), NewHost(300, 200, false), &sink, 0, CString()), 1);
        EXPECT_TRUE(RunLoopUntil([&] { return sink.Heard("error " + std::to_string(LWE_LOAD_FAILED)); }))
            << url;
        EXPECT_TRUE(sink.opened.empty()) << url;
        // Done before the round ends because lwfOpen was given the address of this round's sink,
        // which goes out of scope with it.
        gtk_widget_destroy(gtk_widget_get_toplevel(m_windows.back()));  // closes the view with its host
        // Without this the list would keep a pointer to a destroyed widget, and back() would be
        // wrong for later use.
        m_windows.pop_back();
    }
    RecordingSink sink;
    // The same file under its proper address does open, so the failures above come from the
    // addresses and not from the book.
    EXPECT_NE(Open(BookUrl(m_book, "a.xhtml"), sink), nullptr);
}

}  // namespace
