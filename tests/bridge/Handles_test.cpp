#include "Handles.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kNode = PageObjectKind::Node;

TEST(Handles, OnePageObjectOneHandleWhileItHasReferences) {
    auto* client = new _client_info;
    PageObject* a = handles::Intern(client, 7, kNode);
    PageObject* again = handles::Intern(client, 7, kNode);
    EXPECT_EQ(a, again);
    EXPECT_EQ(a->refs, 2);
    EXPECT_EQ(handles::Intern(client, 0, kNode), nullptr);
    EXPECT_EQ(handles::Known(a, PageObjectKind::NodeList), nullptr);  // wrong kind
    PageObject* list = handles::Intern(client, 8, PageObjectKind::NodeList);
    EXPECT_EQ(handles::Known(list, PageObjectKind::NodeList), list);
    EXPECT_EQ(handles::Known(list, kNode), nullptr);
    EXPECT_EQ(handles::ClientOf(a), client);

    EXPECT_EQ(handles::Release(a, kNode), 1);
    EXPECT_TRUE(client->m_drops.empty());
    EXPECT_EQ(handles::Release(a, kNode), 1);  // the last reference: the page may forget it
    EXPECT_EQ(client->m_drops, std::vector<double>{7});
    EXPECT_EQ(handles::Known(a, kNode), nullptr);
    EXPECT_EQ(handles::Release(a, kNode), 0);  // a released handle is refused, not freed twice

    // The same id handed out again before the release reached the page stays alive there.
    PageObject* b = handles::Intern(client, 7, kNode);
    EXPECT_TRUE(client->m_drops.empty());
    handles::Release(b, kNode);
    handles::Release(list, PageObjectKind::NodeList);
    DestroyClient(client);
}

TEST(Handles, HandlesOfAnOldDocumentOrAClosedClientGoStale) {
    auto* client = new _client_info;
    PageObject* node = handles::Intern(client, 3, kNode);
    handles::ForgetDocument(client);
    EXPECT_EQ(handles::ClientOf(node), nullptr);
    PageObject* renewed = handles::Intern(client, 3, kNode);
    EXPECT_NE(renewed, node);  // a new document, a new handle

    PageObject* current = handles::Intern(client, 4, kNode);
    DestroyClient(client);
    EXPECT_EQ(handles::ClientOf(current), nullptr);
    EXPECT_EQ(handles::Release(current, kNode), 1);  // still the caller's to release
    handles::Release(node, kNode);
    handles::Release(renewed, kNode);
}

}  // namespace
