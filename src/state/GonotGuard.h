#pragma once
// The echo guard GONOT as a scope: set while received data or a whole
// program is pushed into the controls, so nothing is sent back, and cleared
// on every way out of that scope (return, early return, exception), so edits
// can never silently stop being sent.
//
// GONOT stays a plain flag, not a count: a guard that ends clears it, also
// when an outer guard is still open (the outer code then runs unguarded for
// the rest of its scope, as it always has).

namespace vx {

class GonotGuard {
public:
    explicit GonotGuard(bool& gonot) : m_gonot(gonot) { m_gonot = true; }
    ~GonotGuard() { m_gonot = false; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;

private:
    bool& m_gonot;
};

} // namespace vx
