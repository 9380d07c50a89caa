// The detail list's selection without a window: clicks with Ctrl and Shift, the band, and the arrow keys.
// Rows are positions in the list; the selection holds the books' library indices.
#pragma once

#include <vector>

#include "BookItem.h"

namespace booklist {

struct Selection {
    std::vector<int> selected;  // library indices, in the order of selection
    int anchorRow = -1;         // fixed end of a Shift range
    int focusRow = -1;          // keyboard focus
    int rangeEndRow = -1;       // moving end of a Shift range
};

bool IsSelected(const Selection& selection, int libraryIndex);
// The book of the row alone.
void SelectSingle(Selection& selection, const std::vector<CBookItem*>& rows, int row);
// A click on a row. Ctrl adds or removes the book, Shift takes the rows from the anchor; with a bookcase
// chosen (bookcase is its index; -1 for the whole library) both keep to the first selected book's
// bookcase. True when the click fell on a selected book without a key: the selection stays for a drag.
bool ClickRow(Selection& selection, const std::vector<CBookItem*>& rows, int row, bool ctrl, bool shift,
              int bookcase);
// The books of the rows, in row order.
void SelectRows(Selection& selection, const std::vector<CBookItem*>& rows, const std::vector<int>& rowList);

// Up (-1) and Down (+1): the next row becomes the one selected; false when nothing moved.
bool StepSelection(Selection& selection, const std::vector<CBookItem*>& rows, int direction);
// Ctrl+Up and Ctrl+Down: only the focus moves; the row it lands on, -1 on an empty list.
int StepFocus(Selection& selection, const std::vector<CBookItem*>& rows, int direction);
// Shift+Up and Shift+Down: the range's moving end; false at the first or last row.
bool StepRange(Selection& selection, const std::vector<CBookItem*>& rows, int direction);

}  // namespace booklist
