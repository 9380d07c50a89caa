/*
 * Opens a small page in the viewer and checks what FindClickedLink reports for a clicked node. The
 * search climbs from the node towards the body, collects the ids it passes and stops at the first
 * link. Nodes are handed out as handles, which the test releases after use.
 */
#include "ClickedLink.h"
#include "ViewFixture.h"

namespace {

using ClickedLinkTest = ViewTest;

// Holds a link with a nested element, text outside any link, a link laid out as a block, and an
// image map area.
const char kBody[] =
    "<div id='box'><a href='notes.xhtml#n1' epub:type='noteref'><span id='inner'>note 1</span></a>"
    "<p id='plain'><em>no link</em></p><a id='block' href='c2.xhtml' style='display:block;padding:20px'>x</a>"
    "<map name='m'><area id='spot' shape='rect' coords='0,0,9,9' href='c3.xhtml'/></map></div>";

// The first child of the element with the id: the text a click lands on.
_DOMNODE_HANDLE* TextOf(_CLIENT_HANDLE* client, const CString& id) {
    _DOMNODE_HANDLE* element = lwfGetElementById(client, id);
    _DOMNODE_HANDLE* text = lwfGetFirstChildNode(element);
    // Only the element's handle is released here; the child's goes to the caller, who must release
    // it.
    lwfReleaseNode(element);
    return text;
}

}  // namespace

TEST_F(ClickedLinkTest, TheLinkAroundTheClickAndTheIdsOnTheWay) {
    RecordingSink sink;
    std::string page = Page(kBody);
    // The epub prefix has to be declared for epub:type to be valid in XML. The 6 skips "<html " so
    // that the declaration becomes its first attribute.
    page.insert(page.find("<html ") + 6, "xmlns:epub=\"http://www.idpf.org/2007/ops\" ");
    _CLIENT_HANDLE* client = Open(Write("c1.xhtml", page), sink);
    ASSERT_NE(client, nullptr);

    _DOMNODE_HANDLE* text = TextOf(client, u"inner");
    structClickedLink link = FindClickedLink(text);
    lwfReleaseNode(text);
    EXPECT_TRUE(link.m_bFound);
    EXPECT_EQ(link.m_strHref, u"notes.xhtml#n1");
    EXPECT_EQ(link.m_strEpubType, u"noteref");
    EXPECT_EQ(link.m_strText, u"note 1");
    // box encloses the link and is missing from the list, because the climb ends at the link.
    EXPECT_EQ(link.m_arrPassedIds, std::vector<CString>{u"inner"});

    // The first child of plain is the em element, not text, so one more step down is needed.
    _DOMNODE_HANDLE* em = TextOf(client, u"plain");
    text = lwfGetFirstChildNode(em);
    link = FindClickedLink(text);
    EXPECT_FALSE(link.m_bFound);
    EXPECT_EQ(link.m_arrPassedIds, (std::vector<CString>{u"plain", u"box"}));  // up to the body
    lwfReleaseNode(text);
    lwfReleaseNode(em);

    for (const char16_t* id : {u"block", u"spot"}) {  // a link's own box; an image map's area
        _DOMNODE_HANDLE* node = lwfGetElementById(client, id);
        link = FindClickedLink(node);
        lwfReleaseNode(node);
        EXPECT_TRUE(link.m_bFound) << CString(id).ToUtf8();
    }
    // link still holds the result of the loop's last round, the area.
    EXPECT_EQ(link.m_strHref, u"c3.xhtml");
    EXPECT_FALSE(FindClickedLink(nullptr).m_bFound);
}
