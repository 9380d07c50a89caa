/*
 * Drives the DOM, style and viewport calls of the lwf interface against real pages. A test writes
 * a page, opens it with a recording sink and then works through node, list and style handles,
 * checking results either with the getters or with script run in the page. Loading and change
 * reports arrive through the run loop, so a test has to wait on what the sink recorded before it
 * checks anything that depends on them.
 */
#include "ViewFixture.h"

namespace {

using DomTest = ViewTest;

// The first paragraph has three children (text, bold, text) for the tree walk. The box is
// positioned absolutely so that the body's margin and the text above it don't shift its rectangle.
const char* const kBody =
    "<div id='d'><p id='a'>Hello <b>bold</b> tail</p><p id='b' title='t'>second</p></div>"
    "<div id='box' style='position:absolute;left:100px;top:50px;width:30px;height:20px'></div>";

TEST_F(DomTest, WalksTheTreeWithOneHandlePerNode) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page(kBody)), sink);
    ASSERT_NE(client, nullptr);
    _DOMNODE_HANDLE* a = Keep(lwfGetElementById(client, u"a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(lwfGetNodeName(a)), "p");
    EXPECT_EQ(Text(lwfGetIdName(a)), "a");
    _DOMNODE_HANDLE* text = Keep(lwfGetFirstChildNode(a));
    EXPECT_EQ(lwfGetNodeType(text), TEXT_NODE);
    EXPECT_EQ(Text(lwfGetTextNodeValue(text)), "Hello ");
    EXPECT_EQ(Text(lwfGetAttribute(text, u"id")), "");  // a text node has no attributes
    _DOMNODE_HANDLE* bold = Keep(lwfGetNextNode(text));
    EXPECT_EQ(Text(lwfGetNodeName(bold)), "b");
    // Comparing pointers is enough here because a handle is shared per node, but each such call
    // still adds a reference that has to be released.
    EXPECT_EQ(Keep(lwfGetParentNode(text)), a);  // the same node gives the same handle
    EXPECT_EQ(lwfIsSameNode(Keep(lwfGetParentNode(bold)), a), 1);
    EXPECT_EQ(Keep(lwfGetNearestElementNode(a)), a);
    EXPECT_EQ(Keep(lwfGetNearestElementNode(text)), a);
    // The extra references come from the two parent lookups and the two nearest-element lookups
    // above; the first lookup by id accounts for the remaining one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lwfReleaseNode(a), 1);  // four extra references were handed out

    _NODELIST_HANDLE* list = Keep(lwfGetElementByTagName(client, u"p"));
    EXPECT_EQ(lwfGetNodeListLength(list), 2u);
    // The list holds two paragraphs, so index 2 is the first one past the end and gives null.
    EXPECT_EQ(Keep(lwfGetNodeByIndex(list, 2)), nullptr);
    _DOMNODE_HANDLE* second = Keep(lwfGetNodeByIndex(list, 1));
    EXPECT_EQ(Text(lwfGetAttribute(second, u"title")), "t");
    EXPECT_EQ(Text(lwfGetAttribute(second, u"")), "");
    EXPECT_EQ(lwfGetNodeListLength(nullptr), 0u);

    // The expected values are left, top, right and bottom: 100 + 30 = 130 and 50 + 20 = 70.
    EXPECT_EQ(lwfGetAbsoluteNodeRect(Keep(lwfGetElementById(client, u"box"))), (RECT{100, 50, 130, 70}));
    EXPECT_EQ(lwfGetAbsoluteNodeRect(nullptr), RECT{});
    EXPECT_NE(Text(lwfGetHTMLSource(client)).find("Hello <b>bold</b> tail"), std::string::npos);

    // Handles belong to one document: after a reload they give failure values.
    ASSERT_EQ(lwfReload(client), 1);
    // The first open is already recorded, so a count of 2 means that the reloaded document has
    // replaced the one the handles came from.
    ASSERT_TRUE(RunLoopUntil([&] { return sink.opened.size() == 2; }));
    EXPECT_EQ(Text(lwfGetNodeName(second)), "");
    EXPECT_EQ(lwfGetNodeListLength(list), 0u);
    // A handle that outlived its document no longer answers questions, yet its reference is still
    // released successfully.
    EXPECT_EQ(lwfReleaseNode(second), 1);
    EXPECT_EQ(lwfReleaseNodeList(list), 1);
}

TEST_F(DomTest, EditsTheDocumentAndReportsTheChanges) {
    RecordingSink sink;
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page(kBody)), sink);
    ASSERT_NE(client, nullptr);
    _DOMNODE_HANDLE* d = Keep(lwfGetElementById(client, u"d"));
    _DOMNODE_HANDLE* span = Keep(lwfCreateElement(client, u"span"));
    EXPECT_EQ(lwfSetAttribute(span, u"class", u"x"), 1);
    EXPECT_EQ(lwfSetInlineStyle(span, u"color", u"red"), 1);
    EXPECT_EQ(lwfSetInlineStyle(span, u"", u"red"), 0);
    // With a null reference node the span goes in as the last child, which the copy of the parent
    // confirms below.
    EXPECT_EQ(lwfInsertChildElement(d, span, nullptr), 1);
    // The search text starts at the space before the class attribute, so it still matches if the
    // serializer writes something else after the tag name.
    EXPECT_NE(Text(lwfGetMarkupString(span)).find(" class=\"x\" style=\"color: red;\"></span>"),
              std::string::npos);
    // Position 2 is refused with null, while position 0 on the next call adds the element.
    EXPECT_EQ(Keep(lwfAppendNode(d, u"i", 2)), nullptr);
    _DOMNODE_HANDLE* last = Keep(lwfAppendNode(d, u"i", 0));  // the body's last child
    EXPECT_EQ(Text(lwfGetNodeName(Keep(lwfGetParentNode(last)))), "body");
    // The copy is deep, since it contains the span, and it is detached, so it has no parent.
    _DOMNODE_HANDLE* copy = Keep(lwfCopyNode(d, 1));
    EXPECT_EQ(Keep(lwfGetParentNode(copy)), nullptr);
    EXPECT_EQ(Text(lwfGetNodeName(Keep(lwfGetLastChildNode(copy)))), "span");
    _DOMNODE_HANDLE* removed = Keep(lwfDeleteNode(Keep(lwfGetElementById(client, u"b"))));
    EXPECT_EQ(Text(lwfGetIdName(removed)), "b");
    EXPECT_EQ(Keep(lwfGetParentNode(removed)), nullptr);
    // The node is already out of the tree, so deleting it a second time gives null.
    EXPECT_EQ(Keep(lwfDeleteNode(removed)), nullptr);
    EXPECT_EQ(lwfSetTextContent(Keep(lwfGetElementById(client, u"a")), u"plain"), 1);
    EXPECT_EQ(Text(Script(client, "document.getElementById('a').textContent")), "plain");

    // The wait ends at the first matching report. Settling afterwards lets further ones come in
    // before the count is checked: all the edits above must add up to a single modified notice.
    ASSERT_TRUE(RunLoopUntil([&] { return sink.Heard("text plain") || sink.Heard("insert"); }));
    Settle();
    EXPECT_TRUE(sink.Heard("insert"));
    EXPECT_TRUE(sink.Heard("remove"));
    EXPECT_EQ(sink.modified, 1);
}

