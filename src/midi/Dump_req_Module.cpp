#include "midi/Dump_req_Module.h"

#include "state/AppState.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"

namespace vx {

namespace {
constexpr const char* kCheckConnection = "Check connection.";
}

Dump_req_Module::Dump_req_Module(AppState& state, EngineViews& views, VX_MIDI_Module& midi)
    : m_state(state), m_views(views), m_midi(midi)
{
    m_timerED.setSingleShot(true);
    m_timerED.setInterval(kTimeoutMs);
    m_timerED.callOnTimeout([this] { TimerED_Action(); });
}

void Dump_req_Module::request(bool& flag)
{
    flag = true;
    m_midi.Send_REQUEST(sysex::kReqCurrent, 0);
    m_timerED.start();
}

void Dump_req_Module::req_DUMP_toLIB()
{
    request(WRITE_ADD_toLIB);
}

void Dump_req_Module::req_DUMP_toPhan()
{
    request(WRITE_ADD_toPHAN);
}

void Dump_req_Module::req_DUMP_toWRITE()
{
    // WRITE is the user's choice of the program shown: from here on neither
    // a pick held for the writes in line nor the end of a run replaces it,
    // so the dialog writes what the editor showed (and what the user did
    // since, the synthesizer's answer included).
    ++m_state.editor.editCount;
    ++m_state.editor.writesPressed;
    request(WRITE_ADD_toWRITE);
}

void Dump_req_Module::req_DUMP_toCOPY()
{
    request(WRITE_ADD_toCOPY);
}

void Dump_req_Module::askAgain()
{
    m_midi.Send_REQUEST(sysex::kReqCurrent, 0);
    if (WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toWRITE || WRITE_ADD_toCOPY)
        m_timerED.start();
}

void Dump_req_Module::completePending()
{
    VX_Program& edit = m_state.editor.EVL_EDIT;
    if (WRITE_ADD_toLIB) {
        WRITE_ADD_toLIB = false;
        if (m_views.library && edit.Data)
            m_views.library->fun_Add_Program(*edit.Data, edit.category());
    }
    if (WRITE_ADD_toPHAN) {
        WRITE_ADD_toPHAN = false;
        if (m_views.phantom)
            m_views.phantom->EXE_AddCurrentProg(edit.Name(), edit.category(), true);
    }
    if (WRITE_ADD_toWRITE) {
        WRITE_ADD_toWRITE = false;
        if (m_views.writeProgram)
            m_views.writeProgram->showWriteProgram();
    }
    if (WRITE_ADD_toCOPY) {
        WRITE_ADD_toCOPY = false;
        m_state.lists.PLIB.copy_Add_OneProgram(edit, true);
    }
}

void Dump_req_Module::TimerED_Action()
{
    // Cleared before anything is shown: a message box may run a nested event
    // loop, and a late dump arriving then must not carry the operation out too.
    const bool store = WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY;
    const bool write = WRITE_ADD_toWRITE;
    WRITE_ADD_toLIB = false;
    WRITE_ADD_toPHAN = false;
    WRITE_ADD_toCOPY = false;
    WRITE_ADD_toWRITE = false;
    if (store && m_views.messages)
        m_views.messages->message(kCheckConnection);
    if (write) {
        if (m_views.messages)
            m_views.messages->message(kCheckConnection);
        if (m_views.writeProgram)
            m_views.writeProgram->showWriteProgram();
    }
}

} // namespace vx
