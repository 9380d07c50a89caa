/*
 * Checks how an EPUB archive becomes a CEpubPackage and when it is refused. There are two routes
 * in: Open writes members to a ZIP file and runs OpenPackage, which goes from mimetype to
 * container to package document, while ParseOpf takes the OPF text alone where no archive is
 * needed. Opf builds the package text from fragments for both routes. The table-driven tests cover
 * acceptance, size limits and covers; the others read metadata, spine order, attribute case and
 * prefixes from small documents.
 */
#include "EpubPackageReader.h"

#include <gtest/gtest.h>

#include "EpubArchive.h"
#include "EpubFixture.h"
#include "PrintCString.h"

namespace {

// Names OEBPS/content.opf as the package, so a member list that uses this container and is meant
// to open must hold its package under exactly that path.
const std::string kContainer =
    "<?xml version=\"1.0\"?><container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
    "<rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>";

// Pastes the fragments in as they are, without escaping, so they must already be well-formed XML.
// spineAttributes goes straight after "<spine" and therefore has to begin with a space: "
// toc=\"ncx\"" gives <spine toc="ncx">. The guide follows the spine, outside it. Empty fragments
// still give a well-formed package.
std::string Opf(const std::string& metadata, const std::string& manifest, const std::string& spine,
                const std::string& spineAttributes = "", const std::string& guide = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">" +
           metadata +
           "</metadata>"
           "<manifest>" +
           manifest + "</manifest><spine" + spineAttributes + ">" + spine + "</spine>" + guide + "</package>";
}

// The spine gives four positions: c1 at 0, the non-linear x at 1, x again at 2 and c2 at 3, which
// the queries below know as c1_0, x_1, x_2 and c2_3. Several values come in pairs or odd case on
// purpose: two identifiers, two layouts, "EN-us" and "RTL" each test a choice or a normalisation.
const std::string kSimpleOpf = Opf(
    "<dc:title>Moby "
    "\xF0\x9F\x90\xB3</dc:title><dc:creator>Herman</dc:creator><dc:language>EN-us</dc:language>"
    "<dc:identifier>other</dc:identifier><dc:identifier id=\"uid\">urn:isbn:1</dc:identifier>"
    "<meta property=\"rendition:layout\">reflowable</meta><meta "
    "property=\"rendition:layout\">pre-paginated</meta>"
    "<meta property=\"rendition:spread\">landscape</meta>",
    "<item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"x\" href=\"x.xhtml\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"c2\" href=\"c2.xhtml\" media-type=\"application/xhtml+xml\"/>",
    "<itemref idref=\"c1\"/><itemref idref=\"x\" linear=\"no\"/><itemref idref=\"x\"/><itemref idref=\"c2\" "
    "properties=\"page-spread-left\"/>",
    " page-progression-direction=\"RTL\"");

// Null means either that the ZIP did not open or that the reader refused the package; a test that
// must tell the two apart opens the archive itself. The archive handle is local and gone after the
// return, while the tests go on reading the package, cover bytes included.
std::unique_ptr<CEpubPackage> Open(const EpubMembers& members) {
    auto archive = OpenZipArchive(CString::FromUtf8(WriteZipFixture(members)));
    if (!archive) return nullptr;
    return CEpubPackageReader().OpenPackage(*archive);
}

TEST(EpubPackageReader, AcceptsOrRefusesTheContainer) {
    struct Case {
        const char* name;
        EpubMembers members;
        bool opens;
    };
    // No title, manifest items or spine entries: an empty package is enough to open, so the cases
    // below turn on the container chain alone.
    const std::string opf = Opf("", "", "");
    // The refused cases each break one link of the chain from mimetype to container to rootfile to
    // package element. In the last two the named document exists and is well-formed XML, so
    // parsing alone does not make it a package. In the case with two rootfiles b.opf is not in the
    // archive, so the book opens through a.opf, the first one.
    const Case cases[] = {
        {"plain", EpubWithPackage("OEBPS/content.opf", opf), true},
        {"mimetype with line break and in capitals",
         {{"mimetype", "APPLICATION/EPUB+ZIP\r\n"},
          {"META-INF/container.xml", kContainer},
          {"OEBPS/content.opf", opf}},
         true},
        {"container name in another case",
         {{"mimetype", "application/epub+zip"},
          {"meta-inf/Container.xml", kContainer},
          {"OEBPS/content.opf", opf}},
         true},
        {"mixed-case full-path, first of two rootfiles",
         {{"mimetype", "application/epub+zip"},
          {"META-INF/container.xml",
           "<container><rootfiles><rootfile Full-Path=\"a.opf\"/><rootfile full-path=\"b.opf\"/></rootfiles>"
           "</container>"},
          {"a.opf", opf}},
         true},
        {"no mimetype", {{"META-INF/container.xml", kContainer}, {"OEBPS/content.opf", opf}}, false},
        {"wrong mimetype",
         {{"mimetype", "application/zip"},
          {"META-INF/container.xml", kContainer},
          {"OEBPS/content.opf", opf}},
         false},
        {"container not XML",
         {{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", "<container>"}},
         false},
        {"no rootfile",
         {{"mimetype", "application/epub+zip"},
          {"META-INF/container.xml", "<container><rootfiles/></container>"}},
         false},
        {"package not XML", EpubWithPackage("OEBPS/content.opf", "<package><metadata></package>"), false},
        {"container naming itself as the package",
         {{"mimetype", "application/epub+zip"},
          {"META-INF/container.xml",
           "<container><rootfiles><rootfile full-path=\"META-INF/container.xml\"/></rootfiles></container>"}},
         false},
        {"package document without a package element", EpubWithPackage("OEBPS/content.opf", "<html/>"),
         false},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure message; EXPECT lets the remaining cases run after one
        // fails.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Open(c.members) != nullptr, c.opens);
    }
}

// Documents far larger than any real book's are refused before they are parsed, and the reason says which.
TEST(EpubPackageReader, RefusesOversizedDocumentsWithAReason) {
    // The limit is inclusive: a package of exactly this size opens, and one byte more is refused.
    // The refusal texts below spell it out as 8 MB, so a change of the constant has to be followed
    // there.
    const size_t bound = size_t(kMaxPackageDocumentSize);
    // Well-formed documents of the given size: white space inside the root element fills them up.
    auto padded = [](std::string text, size_t size) {
        // The last "</" starts the root's closing tag, so the spaces land inside the root element.
        // The text must not be longer than the wanted size, because the unsigned subtraction would
        // wrap to a huge count. For example, a 100-byte text padded to 150 gets 50 spaces and ends
        // up exactly 150 bytes long.
        const size_t close = text.rfind("</");
        text.insert(close, std::string(size - text.size(), ' '));
        return text;
    };
    // The "nav" property leads the reader from the manifest to the navigation document.
    const std::string navOpf = Opf("", "<item id=\"nav\" href=\"nav.xhtml\" properties=\"nav\"/>", "");
    // The NCX has no such property here; it is reached through the spine's toc attribute, which
    // names the item's id.
    const std::string ncxOpf = Opf("", "<item id=\"ncx\" href=\"toc.ncx\"/>", "", " toc=\"ncx\"");
    const std::string nav = "<html><body><nav epub:type=\"toc\"><ol></ol></nav></body></html>";
    const std::string ncx = "<ncx><navMap></navMap></ncx>";
    struct Case {
        const char* what;
        EpubMembers members;
        const char* refusal;  // null: the book opens
    };
    // A refusal text names the kind of document and its path, and an oversized table of contents
    // refuses the whole book, not just the contents list. The second limit concerns the length of
    // one piece of markup: a 60000-character attribute passes and a 70000-character one does not,
    // and a long comment counts as markup too. Text is not bound by it, so 70000 characters of
    // plain text and 70000 of CDATA open, and the quote in the title must not be taken for the
    // start of an attribute value.
    const Case cases[] = {
        {"package at the bound", EpubWithPackage("OEBPS/content.opf", padded(Opf("", "", ""), bound)),
         nullptr},
        {"container",
         {{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", padded(kContainer, bound + 1)}},
         "the container META-INF/container.xml is larger than 8 MB"},
        {"package", EpubWithPackage("OEBPS/content.opf", padded(Opf("", "", ""), bound + 1)),
         "the package document OEBPS/content.opf is larger than 8 MB"},
        {"navigation document",
         EpubWithPackage("OEBPS/content.opf", navOpf, {{"OEBPS/nav.xhtml", padded(nav, bound + 1)}}),
         "the navigation document OEBPS/nav.xhtml is larger than 8 MB"},
        {"NCX", EpubWithPackage("OEBPS/content.opf", ncxOpf, {{"OEBPS/toc.ncx", padded(ncx, bound + 1)}}),
         "the NCX OEBPS/toc.ncx is larger than 8 MB"},
        {"one attribute within the markup bound",
         EpubWithPackage("OEBPS/content.opf",
                         Opf("", "<item id=\"a\" x=\"" + std::string(60000, 'y') + "\"/>", "")),
         nullptr},
        {"one attribute beyond the markup bound",
         EpubWithPackage("OEBPS/content.opf",
                         Opf("", "<item id=\"a\" x=\"" + std::string(70000, 'y') + "\"/>", "")),
         "the package document OEBPS/content.opf holds markup longer than 64 KB"},
        {"a long comment in the navigation document",
         EpubWithPackage("OEBPS/content.opf", navOpf,
                         {{"OEBPS/nav.xhtml", "<html><!--" + std::string(70000, 'c') + "--><body/></html>"}}),
         "the navigation document OEBPS/nav.xhtml holds markup longer than 64 KB"},
        {"long text, in CDATA or not, and quotes in text",
         EpubWithPackage("OEBPS/content.opf", Opf("<dc:title>\"" + std::string(70000, 't') + "<![CDATA[" +
                                                      std::string(70000, 'c') + "]]></dc:title>",
                                                  "", "")),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto archive = OpenZipArchive(CString::FromUtf8(WriteZipFixture(c.members)));
        // The ZIP itself must open, so that a null package below can be put down to the package
        // reader.
        ASSERT_TRUE(archive);
        CString reason;
        const auto package = CEpubPackageReader().OpenPackage(*archive, &reason);
        // Both sides are true for a refused book and both false for one that opens, so one line
        // checks either outcome.
        EXPECT_EQ(package == nullptr, c.refusal != nullptr);
        // Guarded because a string must not be compared with a null pointer, which is what refusal
        // holds for the books that open.
        if (c.refusal) EXPECT_EQ(reason.ToUtf8(), c.refusal);
    }
}

// Reads from a whole archive because the base folder comes from the package's path, which ParseOpf
// is not given: OEBPS/content.opf yields "OEBPS/", with its slash.
TEST(EpubPackageReader, ReadsMetadataRenditionAndDirection) {
    const auto package = Open(EpubWithPackage("OEBPS/content.opf", kSimpleOpf));
    ASSERT_TRUE(package);
    // The last character takes four bytes in UTF-8 and two units in UTF-16, so a conversion that
    // handled single units would spoil it.
    EXPECT_EQ(package->GetTitle().ToUtf8(), "Moby \xF0\x9F\x90\xB3");
    EXPECT_EQ(package->GetCreator(), u"Herman");
    // Written as "EN-us" in the document, so the language is stored in lower case.
    EXPECT_EQ(package->GetLanguage(), u"en-us");
    // The package's unique-identifier attribute is "uid", which picks the second dc:identifier by
    // its id although "other" comes first.
    EXPECT_EQ(package->GetIdentifier(), u"urn:isbn:1");
    EXPECT_EQ(package->GetBaseFolder(), u"OEBPS/");
    EXPECT_EQ(package->GetRenditionLayout(), u"pre-paginated");  // the last meta wins
    EXPECT_EQ(package->GetRenditionSpread(), u"landscape");
    // The document has no orientation meta; an absent value reads as an empty string, not as a
    // default.
    EXPECT_EQ(package->GetRenditionOrientation(), u"");
    // The direction is compared without regard to case, since the document says "RTL" in capitals,
    // while the getter below hands the text back as written.
    EXPECT_FALSE(package->IsLeftToRight());
    EXPECT_EQ(package->GetPageProgressionDirection(), u"RTL");
}

// A spine id is the idref, an underscore and the position in the spine, which keeps the two uses
// of x apart. The linear order here is c1_0, x_2, c2_3.
TEST(EpubPackageReader, AnswersSpineQueries) {
    const auto package = CEpubPackageReader().ParseOpf(CString::FromUtf8(kSimpleOpf));
    ASSERT_TRUE(package);
    // x is named twice; the non-linear one keeps its position but is skipped by linear queries.
    EXPECT_EQ(package->GetFirstLinearIdref(), u"c1_0");
    // The second argument is a minimum for the match; -1 lies below every position and so sets no
    // limit.
    EXPECT_EQ(package->GetNextLinearIdref(u"c1_0", -1), u"x_2");
    EXPECT_EQ(package->GetNextLinearIdref(u"x_2", -1), u"c2_3");
    EXPECT_EQ(package->GetNextLinearIdref(u"c2_3", -1), u"");
    EXPECT_EQ(package->GetNextLinearIdref(u"c1_0", 1), u"");  // the match lies before the minimum
    EXPECT_EQ(package->GetPrevLinearIdref(u"c2_3"), u"x_2");
    EXPECT_EQ(package->GetPrevLinearIdref(u"c1_0"), u"");
    // An id that is not in the list does not answer empty: stepping back from it lands on the last
    // linear entry, as if it stood past the end.
    EXPECT_EQ(package->GetPrevLinearIdref(u"nothing_9"), u"c2_3");
    // Indexes count from zero, as 2 giving the third entry shows, yet 0 itself answers empty;
    // GetFirstLinearIdref is the call that gives the first entry.
    EXPECT_EQ(package->GetLinearIdrefAt(0), u"");
    EXPECT_EQ(package->GetLinearIdrefAt(2), u"c2_3");
    EXPECT_EQ(package->GetLinearIdrefAt(3), u"");
    EXPECT_EQ(package->GetLinearItemCount(), 3);
    // Positions count the whole spine, so the non-linear x has one although the linear queries
    // pass over it. Without its suffix the id matches no entry and gives -1.
    EXPECT_EQ(package->GetSpinePosition(u"x_1"), 1);
    EXPECT_EQ(package->GetSpinePosition(u"x"), -1);
    // The suffix is taken off to find the manifest item, so both uses of x lead to the same file.
    EXPECT_EQ(package->GetItemHref(u"x_1"), u"x.xhtml");
    EXPECT_EQ(package->GetItemHref(u"x_2"), u"x.xhtml");
    EXPECT_EQ(package->GetItemHref(u"x"), u"");  // no "_": matches nothing
    EXPECT_EQ(package->GetItemMediaType(u"c2_3"), u"application/xhtml+xml");
    EXPECT_EQ(package->GetItemrefProperties(u"c2_3"), u"page-spread-left");
}

// Attribute names are read whatever their case, the idref's suffix included: a spine that writes idRef
// still gives one idref per itemref, and the step from the first one goes on to the second.
TEST(EpubPackageReader, ReadsAttributeNamesInAnyCase) {
    // The item id c_1 holds an underscore itself, so c_1_0 must be split at the last one to get
    // back to c_1. The third itemref carries both IDREF and idref, which XML allows because names
    // differ in case; the first of them, c_1, is the one used.
    const std::string opf =
        "<package Unique-Identifier=\"uid\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><metadata>"
        "<dc:identifier>other</dc:identifier><dc:identifier ID=\"uid\">urn:1</dc:identifier></metadata>"
        "<manifest><item ID=\"c_1\" HREF=\"c.xhtml\"/></manifest><spine TOC=\"ncx\">"
        "<itemref idRef=\"c_1\"/><itemref linear=\"yes\"/><itemref IDREF=\"c_1\" idref=\"x\"/></spine>"
        "</package>";
    const auto package = CEpubPackageReader().ParseOpf(CString::FromUtf8(opf));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->GetIdentifier(), u"urn:1");
    EXPECT_EQ(package->GetTocId(), u"ncx");
    // The itemref without an idref names nothing to read: it takes no place in the reading order.
    EXPECT_EQ(package->GetLinearIdrefs(), (std::vector<CString>{u"c_1_0", u"c_1_2"}));
    EXPECT_EQ(package->GetLinearItemCount(), 2);
    EXPECT_EQ(package->GetNextLinearIdref(u"c_1_0", -1), u"c_1_2");
    EXPECT_EQ(package->GetNextLinearIdref(u"c_1_2", -1), u"");
    EXPECT_EQ(package->GetPrevLinearIdref(u"c_1_2"), u"c_1_0");
    EXPECT_EQ(package->GetLinearIdrefAt(1), u"c_1_2");
    // The answer is 2, not 1: the itemref without an idref is left out of the linear list but
    // still uses up a spine position.
    EXPECT_EQ(package->GetSpinePosition(u"c_1_2"), 2);
    EXPECT_EQ(package->GetItemHref(u"c_1_0"), u"c.xhtml");
    EXPECT_EQ(package->GetItemHref(u"c_1_2"), u"c.xhtml");
}

// Both documents declare the opf prefix, but only the first puts it on its elements. Choosing the
// prefix from the declarations would find nothing in the second.
TEST(EpubPackageReader, ReadsThePrefixFromTheElementNames) {
    const std::string prefixed =
        "<opf:package xmlns:opf=\"http://www.idpf.org/2007/opf\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<opf:metadata><dc:title>T</dc:title></opf:metadata><opf:manifest><opf:item id=\"a\" "
        "href=\"a.xhtml\"/>"
        "</opf:manifest><opf:spine><opf:itemref idref=\"a\"/></opf:spine></opf:package>";
    // Declares the prefix first but writes its elements without it: real books do this.
    const std::string declaredOnly =
        "<package xmlns:opf=\"http://www.idpf.org/2007/opf\" xmlns=\"http://www.idpf.org/2007/opf\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><metadata><dc:title>T</dc:title></metadata>"
        "<manifest><item id=\"a\" href=\"a.xhtml\"/></manifest><spine><itemref "
        "idref=\"a\"/></spine></package>";
    for (const auto& text : {prefixed, declaredOnly}) {
        const auto package = CEpubPackageReader().ParseOpf(CString::FromUtf8(text));
        ASSERT_TRUE(package);
        EXPECT_EQ(package->GetTitle(), u"T");
        // Goes from the spine to the manifest, so it fails if either was not found under the
        // prefix in use.
        EXPECT_EQ(package->GetItemHref(package->GetFirstLinearIdref()), u"a.xhtml");
    }
    // ParseOpf gives an empty package for a document without a package element, where OpenPackage
    // refuses the book; code that calls ParseOpf directly cannot take a non-null result as proof
    // of a package.
    const auto noPackage = CEpubPackageReader().ParseOpf(u"<other/>");
    ASSERT_TRUE(noPackage);
    EXPECT_EQ(noPackage->GetLinearItemCount(), 0);
}

// Expected paths are the base folder followed by the href as seen from the archive's root.
TEST(EpubPackageReader, FindsTheCover) {
    struct Case {
        const char* name;
        std::string meta;
        std::string manifest;
        std::string guide;
        const char16_t* path;
    };
    // An item marked by the cover-image property or named by the cover meta is an explicit match,
    // and the first such item in the manifest wins. Failing that, an id that merely contains
    // "cover" is a candidate: cover.xhtml is held at first but gives way to c.png, and stays if no
    // image turns up. The guide supplies the answer when the manifest has no candidate, and
    // without one the path is empty.
    const Case cases[] = {
        {"cover-image property", "",
         "<item id=\"a\" href=\"a.png\"/><item id=\"i\" href=\"i.jpg\" properties=\"cover-image\"/>", "",
         u"OEBPS/i.jpg"},
        {"meta names the item", "<meta name=\"cover\" content=\"img1\"/>",
         "<item id=\"img1\" href=\"images/c.jpg\"/>", "", u"OEBPS/images/c.jpg"},
        {"first explicit match wins", "<meta name=\"cover\" content=\"img1\"/>",
         "<item id=\"img1\" href=\"one.jpg\"/><item id=\"x\" href=\"two.jpg\" properties=\"cover-image\"/>",
         "", u"OEBPS/one.jpg"},
        {"loose name kept until an image", "",
         "<item id=\"cover-page\" href=\"cover.xhtml\"/><item id=\"mycover\" href=\"c.png\"/>", "",
         u"OEBPS/c.png"},
        {"loose name without an image", "", "<item id=\"cover-page\" href=\"cover.xhtml\"/>", "",
         u"OEBPS/cover.xhtml"},
        {"guide", "", "<item id=\"a\" href=\"a.xhtml\"/>",
         "<guide><reference type=\"Cover\" href=\"g.xhtml\"/></guide>", u"OEBPS/g.xhtml"},
        {"none", "", "<item id=\"a\" href=\"a.xhtml\"/>", "", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only images/c.jpg is put in the archive, so cases such as i.jpg also show that a cover
        // path is reported even though its file is not there.
        const auto package =
            Open(EpubWithPackage("OEBPS/content.opf", Opf(c.meta, c.manifest, "", "", c.guide),
                                 {{"OEBPS/images/c.jpg", "JPEGDATA"}}));
        ASSERT_TRUE(package);
        EXPECT_EQ(package->GetCoverPath(), c.path);
    }
    // With the package at the archive's root the base folder adds nothing, and the cover path must
    // not gain a leading slash.
    const auto atRoot = Open(EpubWithPackage(
        "content.opf", Opf("", "<item id=\"c\" href=\"images/c.jpg\" properties=\"cover-image\"/>", ""),
        {{"images/c.jpg", "JPEGDATA"}}));
    ASSERT_TRUE(atRoot);
    EXPECT_EQ(atRoot->GetCoverPath(), u"images/c.jpg");
    // Compared as a byte range, since the cover is held as bytes and not as text.
    EXPECT_EQ(std::string(atRoot->GetCoverBytes().begin(), atRoot->GetCoverBytes().end()), "JPEGDATA");
}

}  // namespace
