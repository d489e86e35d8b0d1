#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

namespace vx {

// Window flags: tested by refreshes so that they never open a window.
struct WindowFlags {
    bool Trn_ON = false;        // transmit window active
    bool Receive_ON = false;    // a bank receive is running (one program dump per request)
    bool Win_Lib = false;       // bank manager window open
    int Win_Main = 0;           // 1 while the global-parameters window is open
    int Win_GENE = 0;           // 1 once the program-genetics panel opened (never cleared)
    int Win_Open_SN = 0;        // 1 while the snapshots window is open
    int Win_split = 0;          // 1 while the key picker is open
    int Win_MIDI_IO = 0;        // 1 while the MIDI setup window is open
    bool VPiano_Win = false;    // on-screen keyboard window open
    bool WriteSnd_Win = false;  // the "Write Program" window waits for an acknowledgement
    int OKSelect = 0;           // button that closed the question box; 1 confirms, 0 none
};

} // namespace vx
