// What the font dialog shows and what its Apply hands to the engine: the face, size and line spacing of the
// reflowable pages, each either chosen or left to the book ("Keep Original"). The face list always shows the
// face that Apply will send: ticking and clearing a "Keep Original" box never replaces the user's choice.
#pragma once

#include <functional>
#include <optional>

#include "CString.h"

class CFontOptionState {
public:
    static constexpr int kSpacingCount = 5;
    static constexpr int kMinSize = 10;
    static constexpr int kMaxSize = 26;
    static constexpr int kSizeStep = 4;
    static constexpr int kSizeWhenChosen = 14;
    static constexpr int kSpacingWhenChosen = 2;

    // The spacing at a list position (1, 1.25, 1.5, 1.75, 2); 0.0 for no position.
    static double SpacingAt(int index);
    // The list position of a line height, -1 outside the list (the book's own 0.0 among them).
    static int SpacingIndexOf(double lineHeight);

    // The engine's face, size and line height as the dialog opens; the face the list selects first; which
    // faces the list offers.
    void Open(const CString& face, int size, double lineHeight, const CString& faceToSelect,
              std::function<bool(const CString&)> isOffered);

    void SelectFace(const CString& face);
    void SelectSpacing(int index);
    void Plus();
    void Minus();
    void SetKeepFace(bool keep);
    void SetKeepSize(bool keep);
    void SetKeepSpacing(bool keep);

    // What Apply sends: a value for each setting that changes in the engine (the book's own for a ticked
    // box); nothing for one that stays.
    struct Changes {
        std::optional<CString> face;
        std::optional<int> size;
        std::optional<double> lineHeight;
    };
    Changes Apply();

    const CString& ShownFace() const { return m_strShownFace; }
    int ShownSize() const { return m_nSize; }
    int ShownSpacingIndex() const { return m_nSpacingIndex; }
    bool KeepFace() const { return m_bKeepFace; }
    bool KeepSize() const { return m_bKeepSize; }
    bool KeepSpacing() const { return m_bKeepSpacing; }
    bool FaceListEnabled() const { return !m_bKeepFace; }
    bool SpacingListEnabled() const { return !m_bKeepSpacing; }
    bool PlusEnabled() const { return !m_bKeepSize && m_bPlusEnabled; }
    bool MinusEnabled() const { return !m_bKeepSize && m_bMinusEnabled; }
    // There are changes that Apply has not sent yet.
    bool Changed() const { return m_bChanged; }

private:
    void ShowFace(const CString& face);

    std::function<bool(const CString&)> m_isOffered;
    CString m_strFaceToSelect;
    CString m_strShownFace;
    int m_nSize = 0;
    int m_nSpacingIndex = -1;
    bool m_bKeepFace = false;
    bool m_bKeepSize = false;
    bool m_bKeepSpacing = false;
    bool m_bPlusEnabled = true;
    bool m_bMinusEnabled = true;
    bool m_bChanged = false;
    // What the engine holds: what Apply compares with.
    CString m_strFaceAtOpen;
    int m_nSizeAtOpen = 0;
    double m_dSpacingAtOpen = 0.0;
};
