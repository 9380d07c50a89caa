// The sink's default bodies: texts are simply let go; the right button, the spell check and drag and drop
// report handled, every other int callback not.
#include "Loomwork.h"

CLoomworkEvent::CLoomworkEvent() = default;
// Copying takes nothing from the source, here or in the assignment below; a derived sink's own
// members are the business of its own copy operations.
CLoomworkEvent::CLoomworkEvent(const CLoomworkEvent&) {}
CLoomworkEvent& CLoomworkEvent::operator=(const CLoomworkEvent&) {
    return *this;
}
CLoomworkEvent::~CLoomworkEvent() = default;

// The notifications have empty bodies, so a host's sink overrides just those it wants to hear of.
void CLoomworkEvent::lweOnHtmlParsed(int) {}
void CLoomworkEvent::lweOnHtmlLoaded(CString, int) {}
void CLoomworkEvent::lweOnResourceLoaded(CString, int) {}
void CLoomworkEvent::lweOnOpened(_CLIENT_HANDLE*) {}
void CLoomworkEvent::lweOnInsertNode(_DOMNODE_HANDLE*) {}
void CLoomworkEvent::lweOnRemoveNode(_DOMNODE_HANDLE*) {}
void CLoomworkEvent::lweOnRemoveNodeAfterChildrenChanged(_DOMNODE_HANDLE*) {}
void CLoomworkEvent::lweOnRemoveBeforNode(_DOMNODE_HANDLE*) {}
void CLoomworkEvent::lweOnSingleSelected(_DOMNODE_HANDLE*) {}
void CLoomworkEvent::lweOnMultiSelected(_NODELIST_HANDLE*) {}
void CLoomworkEvent::lweOnCaretSelected(_DOMNODE_HANDLE*, SelectPositionType, int) {}
void CLoomworkEvent::lweOnRangeSelected(_DOMNODE_HANDLE*, SelectPositionType, int, _DOMNODE_HANDLE*,
                                        SelectPositionType, int) {}
