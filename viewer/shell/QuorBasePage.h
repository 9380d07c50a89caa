// CQuorBasePage: the base window of every page of the library and reading screens. It gives a page its
// tool tip, the back buffer it paints through, the view that receives its private messages, three texts
// of its own and the program's text measurements. Pages paint only through their back buffer.
#pragma once

#include "BackBuffer.h"
#include "CString.h"
#include "TextMeasure.h"
#include "Wnd.h"

// A button whose command cannot run is drawn at this opacity.
constexpr double kDisabledButtonOpacity = 0.35;

// A font as the pages' painting describes it: a family, a size and the style bits (1 bold, 2 italic, 4
// underline, 8 strikeout).
struct StyledFont {
    CString family;
    float size = 0;
    int style = 0;
};

// The font MakeHFont measures with: the size cut to whole pixels; bold only for the styles bold and bold
// italic, italic for italic and bold italic, underline only for the style that is underline alone.
TextFont MakeMeasuringFont(const StyledFont& font);

class CQuorBasePage : public CWnd {
public:
    CQuorBasePage();
    ~CQuorBasePage() override;

    BOOL PreTranslateMessage(MSG* msg) override;

    // Shows the text (without its line breaks) as the tool tip of the window, or of the page for null.
    void SetToolTipText(const CString& text, CWnd* window = nullptr);
    void HideToolTip();
    // The third text; the page is repainted.
    void SetPageText(const CString& text);

    // The text's box in the page font ("맑은 고딕" at 16 points), truncated to whole pixels.
    SIZE MeasureText(const CString& text) const;
    // The text's box in the given size in pixels, plus one pixel each way, truncated. The face is not
    // used: every caller measures in the one sans-serif face.
    SIZE MeasureWrappedText(const CString& text, const CString& face, int size, BOOL bold, BOOL underline,
                            BOOL italic) const;

    // The text's box in the measuring font of the styled font, truncated to whole pixels. The window is
    // the one the text is for; text is measured alike in every window.
    static SIZE MakeHFont(const CString& text, const StyledFont& font, CWnd* window);

    // The page's three paint operations, into graphics at the rectangle.
    virtual void DrawContents(HDC graphics, int x, int y, int cx, int cy) = 0;
    virtual void DrawAltContents(HDC graphics, int x, int y, int cx, int cy) = 0;
    virtual void DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) = 0;

    CWnd* m_pOwnerView = nullptr;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CBackBuffer m_BackBuffer;

protected:
    // What every page's CreatePage does first: the owner view is the parent, and the page a hidden child
    // window of it at the rectangle. The page takes the keyboard focus when it is clicked.
    BOOL CreatePageWindow(CWnd* parent, const RECT& rect);
    // The back buffer at the client size, prepared for a paint; null while the page has no size.
    HDC PrepareBackBuffer();
    // A whole paint through the back buffer: the background, then DrawContents over the client area,
    // then one copy to the window. Nothing is drawn before the owner view is set. A page's paint handler
    // returns false after it, so that its child windows paint over it.
    void PaintBuffered(HDC dc, COLORREF background);
    // An empty paint: pages replace it with their own.
    bool OnPaint(HDC dc) override { return true; }
    void OnSize(int width, int height) override { m_BackBuffer.Drop(); }

private:
    CWnd* m_pToolTipWindow = nullptr;
};

// The shared body of a paint operation that a page does not use.
void EmptyPageSlot(HDC graphics, int x, int y, int cx, int cy);

// The page font's face.
inline constexpr char16_t kPageFontFace[] = u"맑은 고딕";
