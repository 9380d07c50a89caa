// CPageViewListener: what a page view reports to the engine that owns it. The views know only this, so that
// they build and test without the controller; the controller is the one listener of its views.
// UI thread only.
#pragma once

#include <vector>

#include "CString.h"
#include "ClickedLink.h"
#include "EpubRecords.h"

class CWebViewWnd;

class CPageViewListener {
public:
    virtual ~CPageViewListener() = default;

    // The view's document loaded, or its load was given up; either way the count may take it.
    virtual void OnViewLoaded(CWebViewWnd* view) = 0;
    // A media object the view stopped, known by its element id.
    virtual void OnViewMediaObject(const CString& id) = 0;
    virtual bool IsViewLeftToRight() const = 0;
    // The highlights of one item, oldest first, for the view to paint.
    virtual std::vector<structHighlightItem> ViewHighlights(const CString& idref) = 0;

    // Input, in the view's client coordinates unless named screen.
    virtual void OnViewClick(CWebViewWnd* view, int x, int y) = 0;
    // A click on a link, at a screen point: 1 when the click was taken.
    virtual int OnViewLinkClick(CWebViewWnd* view, const structClickedLink& link, int x, int y) = 0;
    virtual void OnViewDoubleClick(CWebViewWnd* view, int x, int y) = 0;
    virtual void OnViewRightButtonDown(CWebViewWnd* view, int x, int y) = 0;
    virtual void OnViewMouseMove(CWebViewWnd* view, int x, int y) = 0;
    virtual void OnViewMouseWheel(short delta) = 0;
    // An empty id: the click was on a visible selection. Screen coordinates.
    virtual void OnViewHighlightClick(CWebViewWnd* view, const CString& id, int x, int y) = 0;
    virtual void OnViewMemoClick(CWebViewWnd* view, const CString& id, int x, int y) = 0;
    // A key pressed in the view: turn is 1 for a page on in reading order, -1 for a page back, 0 for any
    // other key. It runs inside the view's callback, so a fixed-layout turn is posted.
    virtual void OnViewKey(int turn) = 0;
};
