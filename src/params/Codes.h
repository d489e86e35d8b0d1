#pragma once
// The numbers that travel between windows, controls and senders, named once:
// the command codes of buttons and menus, the kinds a parameter change is
// handed over with, the answers of a value pop-up and the value-text kinds.
// The numbers are the program's own and never change: settings and layouts
// written as numbers keep meaning the same thing.

#include <cstdint>

namespace vx {

// Command codes carried by owner-drawn buttons and menu items and run by the
// command dispatcher (ModuleNew::SendCommandMessage) or ModPop::OpenByCode.
namespace CommandCode {
inline constexpr std::int64_t kSend = 70;             // the editor's "Send"
inline constexpr std::int64_t kReceive = 71;          // "Receive": ask for the edit buffer
inline constexpr std::int64_t kBanks = 99;            // "Banks": opens nothing
inline constexpr std::int64_t kWrite = 104;           // "Write"
inline constexpr std::int64_t kGlobal = 106;          // "Global"
inline constexpr std::int64_t kPiano = 200;           // "Piano"
inline constexpr std::int64_t kBankManager = 501;
inline constexpr std::int64_t kProgramGenetics = 503;
inline constexpr std::int64_t kMorpher = 505;
inline constexpr std::int64_t kSnapshots = 506;
inline constexpr std::int64_t kPhantomBanks = 508;
inline constexpr std::int64_t kLastChanged = 776;     // the editor's "CHANGED" tab
inline constexpr std::int64_t kAddSnapshot = 800;
inline constexpr std::int64_t kFirstPage = 1000;      // editor page (code - 1000) ...
inline constexpr std::int64_t kLastPage = 1020;       // ... up to page 20
inline constexpr std::int64_t kNone = 9999;           // a button that raises its own event instead

constexpr std::int64_t page(std::int64_t index) { return kFirstPage + index; }
constexpr bool isPage(std::int64_t code) { return code >= kFirstPage && code <= kLastPage; }
} // namespace CommandCode

// Program operations of the list pop-ups (ModPop::ProgramListMenu).
namespace ProgramListCode {
inline constexpr std::int64_t kAppendBankProgram = 1;
inline constexpr std::int64_t kCopyEditProgram = 2;
inline constexpr std::int64_t kRenameBankProgram = 9;
inline constexpr std::int64_t kSaveSingleProgram = 12;
inline constexpr std::int64_t kLoadSingleProgram = 15;
} // namespace ProgramListCode

// How a control hands a value to its sender.
namespace ChangeKind {
inline constexpr std::int64_t kApply = 1;       // apply the value and send it
inline constexpr std::int64_t kAskTheList = 99; // ask the value pop-up for the value first
} // namespace ChangeKind

// What a pop-up menu answers when it closed without a choice (and what the
// value pop-ups pass on). Real answers are greater: value lists carry the
// value itself, which is never this low.
inline constexpr std::int64_t kMenuNoChoice = -99999;
// The oscillator-type chooser applied the choice itself: nothing more to do.
inline constexpr std::int64_t kMenuChooserShown = -9999999;

// Value-text kinds of the program parameters: how a control's value becomes
// its text (ValueTexts::SndValDes). Any other kind has no text.
namespace ValueKind {
inline constexpr std::int64_t kNumber = 0;          // the decimal value (also kinds 3, 8, 9, 11, 24)
inline constexpr std::int64_t kOffOn = 1;
inline constexpr std::int64_t kKey = 2;             // note name
inline constexpr std::int64_t kNumber3 = 3;
inline constexpr std::int64_t kBpm = 6;
inline constexpr std::int64_t kVoiceAssign = 7;
inline constexpr std::int64_t kNumber8 = 8;
inline constexpr std::int64_t kNumber9 = 9;
inline constexpr std::int64_t kCents2400 = 10;
inline constexpr std::int64_t kNumber11 = 11;
inline constexpr std::int64_t kKeyboardTrack = 12;
inline constexpr std::int64_t kPan = 13;
inline constexpr std::int64_t kCents = 14;
inline constexpr std::int64_t kLfoWave = 15;
inline constexpr std::int64_t kLfoFrequency = 16;
inline constexpr std::int64_t kLfoKeySync = 17;
inline constexpr std::int64_t kLfoSyncNote = 18;
inline constexpr std::int64_t kModSource = 19;      // also kind 42
inline constexpr std::int64_t kModDestination = 20;
inline constexpr std::int64_t kVoiceMode = 21;
inline constexpr std::int64_t kTimbreChannel = 22;
inline constexpr std::int64_t kKeyResponse = 23;
inline constexpr std::int64_t kNumber24 = 24;
inline constexpr std::int64_t kCtrl1 = 25;
inline constexpr std::int64_t kCtrl2 = 26;
inline constexpr std::int64_t kFilterType = 29;
inline constexpr std::int64_t kPreFxType = 30;
inline constexpr std::int64_t kEffectSwitch = 31;   // also kinds 33 and 35
inline constexpr std::int64_t kModFxType = 32;
inline constexpr std::int64_t kEffectSwitch33 = 33;
inline constexpr std::int64_t kRevDelayType = 34;
inline constexpr std::int64_t kEffectSwitch35 = 35;
inline constexpr std::int64_t kCarrierSource = 40;
inline constexpr std::int64_t kFormantShift = 41;
inline constexpr std::int64_t kModSource42 = 42;
inline constexpr std::int64_t kHold = 43;
inline constexpr std::int64_t kTimbreAssign = 50;
inline constexpr std::int64_t kArpType = 51;
inline constexpr std::int64_t kArpResolution = 52;
inline constexpr std::int64_t kPercent = 53;
inline constexpr std::int64_t kSteps = 54;
inline constexpr std::int64_t kOctaves = 55;
inline constexpr std::int64_t kOscType = 60;        // its value menu is the oscillator-type chooser
inline constexpr std::int64_t kVoices = 71;
} // namespace ValueKind

// Value-text kinds of the global parameters (GlobalTexts::GlbValDes): the
// shared plain kinds 0 and 1, and negative kinds of their own.
namespace GlobalValueKind {
inline constexpr std::int64_t kNumber = 0;          // the decimal value (also kinds -10, -16, -20)
inline constexpr std::int64_t kOffOn = 1;
inline constexpr std::int64_t kAutoPowerOff = -2;
inline constexpr std::int64_t kClock = -3;
inline constexpr std::int64_t kCtrlChangeType = -4;
inline constexpr std::int64_t kCvMode = -5;
inline constexpr std::int64_t kGatePolarity = -6;
inline constexpr std::int64_t kCvRange = -7;
inline constexpr std::int64_t kCvType = -8;
inline constexpr std::int64_t kNumber10 = -10;
inline constexpr std::int64_t kPlusOne = -11;   // the value plus one
inline constexpr std::int64_t kHiFreq = -12;
inline constexpr std::int64_t kIlluminateMode = -13;
inline constexpr std::int64_t kKnobMode = -14;
inline constexpr std::int64_t kLowFreq = -15;
inline constexpr std::int64_t kNumber16 = -16;
inline constexpr std::int64_t kMasterTune = -17;
inline constexpr std::int64_t kMidiCtrl = -18;
inline constexpr std::int64_t kMidiRouting = -19;
inline constexpr std::int64_t kNumber20 = -20;
inline constexpr std::int64_t kPosition = -21;
inline constexpr std::int64_t kPowerSaveMode = -22;
inline constexpr std::int64_t kPowerSaveTime = -23;
inline constexpr std::int64_t kFavourite = -24;   // a favourite program slot, with its name
inline constexpr std::int64_t kScale = -25;
inline constexpr std::int64_t kScaleKey = -26;
inline constexpr std::int64_t kSwMode = -27;
inline constexpr std::int64_t kSwPedalFunc = -28;
inline constexpr std::int64_t kPolarity = -29;
inline constexpr std::int64_t kSwSwFunc = -30;
inline constexpr std::int64_t kAssignableType = -31;
inline constexpr std::int64_t kCents = -33;   // cents, "c"
inline constexpr std::int64_t kChannelOrConst = -34;   // 1-8, then "const64"
} // namespace GlobalValueKind

} // namespace vx
