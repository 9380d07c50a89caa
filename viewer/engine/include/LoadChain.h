// A walk of hidden page loads, one at a time, as searches and thumbnails make them: each item is loaded
// into its own view, reports when its document is ready (or was given up), and the next one starts. A new
// walk ends the one before, whose late reports are then ignored; an item that cannot be loaded at all is
// passed over, so that the walk always comes to its end. Display-free: the owner loads the views.
#pragma once

#include <functional>

class CLoadChain {
public:
    struct Steps {
        // Starts loading item index of walk `run`; false when it cannot be loaded at all.
        std::function<bool(int run, int index)> load;
        // Item index is done: loaded, given up or passed over.
        std::function<void(int run, int index)> done;
        // Every item of the walk is done.
        std::function<void(int run)> finished;
    };

    explicit CLoadChain(Steps steps) : m_steps(std::move(steps)) {}

    // Starts a walk over count items and returns its number; ends the walk before it.
    int Start(int count);
    // Ends the walk without finishing it.
    void Cancel() { ++m_nRun, m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    int GetRun() const { return m_nRun; }
    // Whether a report of item index of walk run is the one the walk waits for.
    bool IsCurrent(int run, int index) const { return m_bRunning && run == m_nRun && index == m_nIndex; }

    // The item's view is ready (or was given up); the owner has taken what it needs from it. Stale reports
    // are ignored.
    void ItemLoaded(int run, int index);

private:
    void LoadFrom(int index);

    Steps m_steps;
    int m_nRun = 0;
    int m_nIndex = 0;
    int m_nCount = 0;
    bool m_bRunning = false;
};
