/*
 * Holds the dialog's choices beside a record of the values last opened with or sent. Open fills
 * both, the setters change only the choices and mark them unsent, and Apply returns the
 * differences and brings the record up to date. An empty face, a size of 0 and a spacing of 0.0
 * stand for the book's own value throughout.
 */
#include "FontOptionState.h"

#include <utility>

double CFontOptionState::SpacingAt(int index) {
    if (index < 0 || index >= kSpacingCount) return 0.0;
    return 1.0 + index * 0.25;
}

int CFontOptionState::SpacingIndexOf(double lineHeight) {
    // A spacing between two entries takes the lower one: 1.6 gives 2.4 and so index 2, which is
    // 1.5. The book's 0.0 gives -4 and 2.25 gives 5, both outside the list.
    const double position = (lineHeight - 1.0) * 4.0;
    // Truncated toward zero, so that a spacing just under 1 still counts as the first.
    if (position <= -1.0 || position >= kSpacingCount) return -1;
    return int(position);
}

void CFontOptionState::Open(const CString& face, int size, double lineHeight, const CString& faceToSelect,
                            std::function<bool(const CString&)> isOffered) {
    m_isOffered = std::move(isOffered);
    m_nSpacingIndex = SpacingIndexOf(lineHeight);
    // Records the listed spacing instead of the exact one. An engine value of 1.6 is kept as 1.5,
    // so Apply does not take the rounding for a choice of the user.
    m_dSpacingAtOpen = SpacingAt(m_nSpacingIndex);
    m_nSize = m_nSizeAtOpen = size;
    m_strFaceToSelect = faceToSelect;
    m_strFaceAtOpen = face;
    // Needs the test stored above, which decides whether the face may be shown.
    ShowFace(faceToSelect);
    m_bPlusEnabled = m_bMinusEnabled = true;
    if (size <= kMinSize)
        m_bMinusEnabled = false;
    else if (size >= kMaxSize)
        m_bPlusEnabled = false;
    SetKeepFace(face.IsEmpty());
    SetKeepSize(size == 0);
    SetKeepSpacing(m_dSpacingAtOpen == 0.0);
    // Comes last because the three setters above each mark a change, and opening is none.
    m_bChanged = false;
}

void CFontOptionState::ShowFace(const CString& face) {
    // A face the list does not offer is shown as empty, and Apply does not send an empty face
    // unless its box is ticked.
    m_strShownFace = m_isOffered && m_isOffered(face) ? face : CString();
}

void CFontOptionState::SelectFace(const CString& face) {
    ShowFace(face);
    m_bChanged = true;
}

void CFontOptionState::SelectSpacing(int index) {
    m_nSpacingIndex = index >= 0 && index < kSpacingCount ? index : -1;
    m_bChanged = true;
}

void CFontOptionState::Plus() {
    m_nSize += kSizeStep;
    m_bMinusEnabled = true;
    m_bPlusEnabled = m_nSize < kMaxSize;
    // A step past the end lands on it: 24 goes to 28 and is brought back to 26.
    if (!m_bPlusEnabled) m_nSize = kMaxSize;
    m_bChanged = true;
}

void CFontOptionState::Minus() {
    m_nSize -= kSizeStep;
    m_bPlusEnabled = true;
    m_bMinusEnabled = m_nSize > kMinSize;
    if (!m_bMinusEnabled) m_nSize = kMinSize;
    m_bChanged = true;
}

void CFontOptionState::SetKeepFace(bool keep) {
    m_bKeepFace = keep;
    // The list keeps what the user chose; only an empty one takes the face it opened with.
    if (!keep && m_strShownFace.IsEmpty()) ShowFace(m_strFaceToSelect);
    m_bChanged = true;
}

void CFontOptionState::SetKeepSize(bool keep) {
    m_bKeepSize = keep;
    if (!keep) {
        // The book's own size of 0 is no start for the steps, so clearing the box begins at 14.
        if (m_nSize == 0) m_nSize = kSizeWhenChosen;
        m_bPlusEnabled = m_bMinusEnabled = true;
    }
    m_bChanged = true;
}

void CFontOptionState::SetKeepSpacing(bool keep) {
    m_bKeepSpacing = keep;
    if (!keep && m_nSpacingIndex < 0) m_nSpacingIndex = kSpacingWhenChosen;
    m_bChanged = true;
}

CFontOptionState::Changes CFontOptionState::Apply() {
    m_bChanged = false;
    Changes changes;
    // A ticked box sends the book's own value every time, and the engine then holds it: clearing the box
    // later sends the shown value again.
    const CString face = m_bKeepFace ? CString() : m_strShownFace;
    if (m_bKeepFace || (!face.IsEmpty() && face != m_strFaceAtOpen)) changes.face = m_strFaceAtOpen = face;
    const int size = m_bKeepSize ? 0 : m_nSize;
    // The chained assignment also updates the record, so a second Apply with the same size and a
    // clear box sends none.
    if (m_bKeepSize || size != m_nSizeAtOpen) changes.size = m_nSizeAtOpen = size;
    const double spacing = m_bKeepSpacing ? 0.0 : SpacingAt(m_nSpacingIndex);
    // Comparing doubles exactly works here, as both sides are 0.0 or come from SpacingAt.
    if (m_bKeepSpacing || spacing != m_dSpacingAtOpen) changes.lineHeight = m_dSpacingAtOpen = spacing;
    return changes;
}
