#include "LoadChain.h"

int CLoadChain::Start(int count) {
    ++m_nRun;
    m_nCount = count;
    m_bRunning = true;
    LoadFrom(0);
    return m_nRun;
}

void CLoadChain::ItemLoaded(int run, int index) {
    if (!IsCurrent(run, index)) return;
    m_steps.done(run, index);
    if (IsCurrent(run, index)) LoadFrom(index + 1);
}

// Items that cannot load are done at once; any step may start another walk, which ends this loop.
void CLoadChain::LoadFrom(int index) {
    const int run = m_nRun;
    for (m_nIndex = index; m_nIndex < m_nCount; ++m_nIndex) {
        if (m_steps.load(run, m_nIndex) || run != m_nRun) return;
        m_steps.done(run, m_nIndex);
        if (run != m_nRun) return;
    }
    m_bRunning = false;
    m_steps.finished(run);
}
