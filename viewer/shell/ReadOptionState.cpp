/*
 * Keeps the values last applied, so that Apply can tell a real difference from a change that was
 * undone.
 */
#include "ReadOptionState.h"

ReadOptionValues CReadOptionState::Open(const CReadingOption& options) {
    m_applied = {options.m_nTheme, options.m_bReadBox, options.m_bHelpDlgNeverClose};
    m_bChanged = false;
    return m_applied;
}

bool CReadOptionState::Apply(ReadOptionValues shown, CReadingOption& options) {
    // Replaced before the comparison, so an unchosen theme alone does not count as a difference.
    if (shown.nTheme < 0) shown.nTheme = m_applied.nTheme;
    if (shown == m_applied) return false;
    m_bChanged = false;
    options.m_nTheme = shown.nTheme;
    options.m_bReadBox = shown.bReadBox;
    options.m_bHelpDlgNeverClose = shown.bHelpDlgNeverClose;
    m_applied = shown;
    return true;
}
