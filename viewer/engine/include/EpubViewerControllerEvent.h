// What the engine reports to the reading views. Every call comes synchronously on the UI thread from inside
// the engine operation that caused it; each default does nothing.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CEpubViewerControllerEvent {
public:
    virtual ~CEpubViewerControllerEvent() = default;

    virtual void OnViewLButtonDown(int x, int y) {}
    virtual void OnViewLButtonDblClk(int x, int y) {}
    virtual void OnViewRButtonDown(int x, int y) {}
    virtual void OnViewMouseMove(int x, int y) {}
    virtual void OnViewMouseWheel(short delta) {}
    // The shown page items are gone; a new layout follows.
    virtual void OnLayoutReset() {}
    virtual void OnEvent6() {}
    // Reflowable: the running page total; fixed layout: the number of page items on show.
    virtual void OnPagesCalculated(int count) {}
    virtual void OnThumbnailsReady(int count) {}
    virtual void OnInvalidFile() {}
    // Items counted so far; the views divide by the controller's progress denominator.
    virtual void OnPageCalcProgress(int counted) {}
    // The first page of a layout is on screen.
    virtual void OnPageShown() {}
    virtual void OnSpineItemChanged(BOOL reflowable) {}
    virtual void OnPageChanged() {}
    virtual void OnSearchResult(int count) {}
    virtual void OnSearchProgress(int percent) {}
    virtual void OnEvent16(int, int) {}
    virtual void OnEvent17() {}
    virtual void OnHighlightClick(CString id, int x, int y) {}
    virtual void OnMemoClick(CString id, int x, int y) {}
};
