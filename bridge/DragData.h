// The data object that the drag callbacks are lent: what a drag carries, taken from the window system's
// data of the drag.
#pragma once

#include <vector>

#include "Loomwork.h"

typedef struct _GtkSelectionData GtkSelectionData;

namespace drag {

class DragData final : public IDataObject {
public:
    int HasFormat(DragDataFormat format) const override;
    CString GetText(DragDataFormat format) const override;
    int GetItemCount(DragDataFormat format) const override;
    CString GetItem(DragDataFormat format, int index) const override;

    void SetText(const CString& text) { m_text = text, m_hasText = true; }
    void SetHtml(const CString& html) { m_html = html, m_hasHtml = true; }
    // The addresses of a text/uri-list; the local files among them become the files.
    void SetUris(const std::vector<CString>& uris);
    // Takes the data of one answer of the drag's source, by its target; false for a target it does not know.
    bool Take(GtkSelectionData* data);

private:
    const std::vector<CString>* ListOf(DragDataFormat format) const;

    CString m_text, m_html;
    bool m_hasText = false, m_hasHtml = false;
    std::vector<CString> m_uris, m_files;
};

}  // namespace drag
