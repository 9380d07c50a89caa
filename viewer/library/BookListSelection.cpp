/*
 * Keeps the detail list's selection in step with clicks and keys. Selected books are held by
 * library index, while anchor, focus and range end are positions in the rows passed in, so after a
 * reorder those three may point at other books. Clicks and range steps rebuild or edit the
 * selected list; ranges run from the anchor to the row reached.
 */
#include "BookListSelection.h"

#include <algorithm>

#include "CoverGridLayout.h"

namespace booklist {

namespace {

bool ValidRow(const std::vector<CBookItem*>& rows, int row) {
    return row >= 0 && size_t(row) < rows.size() && rows[row];
}

// The rows from one end to the other, in that direction; with a bookcase only the books of keepParent.
void SelectRange(Selection& selection, const std::vector<CBookItem*>& rows, int from, int to, int bookcase,
                 int keepParent) {
    // Rebuilt from nothing each time, so a range can shrink as well as grow. Null rows inside it
    // are skipped.
    selection.selected.clear();
    for (int row : covergrid::RangeCells(from, to))
        if (ValidRow(rows, row) && (bookcase == -1 || rows[row]->m_nParentIndex == keepParent))
            selection.selected.push_back(rows[row]->m_nIndex);
}

}  // namespace

bool IsSelected(const Selection& selection, int libraryIndex) {
    return std::find(selection.selected.begin(), selection.selected.end(), libraryIndex) !=
           selection.selected.end();
}

void SelectSingle(Selection& selection, const std::vector<CBookItem*>& rows, int row) {
    if (!ValidRow(rows, row)) return;
    selection.selected = {rows[row]->m_nIndex};
    selection.anchorRow = selection.focusRow = selection.rangeEndRow = row;
}

// True only for a plain click on a row already selected, which leaves the whole selection as it
// was; every other case has been dealt with here and gives false.
bool ClickRow(Selection& selection, const std::vector<CBookItem*>& rows, int row, bool ctrl, bool shift,
              int bookcase) {
    if (!ValidRow(rows, row)) return false;
    const CBookItem& book = *rows[row];
    // With nothing selected, Ctrl and Shift make no difference. This also guarantees that front()
    // below has an element.
    if (selection.selected.empty()) {
        SelectSingle(selection, rows, row);
        return false;
    }
    // The parent of the first selected book stands for the whole selection. When that book is not
    // among the rows, the clicked book's own parent is used, so the comparisons below pass.
    const int firstParent = [&] {
        for (const CBookItem* r : rows)
            if (r && r->m_nIndex == selection.selected.front()) return r->m_nParentIndex;
        return book.m_nParentIndex;
    }();
    if (ctrl) {
        auto found = std::find(selection.selected.begin(), selection.selected.end(), book.m_nIndex);
        // Taking a book out leaves the anchor and focus where they were.
        if (found != selection.selected.end()) {
            selection.selected.erase(found);
            return false;
        }
        selection.anchorRow = row;
        if (bookcase == -1 || firstParent == book.m_nParentIndex)
            selection.selected.push_back(book.m_nIndex);
        else
            selection.selected = {book.m_nIndex};
        return false;
    }
    if (shift) {
        if ((bookcase > 0 && firstParent != book.m_nParentIndex) || !ValidRow(rows, selection.anchorRow)) {
            selection.selected = {book.m_nIndex};
            selection.anchorRow = row;
        } else {
            // The anchor stays put, so successive Shift clicks span from the same row: with the
            // anchor at 2, a click on 5 selects 2 to 5, and one on 3 then selects 2 to 3.
            SelectRange(selection, rows, selection.anchorRow, row, bookcase,
                        rows[selection.anchorRow]->m_nParentIndex);
        }
        selection.rangeEndRow = selection.focusRow = row;
        return false;
    }
    if (IsSelected(selection, book.m_nIndex)) return true;
    SelectSingle(selection, rows, row);
    return false;
}

// Replaces the selected books only; anchor, focus and range end keep their rows.
void SelectRows(Selection& selection, const std::vector<CBookItem*>& rows, const std::vector<int>& rowList) {
    selection.selected.clear();
    for (int row : rowList)
        if (ValidRow(rows, row)) selection.selected.push_back(rows[row]->m_nIndex);
}

bool StepSelection(Selection& selection, const std::vector<CBookItem*>& rows, int direction) {
    const int n = int(rows.size());
    if (n == 0) return false;
    // A negative focus counts as row 0, so a first step down selects row 1.
    const int focus = std::max(selection.focusRow, 0);
    const int target = std::clamp(focus + direction, 0, n - 1);
    SelectSingle(selection, rows, target);
    return true;
}

int StepFocus(Selection& selection, const std::vector<CBookItem*>& rows, int direction) {
    const int n = int(rows.size());
    if (n == 0) return -1;
    // Unlike StepSelection, a missing focus lands on row 0 whatever the direction. The selected
    // books do not change, but the anchor follows, so a later range starts here.
    selection.focusRow = selection.focusRow < 0 ? 0 : std::clamp(selection.focusRow + direction, 0, n - 1);
    selection.anchorRow = selection.focusRow;
    return selection.focusRow;
}

bool StepRange(Selection& selection, const std::vector<CBookItem*>& rows, int direction) {
    const int n = int(rows.size());
    const int end = std::max(selection.rangeEndRow, 0);
    const int target = end + direction;
    // A step past either end is refused and changes nothing, where the other two steps stop at the
    // edge.
    if (n == 0 || target < 0 || target >= n) return false;
    selection.rangeEndRow = target;
    if (selection.anchorRow < 0) selection.anchorRow = target;
    // With -1 for the bookcase no row is filtered by parent, and the final 0 is not read.
    SelectRange(selection, rows, selection.anchorRow, target, -1, 0);
    selection.focusRow = target;
    return true;
}

}  // namespace booklist
