#pragma once
// The four parts of the shared state that most program work reads together:
// the edit program, the bank mirror, the synthesizer talked to and the
// engine's send state. A bundle of references, passed by value; the state
// it names outlives every holder of it.

#include "state/BankState.h"
#include "state/EditorState.h"
#include "state/EngineState.h"
#include "state/SynthState.h"

namespace vx {

struct ProgramParts {
    EditorState& editor;
    BankState& bank;
    SynthState& synth;
    EngineState& engine;
};

// The same four parts for a services struct filled member by member, which
// takes it as a base (null until set).
struct ProgramPartPointers {
    EditorState* editor = nullptr; // the edit program, the echo guard, LIVEEDIT
    BankState* bank = nullptr;     // the bank mirror and the program copy buffer
    SynthState* synth = nullptr;   // the model and the channel
    EngineState* engine = nullptr; // where the last dump sent is kept
    void setParts(ProgramParts parts)
    {
        editor = &parts.editor;
        bank = &parts.bank;
        synth = &parts.synth;
        engine = &parts.engine;
    }
};

// The route of the program dumps sent from these parts.
inline DumpRoute dumpRoute(ProgramParts parts, SysexSender& sender)
{
    return dumpRoute(parts.synth, parts.engine, sender);
}

} // namespace vx
