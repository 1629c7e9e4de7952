// How long analysis steps report progress: the window shows its wait window with a progress
// bar, the command-line tool ignores it. The defaults do nothing.
#pragma once

namespace vixo {

class KelmoProgress {
public:
    virtual ~KelmoProgress() = default;
    // Shows the wait window with this text.
    virtual void Begin(const char* text) { (void)text; }
    // Advances the bar by one step.
    virtual void Step() {}
    // Lets pending window messages run once.
    virtual void ProcessEvents() {}
    // Closes the wait window.
    virtual void End() {}
};

// The progress steps come where a loop index is a multiple of a quotient such as W div 9;
// for narrow areas that quotient is 0, and then every index counts.
inline bool IsProgressStep(int index, int modulus) { return modulus <= 0 || index % modulus == 0; }

}  // namespace vixo