TEST_F(DomTest, StylesComputedInlineAndShorthand) {
    RecordingSink sink;
    _CLIENT_HANDLE* client =
        Open(Write("a.xhtml", Page("<p id='a' style='margin: 1px 2px; color: rgb(255, 0, 0)'>x</p>",
                                   "<style>html { writing-mode: vertical-rl }</style>")),
             sink);
    ASSERT_NE(client, nullptr);
    _DOMNODE_HANDLE* a = Keep(lwfGetElementById(client, u"a"));
    EXPECT_EQ(Text(lwfGetComputedCSSProperty(a, u"color")), "rgb(255, 0, 0)");
    // A text node has no style of its own, so the colour is that of the paragraph around it.
    EXPECT_EQ(Text(lwfGetComputedCSSProperty(Keep(lwfGetFirstChildNode(a)), u"color")), "rgb(255, 0, 0)");
    _NODELIST_HANDLE* html = Keep(lwfGetElementByTagName(client, u"html"));
    // The stylesheet sets only the unprefixed property; both prefixed names must read the same
    // value.
    for (const char16_t* name : {u"-epub-writing-mode", u"-webkit-writing-mode"})
        EXPECT_EQ(Text(lwfGetComputedCSSProperty(Keep(lwfGetNodeByIndex(html, 0)), name)), "vertical-rl");
    // The shorthand "1px 2px" gives 1px to top and bottom and 2px to left and right, so
    // margin-left and margin-top differ.
    EXPECT_EQ(Text(lwfGetInlineStyle(a, u"margin-left")), "2px");
    _CSSSTYLEDDECLARATION_HANDLE* inline_ = Keep(lwfGetCSSInlineStyleDeclaration(a));
    EXPECT_EQ(lwfGetCSSInlineLength(inline_), 5u);  // four margins and the colour
    _CSSVALUE_HANDLE* value = Keep(lwfGetPropertyCSSValue(inline_, u"margin-top"));
    EXPECT_EQ(Text(lwfGetCssText(value)), "1px");
    EXPECT_EQ(lwfGetCssValueType(value), 1);
    EXPECT_EQ(lwfIsShorthand(client, u"margin"), 1);
    EXPECT_EQ(lwfIsShorthand(client, u"color"), 0);
    EXPECT_NE(Text(lwfGetLonghandProperties(client, u"margin")).find("margin-left"), std::string::npos);
    EXPECT_EQ(lwfRemoveInlineStyle(a, u"color"), 1);
    EXPECT_EQ(Text(lwfGetInlineStyle(a, u"color")), "");
}

