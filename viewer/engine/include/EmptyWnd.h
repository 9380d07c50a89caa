// The gutter strip down the middle of a reflowable two-page view: it paints the gutter images between the
// two columns and passes mouse input on to the engine as if it came from the view.
#pragma once

#include "CString.h"
#include "Wnd.h"

class CWebViewWnd;

class CEmptyWnd : public CWnd {
public:
    ~CEmptyWnd() override;

    void SetOwnerView(CWebViewWnd* view) { m_pOwnerView = view; }
    void SetImages(int style, const CString& image1, const CString& image2);

protected:
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnRButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    bool OnPaint(HDC dc) override;

private:
    CWebViewWnd* m_pOwnerView = nullptr;
    int m_nGutterStyle = 1;
    CString m_strImage1;
    CString m_strImage2;
};
