/*
 * Follows an update from the published list to the installer on disk. The list functions are
 * tested on strings alone: comparing versions, decoding addresses, choosing an offer and building
 * the list address. CCheckUpdate and CInstallerDownload then run against a small HTTP server owned
 * by the fixture, while the test turns the message loop until a condition holds. Each test sets
 * the server's answer before it starts the request, and an answer can be held back so that leaving
 * or cancelling happens at a known moment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "CheckUpdate.h"
#include "Dispatcher.h"
#include "DownloadTestFiles.h"
#include "HttpTestServer.h"
#include "InstallerDownload.h"
#include "RunLoop.h"
#include "Utf.h"

namespace {

// A null beta or sha leaves the element out altogether, which is a different case from an empty
// one. The values go in unescaped, so they must not contain XML special characters.
std::string Item(const char* ver, const char* lang, const char* url, const char* beta,
                 const char* sha = nullptr) {
    std::string item =
        std::string("<item><ver>") + ver + "</ver><lang>" + lang + "</lang><url>" + url + "</url>";
    if (beta) item += std::string("<beta>") + beta + "</beta>";
    if (sha) item += std::string("<sha256>") + sha + "</sha256>";
    return item + "</item>";
}

// Another product with an empty item stands first, so taking the first item of the document would
// not find the offer.
std::string List(const std::string& items) {
    return "<?xml version=\"1.0\"?>\n<Products><Other><item/></Other><VelMarkViewer1>" + items +
           "</VelMarkViewer1></Products>";
}

bool Offer(const std::string& list, UpdateOffer& offer) {
    return FindOfferInList(list, CCheckUpdate::kProductCode, CCheckUpdate::kLanguage, u"1.0.4.4", offer);
}

TEST(UpdateList, VersionsCompareByTheirLastThreeNumbers) {
    struct Case {
        const char16_t *base, *candidate;
        bool newer;
    } cases[] = {
        {u"1.0.4.4", u"1.0.4.5", true},
        {u"1.0.4.4", u"1.0.5.0", true},
        {u"1.0.9.9", u"1.0.10.0", true},
        {u"1.0.4.4", u"1.0.4.4", false},
        {u"1.0.4.4", u"1.0.3.9", false},
        {u"1.0.4.4", u"2.0.0.0", false},
        {u"1.0.4.4", u"1.0.5", false},
        {u"1.0.4.4", u"1.0.5.0.1", false},
        {u"1, 0, 4, 4", u"1 . 0 . 4 . 5", true},
        {u"1.0.4.4", u"1.1x.0.0", true},
        {u"1.0.4.4", u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(c.base, c.candidate), c.newer)
            << utf::ToUtf8(c.base) << " -> " << utf::ToUtf8(c.candidate);
}

// A plus sign becomes a space, an incomplete escape at the end stays as it is, and the result is
// cut at 1023 characters.
TEST(UpdateList, AddressesArePercentDecoded) {
    EXPECT_EQ(UrlDecode("https%3A%2F%2Fexample.com%2Fa+b.exe"), "https://example.com/a b.exe");
    EXPECT_EQ(UrlDecode("end%"), "end%");
    EXPECT_EQ(UrlDecode("end%4"), "end%4");
    EXPECT_EQ(UrlDecode(std::string(2000, 'a')).size(), 1023u);
}

TEST(UpdateList, TheNewestBetaOfTheLanguageIsOffered) {
    const std::string sha(64, 'A');
    UpdateOffer offer;
    ASSERT_TRUE(Offer(List(Item("1.0.4.5", "KOR", "https://u/a.exe", "y") +
                           Item("1.0.5.0", "KOR", "https://u/b.exe", " YES ", sha.c_str()) +
                           Item("1.0.6.0", "eng", "https://u/c.exe", "y") +
                           Item("1.0.5.0", "kor", "https://u/second.exe", "y")),
                      offer));
    EXPECT_EQ(offer.version, "1.0.5.0");
    EXPECT_EQ(offer.url, "https://u/b.exe");
    EXPECT_EQ(offer.sha256, std::string(64, 'a'));
}

TEST(UpdateList, NothingIsOfferedForOtherVersionsOrFlagsOrBrokenLists) {
    // The second list is meant to pull a local file into the address through an external entity;
    // it must give no offer at all.
    const char* lists[] = {
        "<Products><VelMarkViewer1>",  // not well-formed
        "<!DOCTYPE p [<!ENTITY x SYSTEM "
        "\"file:///etc/passwd\">]><Products><VelMarkViewer1><item><ver>1.0.5.0</ver>"
        "<lang>kor</lang><url>&x;</url><beta>y</beta></item></VelMarkViewer1></Products>",
        "<products/>",
        "",
    };
    UpdateOffer offer;
    for (const char* list : lists) EXPECT_FALSE(Offer(list, offer)) << list;
    const std::string items[] = {
        Item("2.0.0.0", "kor", "https://u/a.exe", "y"),
        Item("1.0.5", "kor", "https://u/a.exe", "y"),
        Item("1.0.5.0", "kor", "https://u/a.exe", nullptr),
        Item("1.0.5.0", "kor", "https://u/a.exe", "n"),
        Item("1.0.5.0", "kor", "", "y"),
    };
    for (const std::string& item : items) EXPECT_FALSE(Offer(List(item), offer)) << item;
    // A hash that is not 64 hex digits is no hash: the item is then only a page to visit.
    ASSERT_TRUE(Offer(List(Item("1.0.5.0", "kor", "https://u/a.exe", "y", "12ab")), offer));
    EXPECT_TRUE(offer.sha256.empty());
}

// Only host and port survive from the setting: a missing scheme becomes https and any path is
// replaced by the fixed one. An empty result means that the setting is not usable.
TEST(UpdateList, TheServerSettingGivesTheListAddress) {
    struct Case {
        const char16_t* setting;
        const char* url;
    } cases[] = {
        {u"", ""},
        {u"  updates.example.com ", "https://updates.example.com/update/update.xml"},
        {u"https://updates.example.com:8443/ignored", "https://updates.example.com:8443/update/update.xml"},
        {u"http://updates.example.com", ""},  // plain HTTP only to this machine
        {u"http://127.0.0.1:8080", "http://127.0.0.1:8080/update/update.xml"},
        {u"ftp://x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateListUrl(c.setting), c.url) << utf::ToUtf8(c.setting);
}

// The server is a member, so each test gets a new one whose request count starts at zero.
class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override { ui::MarkUiThread(); }
    CString Server() const { return CString(utf::ToUtf16(m_server.Url("")).c_str()); }
    CHttpTestServer m_server;
};

TEST_F(UpdateCheck, ANewerBetaReachesTheUiThread) {
    m_server.Set("/update/update.xml",
                 {.body = List(Item("1.0.5.0", "kor", "https://u/b.exe", "y")), .chunked = true});
    CCheckUpdate check;
    bool found = false;
    // found takes the result of IsUiThread, so a callback on another thread leaves it false and
    // the wait below fails.
    ASSERT_TRUE(check.Start(Server(), u"1.0.4.4", [&] { found = ui::IsUiThread(); }));
    ASSERT_TRUE(RunLoopUntil([&] { return found; }));
    EXPECT_EQ(check.GetOffer().version, "1.0.5.0");
    // Without a server there is no list address, and Start refuses at once.
    EXPECT_FALSE(check.Start(u"", u"1.0.4.4", [] {}));
}

TEST_F(UpdateCheck, AMissingOrHugeListOffersNothing) {
    // The blanks alone fill the permitted size, so the valid item lies beyond the limit.
    const std::string huge =
        List(std::string(CCheckUpdate::kMaxListBytes, ' ') + Item("1.0.5.0", "kor", "https://u", "y"));
    // The 404 carries a good list to show that the status decides. The huge list comes once in
    // plain form and once chunked, where no length is announced and the limit can only be applied
    // while reading.
    for (const CHttpTestServer::Answer& answer :
         {CHttpTestServer::Answer{.status = 404, .body = List(Item("1.0.5.0", "kor", "https://u", "y"))},
          CHttpTestServer::Answer{.body = huge}, CHttpTestServer::Answer{.body = huge, .chunked = true}}) {
        m_server.Set("/update/update.xml", answer);
        CCheckUpdate check;
        bool found = false;
        ASSERT_TRUE(check.Start(Server(), u"1.0.4.4", [&] { found = true; }));
        ASSERT_TRUE(RunLoopUntil([&] { return !check.IsRunning(); }));
        // One more turn of the loop delivers a callback that was posted just before the check
        // stopped running; without it a wrong report could go unseen.
        RunLoopUntil([] { return true; });
        EXPECT_FALSE(found);
        EXPECT_TRUE(check.GetOffer().url.empty());
    }
}

TEST_F(UpdateCheck, GoingAwayDoesNotWaitForTheServer) {
    m_server.Set("/update/update.xml",
                 {.body = List(Item("1.0.5.0", "kor", "https://u", "y")), .held = true});
    // Declared outside the block because the callback holds a reference to it and would outlive
    // the check if it were wrongly called late.
    bool found = false;
    {
        CCheckUpdate check;
        ASSERT_TRUE(check.Start(Server(), u"1.0.4.4", [&] { found = true; }));
        // Waits until the request has reached the server, so the check is destroyed while its
        // answer is outstanding. Release comes after the block; a destructor that waited for the
        // answer would block here.
        ASSERT_TRUE(RunLoopUntil([&] { return m_server.RequestCount() == 1; }));
    }
    m_server.Release();
    // A later check on the same server finishes; the abandoned one never reports.
    CCheckUpdate later;
    m_server.Set("/update/update.xml", {.body = List(Item("1.0.5.0", "kor", "https://u", "y"))});
    bool laterFound = false;
    ASSERT_TRUE(later.Start(Server(), u"1.0.4.4", [&] { laterFound = true; }));
    ASSERT_TRUE(RunLoopUntil([&] { return laterFound; }));
    EXPECT_FALSE(found);
}

std::string Folder(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

// Completion, failure and cancelling all end the wait, so callers must still test which state was
// reached.
bool WaitForEnd(const CInstallerDownload& download) {
    return RunLoopUntil([&] { return download.GetState() != CInstallerDownload::State::Running; });
}

TEST_F(UpdateCheck, AnInstallerIsKeptOnlyWithTheListedHash) {
    const std::string installer(300000, 'i');
    m_server.Set("/dl/setup%20v2.exe?x=1", {.body = installer});
    const std::string url = m_server.Url("/dl/setup%20v2.exe?x=1");
    {
        CInstallerDownload download;
        ASSERT_TRUE(download.Start(url, Sha256(installer)));
        ASSERT_TRUE(WaitForEnd(download));
        ASSERT_EQ(download.GetState(), CInstallerDownload::State::Complete) << download.GetError();
        const std::string path = utf::ToUtf8(download.GetFilePath());
        // The name is the last segment of the address without its query: %20 is decoded to a
        // space, which then becomes an underscore.
        EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "setup_v2.exe");
        std::ifstream file(path, std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        EXPECT_EQ(content.str(), installer);
        struct stat info {};
        ASSERT_EQ(::stat(Folder(path).c_str(), &info), 0);
        // Only the owner may enter the folder, which keeps other users from replacing the
        // installer after its hash was checked.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(download.GetTotal(), installer.size());
        ::unlink(path.c_str());
        ::rmdir(Folder(path).c_str());
    }
    CInstallerDownload wrong;
    ASSERT_TRUE(wrong.Start(url, Sha256("something else")));
    ASSERT_TRUE(WaitForEnd(wrong));
    EXPECT_EQ(wrong.GetState(), CInstallerDownload::State::Failed);
    EXPECT_TRUE(wrong.GetFilePath().IsEmpty());
    // After a failure GetFilePath is empty but GetSavePath still tells where the data went, which
    // lets the test see that both the file and its folder are gone.
    EXPECT_FALSE(Exists(wrong.GetSavePath()));
    EXPECT_FALSE(Exists(Folder(wrong.GetSavePath())));
}

TEST_F(UpdateCheck, CancelAndFailuresRemoveThePartialFile) {
    const std::string installer(400000, 'p');
    // The server holds the body back, so the download cannot finish before Cancel is called.
    m_server.Set("/setup.exe", {.body = installer, .holdBody = true});
    CInstallerDownload download;
    ASSERT_TRUE(download.Start(m_server.Url("/setup.exe"), Sha256(installer)));
    // Some bytes must have arrived first, or there might be no partial file yet whose removal
    // could be checked.
    ASSERT_TRUE(RunLoopUntil([&] { return download.GetDone() > 0; }));
    EXPECT_TRUE(Exists(download.GetSavePath()));
    download.Cancel();
    ASSERT_TRUE(WaitForEnd(download));
    EXPECT_EQ(download.GetState(), CInstallerDownload::State::Cancelled);
    EXPECT_FALSE(Exists(download.GetSavePath()));
    EXPECT_FALSE(Exists(Folder(download.GetSavePath())));

    CInstallerDownload missing;
    ASSERT_TRUE(missing.Start(m_server.Url("/nothing.exe"), Sha256(installer)));
    ASSERT_TRUE(WaitForEnd(missing));
    EXPECT_EQ(missing.GetState(), CInstallerDownload::State::Failed);
    EXPECT_FALSE(Exists(missing.GetSavePath()));

    // No hash, or plain HTTP to another machine: nothing is fetched.
    CInstallerDownload unhashed, remote;
    EXPECT_FALSE(unhashed.Start(m_server.Url("/setup.exe"), ""));
    EXPECT_FALSE(remote.Start("http://192.0.2.1/setup.exe", Sha256(installer)));
    // The two requests are the cancelled download and the missing file; the start without a hash
    // added none.
    EXPECT_EQ(m_server.RequestCount(), 2u);
}

// Escapes are decoded before the last segment is taken, so ..%2F..%2Fetc%2Fpasswd is cut down to
// passwd. A leading dot becomes an underscore, and a name that is empty or just two dots becomes
// "installer". %00 is not decoded: its percent sign turns into an underscore, as do the semicolon
// and the blank.
TEST(InstallerName, TheLastSegmentIsMadeSafe) {
    struct Case {
        const char *url, *name;
    } cases[] = {
        {"https://u/a/setup.exe", "setup.exe"}, {"https://u/a/..%2F..%2Fetc%2Fpasswd", "passwd"},
        {"https://u/a/.hidden", "_hidden"},     {"https://u/", "installer"},
        {"https://u/a/%2E%2E", "installer"},    {"https://u/a/x%00y;rm -rf", "x_00y_rm_-rf"},
    };
    for (const Case& c : cases) EXPECT_EQ(CInstallerDownload::SafeFileName(c.url), c.name) << c.url;
    // Long names are cut to 100 characters.
    EXPECT_EQ(CInstallerDownload::SafeFileName("https://u/" + std::string(300, 'n')).size(), 100u);
}

}  // namespace