TEST_F(DomTest, HiddenViewsAreLaidOutAtTheirHostsSize) {
    RecordingSink sink;
    // The 500 by 300 size must reach the page's layout although the host is not shown.
    _CLIENT_HANDLE* client = Open(Write("a.xhtml", Page("<p>x</p>")), sink, false, 0, 500, 300);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(Text(Script(client, "innerWidth + 'x' + innerHeight")), "500x300");
}

TEST_F(DomTest, TheViewportMetaSetsTheViewportAndMediaStayNative) {
    RecordingSink sink;
    GtkWidget* host = NewHost(300, 200, false);
    const std::string url =
        Write("a.xhtml", Page("<video id='v' src='movie.mp4' controls='controls'/><audio src='a.mp3'/>",
                              "<meta name='Viewport' content='width=600, height=800'/>"));
    // Opened directly rather than through the fixture's helper in order to pass the last argument,
    // so the test must wait for the load and add the client to the fixture's list itself.
    ASSERT_EQ(lwfOpen(CString::FromUtf8(url), host, &sink, 0, u"file:///opt/player.swf"), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return !sink.opened.empty(); }));
    _CLIENT_HANDLE* client = sink.client();
    m_clients.push_back(client);
    // The meta's name is written with a capital V, so it has to be matched without regard to case.
    EXPECT_EQ(lwfGetEpubViewportSize(client), (SIZE{600, 800}));
    EXPECT_EQ(Text(Script(client,
                          "document.getElementsByTagName('video').length + ',' + "
                          "document.getElementsByTagName('audio').length + ',' + "
                          "document.getElementsByTagName('object').length")),
              "1,1,0");
}

// Each document gives its own viewport, whether the page sent its metas with the load or the view had to ask.
TEST_F(DomTest, EveryDocumentGivesItsOwnViewport) {
    RecordingSink sink;
    auto page = [](const char* size) {
        return Page("<p>x</p>", std::string("<meta name='viewport' content='") + size + "'/>");
    };
    const std::string url = Write("a.xhtml", page("width=600, height=800"));
    _CLIENT_HANDLE* client = Open(url, sink);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(lwfGetEpubViewportSize(client), (SIZE{600, 800}));
    // Overwrites the loaded file before reloading, so a size kept from the first document would
    // show up as 600 by 800.
    Write("a.xhtml", page("width=300, height=400"));
    ASSERT_EQ(lwfReload(client), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return sink.opened.size() == 2; }));
    EXPECT_EQ(lwfGetEpubViewportSize(client), (SIZE{300, 400}));

    RecordingSink windowless;
    // This call takes the markup itself instead of an address, so no file is written.
    ASSERT_EQ(lwfOpenWithoutWindow(CString::FromUtf8(page("width=320, height=480")), &windowless), 1);
    ASSERT_TRUE(RunLoopUntil([&] { return !windowless.opened.empty(); }));
    m_clients.push_back(windowless.client());
    EXPECT_EQ(lwfGetEpubViewportSize(windowless.client()), (SIZE{320, 480}));
}

}  // namespace
