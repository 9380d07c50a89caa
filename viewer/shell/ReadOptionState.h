// What the settings dialog's "Read" tab decides without a display: the values it opens with, whether Apply
// is enabled, and what Apply stores in the reading options. Apply is enabled after any change by the user;
// an Apply that finds the values applied last changes nothing and leaves Apply enabled.
#pragma once

#include "ReadingOption.h"

struct ReadOptionValues {
    int nTheme = 0;  // 0 book look, 1 note look
    int bReadBox = 0;
    int bHelpDlgNeverClose = 0;
    bool operator==(const ReadOptionValues&) const = default;
};

class CReadOptionState {
public:
    // The values in force as the dialog opens: what it shows first and what Apply compares with.
    ReadOptionValues Open(const CReadingOption& options);
    // The user clicked a check box or chose a theme.
    void OnOptionChanged() { m_bChanged = true; }
    bool Changed() const { return m_bChanged; }
    bool ApplyEnabled() const { return m_bChanged; }
    // Stores the values shown (a theme of -1, none chosen, keeps the applied one) in options when they
    // differ from the values applied last; true when they did, and the pages must take them.
    bool Apply(ReadOptionValues shown, CReadingOption& options);

private:
    ReadOptionValues m_applied;
    bool m_bChanged = false;
};
