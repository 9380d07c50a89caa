/*
 * Follows the font dialog's state from opening to Apply, without a dialog. Open takes the engine's
 * face, size and line height; the Keep boxes, the size buttons and the two lists then change what
 * is shown, and Apply returns what has to be sent. An empty face, size 0 and line height 0.0 stand
 * for the book's own look. Apply also moves the reference for the next comparison, so the order of
 * calls matters in these tests.
 */
#include "FontOptionState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<CString> kFaces = {u"DejaVu Sans", u"DejaVu Serif", u"Noto Sans"};

// Passed to Open as the test of whether a face is in the list; the name has to match exactly.
bool Offered(const CString& face) {
    for (const CString& f : kFaces)
        if (f == face) return true;
    return false;
}

// Without a faceToSelect the dialog opens on the engine's own face; passing one lets the shown
// face differ from the engine's from the start.
CFontOptionState OpenOn(const CString& face, int size, double lineHeight, const CString& faceToSelect = {}) {
    CFontOptionState state;
    state.Open(face, size, lineHeight, faceToSelect.IsEmpty() ? face : faceToSelect, Offered);
    return state;
}

// Line heights between two entries still find a row: 1.3 gives row 1 and 2.24 gives row 4. Outside
// 0.8 to just under 2.25 there is no row, which is -1, and asking for row -1 gives 0.0, the book's
// own spacing.
TEST(FontOptionState, SpacingListPositions) {
    struct Case {
        double lineHeight;
        int index;
    };
    const Case cases[] = {{0.0, -1}, {0.75, -1}, {0.8, 0}, {1.0, 0},  {1.3, 1},
                          {1.5, 2},  {1.75, 3},  {2.0, 4}, {2.24, 4}, {2.25, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CFontOptionState::SpacingIndexOf(c.lineHeight), c.index) << c.lineHeight;
    EXPECT_DOUBLE_EQ(CFontOptionState::SpacingAt(2), 1.5);
    EXPECT_DOUBLE_EQ(CFontOptionState::SpacingAt(-1), 0.0);
}

TEST(FontOptionState, TheBooksOwnLookOpensWithEveryKeepBoxTickedAndNothingToSend) {
    CFontOptionState state = OpenOn(CString(), 0, 0.0);
    EXPECT_TRUE(state.KeepFace() && state.KeepSize() && state.KeepSpacing());
    EXPECT_FALSE(state.FaceListEnabled() || state.PlusEnabled() || state.MinusEnabled() ||
                 state.SpacingListEnabled());
    EXPECT_FALSE(state.Changed());
    EXPECT_EQ(state.ShownSpacingIndex(), -1);

    // Clearing the boxes offers 14 and "1.5"; the face list waits for a choice.
    state.SetKeepSize(false);
    state.SetKeepSpacing(false);
    state.SetKeepFace(false);
    EXPECT_EQ(state.ShownSize(), 14);
    EXPECT_EQ(state.ShownSpacingIndex(), 2);
    EXPECT_TRUE(state.PlusEnabled() && state.MinusEnabled() && state.SpacingListEnabled());
    EXPECT_TRUE(state.Changed());
    const CFontOptionState::Changes changes = state.Apply();
    EXPECT_FALSE(changes.face) << "no face is shown, so none is sent";
    EXPECT_EQ(changes.size, 14);
    EXPECT_EQ(changes.lineHeight, 1.5);
    // Apply has taken 14 and 1.5 as the engine's new values, so nothing is left to send.
    EXPECT_FALSE(state.Changed());
}

// The last step is shortened to land on the bound: 24 + 4 becomes 26, and 12 - 4 becomes 10. The
// button on that side is then disabled.
TEST(FontOptionState, SizeStepsByFourBetweenTenAndTwentySix) {
    CFontOptionState state = OpenOn(u"Noto Sans", 12, 1.0);
    const int up[] = {16, 20, 24, 26};
    for (int size : up) {
        EXPECT_TRUE(state.PlusEnabled()) << size;
        state.Plus();
        EXPECT_EQ(state.ShownSize(), size);
    }
    EXPECT_FALSE(state.PlusEnabled());
    EXPECT_TRUE(state.MinusEnabled());

    CFontOptionState down = OpenOn(u"Noto Sans", 12, 1.0);
    down.Minus();
    EXPECT_EQ(down.ShownSize(), 10);
    EXPECT_FALSE(down.MinusEnabled());
    EXPECT_TRUE(down.PlusEnabled());
}

TEST(FontOptionState, ApplySendsOnlyWhatDiffersFromTheEngine) {
    CFontOptionState state = OpenOn(u"Noto Sans", 12, 1.5);
    EXPECT_FALSE(state.KeepFace() || state.KeepSize() || state.KeepSpacing());
    CFontOptionState::Changes changes = state.Apply();
    EXPECT_FALSE(changes.face || changes.size || changes.lineHeight);

    // A size applied, then the starting size applied again: both reach the engine.
    state.Plus();
    // The comparison is with the last size applied, not the one the dialog opened with. That is
    // why going back to 12 is sent, and why the later Apply leaves the size out.
    EXPECT_EQ(state.Apply().size, 16);
    state.Minus();
    EXPECT_EQ(state.Apply().size, 12);

    state.SelectFace(u"DejaVu Serif");
    state.SelectSpacing(4);
    changes = state.Apply();
    EXPECT_EQ(changes.face, CString(u"DejaVu Serif"));
    EXPECT_EQ(changes.lineHeight, 2.0);
    EXPECT_FALSE(changes.size);
}

TEST(FontOptionState, ATickedBoxSendsTheBooksOwnValueAtEveryApply) {
    CFontOptionState state = OpenOn(u"Noto Sans", 12, 1.5);
    state.SetKeepFace(true);
    state.SetKeepSize(true);
    state.SetKeepSpacing(true);
    // The second round matters: a ticked box is sent again even though the first Apply already
    // sent the same value.
    for (int i = 0; i < 2; ++i) {
        const CFontOptionState::Changes changes = state.Apply();
        EXPECT_EQ(changes.face, CString());
        EXPECT_EQ(changes.size, 0);
        EXPECT_EQ(changes.lineHeight, 0.0);
    }
    // Cleared again, the boxes send what the dialog shows, though it is what the dialog opened with.
    state.SetKeepFace(false);
    state.SetKeepSize(false);
    state.SetKeepSpacing(false);
    const CFontOptionState::Changes changes = state.Apply();
    EXPECT_EQ(changes.face, CString(u"Noto Sans"));
    EXPECT_EQ(changes.size, 12);
    EXPECT_EQ(changes.lineHeight, 1.5);
}

// The face the user chose stays shown and is the one applied, whichever "Keep Original" box is ticked and
// cleared in between.
TEST(FontOptionState, AChosenFaceSurvivesTheKeepBoxes) {
    // Each box is toggled through a member pointer on a fresh state. Toggling the size or spacing
    // box must not reset the face any more than toggling the face box does.
    const struct {
        const char* name;
        void (CFontOptionState::*toggle)(bool);
    } boxes[] = {{"face", &CFontOptionState::SetKeepFace},
                 {"size", &CFontOptionState::SetKeepSize},
                 {"spacing", &CFontOptionState::SetKeepSpacing}};
    for (const auto& box : boxes) {
        CFontOptionState state = OpenOn(u"Noto Sans", 12, 1.5, u"DejaVu Sans");
        EXPECT_EQ(state.ShownFace(), CString(u"DejaVu Sans")) << box.name;
        state.SelectFace(u"DejaVu Serif");
        (state.*box.toggle)(true);
        (state.*box.toggle)(false);
        EXPECT_EQ(state.ShownFace(), CString(u"DejaVu Serif")) << box.name;
        EXPECT_EQ(state.Apply().face, CString(u"DejaVu Serif")) << box.name;
    }
}

TEST(FontOptionState, AFaceTheListDoesNotOfferIsNeitherShownNorSent) {
    CFontOptionState state = OpenOn(u"Time New Roman", 12, 1.0);
    EXPECT_EQ(state.ShownFace(), CString());
    // The size change gives Apply something to send, so the missing face is not just the result of
    // an unchanged dialog.
    state.Plus();
    EXPECT_FALSE(state.Apply().face);
}

}  // namespace
