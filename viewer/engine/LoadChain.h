// A walk of hidden page loads, one at a time, as searches and thumbnails make them: each item is loaded
// into its own view, reports when its document is ready, and the next one starts. A new walk ends the one
// before, whose late reports are then ignored; an item that fails to load, or never reports before its
// time-out, is passed over so that the walk always comes to its end. Display-free: the host loads views.
#pragma once

class CLoadChain {
public:
    class Host {
    public:
        virtual ~Host() = default;
        // Starts loading item index of walk `run`; false when it cannot be loaded at all.
        virtual bool LoadChainItem(int run, int index) = 0;
        // Arms the time-out after which the host calls TimedOut(run, index).
        virtual void ArmChainTimeout(int run, int index) = 0;
        // Item index is done (loaded or passed over).
        virtual void ChainItemDone(int run, int index) = 0;
        // Every item of the walk is done.
        virtual void ChainFinished(int run) = 0;
    };

    explicit CLoadChain(Host& host) : m_host(host) {}

    // Starts a walk over count items and returns its number; ends the walk before it.
    int Start(int count);
    // Ends the walk without finishing it.
    void Cancel() { ++m_nRun, m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    // Whether a report of item index of walk run is the one the walk waits for.
    bool IsCurrent(int run, int index) const { return m_bRunning && run == m_nRun && index == m_nIndex; }
    int GetCount() const { return m_nCount; }

    // The item's view is ready; the host has taken what it needs from it. Stale reports are ignored.
    void ItemLoaded(int run, int index);
    void TimedOut(int run, int index) { ItemLoaded(run, index); }

private:
    void LoadFrom(int index);

    Host& m_host;
    int m_nRun = 0;
    int m_nIndex = 0;
    int m_nCount = 0;
    bool m_bRunning = false;
};
