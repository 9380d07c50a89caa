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
    m_host.ChainItemDone(run, index);
    if (IsCurrent(run, index)) LoadFrom(index + 1);
}

// Items that cannot load are done at once; the host may start another walk from any of its calls.
void CLoadChain::LoadFrom(int index) {
    const int run = m_nRun;
    for (m_nIndex = index; m_nIndex < m_nCount; ++m_nIndex) {
        if (m_host.LoadChainItem(run, m_nIndex)) {
            if (run == m_nRun) m_host.ArmChainTimeout(run, m_nIndex);
            return;
        }
        if (run != m_nRun) return;
        m_host.ChainItemDone(run, m_nIndex);
        if (run != m_nRun) return;
    }
    m_bRunning = false;
    m_host.ChainFinished(run);
}