void CLoomworkEvent::lweOnClearSelected() {}
void CLoomworkEvent::lweOnCellSelected() {}
// 0 leaves the press to the engine, which does not get handled events; a sink that overrides this
// and returns nonzero takes the press away from the page.
int CLoomworkEvent::lweOnLeftMouseDown(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
int CLoomworkEvent::lweOnLeftMouseDown2(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
int CLoomworkEvent::lweOnLeftMouseDoubleDown(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
int CLoomworkEvent::lweOnLeftMouseUp(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
int CLoomworkEvent::lweOnLeftMouseUp2(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
// 1 keeps the right button from the engine. A sink that wants the engine's own response has to
// override the right-button callbacks and return 0.
int CLoomworkEvent::lweOnRightMouseDown(_DOMNODE_HANDLE*, int, int) {
    return 1;
}
int CLoomworkEvent::lweOnRightMouseDoubleDown(_DOMNODE_HANDLE*, int, int) {
    return 1;
}
int CLoomworkEvent::lweOnRightMouseUp(_DOMNODE_HANDLE*, int, int) {
    return 1;
}
int CLoomworkEvent::lweOnMouseMove(_DOMNODE_HANDLE*, int, int) {
    return 0;
}
int CLoomworkEvent::lweOnSetCursor(_DOMNODE_HANDLE*, MouseCursorType, int) {
    return 0;
}
// With 0 the wheel goes on to the engine, so the page still scrolls under a sink that ignores this
// callback.
int CLoomworkEvent::lweOnMouseWheel(WPARAM, LPARAM, int) {
    return 0;
}
// The key callbacks answer 0 as well; otherwise typing would not reach the engine under a plain
// sink.
int CLoomworkEvent::lweOnKeyDown(WPARAM, LPARAM) {
    return 0;
}
int CLoomworkEvent::lweOnKeyUp(WPARAM, LPARAM) {
    return 0;
}
int CLoomworkEvent::lweOnKeyPress(WPARAM, LPARAM) {
    return 0;
}
void CLoomworkEvent::lweOnImeStartComposition() {}
void CLoomworkEvent::lweOnImeComposition(WPARAM, LPARAM) {}
void CLoomworkEvent::lweOnImeEndComposition() {}
void CLoomworkEvent::lweOnAttributeChanged(_DOMNODE_HANDLE*, CString, CString) {}
void CLoomworkEvent::lweOnScrollChanged(int, int) {}
void CLoomworkEvent::lweOnTextChanged(_DOMNODE_HANDLE*, CString) {}
// The answer is the same for any text, as the argument is not looked at.
int CLoomworkEvent::lweOnSpellCheck(CString) {
    return 1;
}
void CLoomworkEvent::lweOnDocumentModified() {}
void CLoomworkEvent::lweOnSetFocus(HWND) {}
void CLoomworkEvent::lweOnKillFocus(HWND) {}
// A null margin is tolerated. The zero margins, with the zero header and footer heights below,
// give printing the whole page: 600 by 800 units leave a content rectangle of 0, 0, 600, 800.
void CLoomworkEvent::lweOnSetPrintMargin(RECT* margin) {
    if (margin) *margin = RECT{};
}
// A height of 0 also means that lwfPrintPage does not call lweOnPrintHeader; the footer height
// below works the same way for lweOnPrintFooter. A sink that draws either one must therefore
// override its height too.
int CLoomworkEvent::lweOnSetPrintHeaderHeight() {
    return 0;
}
int CLoomworkEvent::lweOnSetPrintFooterHeight() {
    return 0;
}
void CLoomworkEvent::lweOnPrintHeader(HDC, RECT*, int, int) {}
void CLoomworkEvent::lweOnPrintFooter(HDC, RECT*, int, int) {}
void CLoomworkEvent::lweOnStartDisplayDragRect(_DOMNODE_HANDLE*, int, int) {}
void CLoomworkEvent::lweOnEndDisplayDragRect(_DOMNODE_HANDLE*, int, int, int, int) {}
void CLoomworkEvent::lweOnError(LoomworkErrorCode, WPARAM, LPARAM) {}
SetResizeType CLoomworkEvent::lweOnSetResizeType(_DOMNODE_HANDLE*, ResizePosition) {
    return SRT_NONE;
}
void CLoomworkEvent::lweOnFrameLoadComplete(_CLIENT_HANDLE*) {}
void CLoomworkEvent::lweOnlinkLoadEvents(_CLIENT_HANDLE*) {}
void CLoomworkEvent::lweOnBeforUserAction(UINT, WPARAM, LPARAM) {}
// The drag and drop defaults leave the last argument unwritten, so whatever value the caller put
// there stands.
int CLoomworkEvent::lweOnStartDrag(IDataObject*, unsigned long, POINTL, unsigned long*) {
    return 1;
}
int CLoomworkEvent::lweOnDoDrop(IDataObject*, unsigned long, POINTL, unsigned long*) {
    return 1;
}
int CLoomworkEvent::lweOnStartDragEx(IDataObject*, unsigned long, POINTL, unsigned long*) {
    return 1;
}
int CLoomworkEvent::lweOnDoDropEx(IDataObject*, unsigned long, POINTL, unsigned long*) {
    return 1;
}
int CLoomworkEvent::lweOnDragOver(unsigned long, POINTL, unsigned long*) {
    return 1;
}
void CLoomworkEvent::lweOnNodeResized() {}
void CLoomworkEvent::lweOnNodeMoved() {}
// Filling nothing leaves the paint context's command list empty, and paint::Run then sends nothing
// to a page that has no earlier painting to clear.
void CLoomworkEvent::lweOnCustomPaint(_PAINT_HANDLE*, const RECT&) {}
void CLoomworkEvent::lweOnDebugLog(CString) {}
int CLoomworkEvent::lweOnImeKeyPress(WPARAM, LPARAM) {
    return 0;
}
void CLoomworkEvent::lweOnAfterOpened(_CLIENT_HANDLE*) {}
