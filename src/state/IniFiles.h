#pragma once
// The three text settings files of the settings folder: the main settings
// "qvzvxpro.ini", the per-model MIDI settings "vxmidst.ini" / "vxmidst_arc.ini"
// and the preferences "tq48rf.ini". Pure parsing and formatting: bytes in,
// values out, and back. Nothing here touches the disk.
//
// Common form: plain text, one value a line, lines addressed by number from 0.
// Lines end in LF, CR LF or CR (all three are read; LF is written). A file is
// read into a fixed line buffer; a file with more lines than its buffer holds
// is refused whole and nothing of it is applied. Every value is range-checked:
// a missing, non-numeric or out-of-range line gives that value's default, so
// nothing a file holds can put, say, a channel of 200 into a message header.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/AppState.h"
#include "program/VX_Program.h"

namespace vx {

// Names of the files kept in the settings folder. The model-dependent names
// are chosen from the model selected at the moment of each call.
namespace App_Module {
constexpr std::string_view FILE_Name_INI() { return "qvzvxpro.ini"; }
constexpr std::string_view FILE_Name_PREF() { return "tq48rf.ini"; }
constexpr std::string_view FILE_Name_MIDI(bool arc) { return arc ? "vxmidst_arc.ini" : "vxmidst.ini"; }
constexpr std::string_view Data_File_Name(bool arc) { return arc ? "thevorta_arc.dat" : "thevorta.dat"; }
// The programs of the model's bank the synthesizer lacks (files/UnsentFile.h).
constexpr std::string_view Unsent_File_Name(bool arc) { return arc ? "vxunsent_arc.ini" : "vxunsent.ini"; }
} // namespace App_Module

// Line buffers: the main settings file holds at most 101 lines, the others 41.
inline constexpr std::size_t kMainSettingsMaxLines = 101;
inline constexpr std::size_t kMidiSettingsMaxLines = 41;
inline constexpr std::size_t kPreferencesMaxLines = 41;

// Splits a file into lines at LF, CR LF or CR. A terminator at the very end
// adds no empty line, and an empty file is one empty line (a read always
// yields at least one line). Refused (nullopt) when there are more than
// maxLines lines.
std::optional<std::vector<std::string>> splitSettingsLines(std::span<const std::uint8_t> bytes,
                                                           std::size_t maxLines);

// The decimal number at the start of a line: optional blanks, an optional
// sign, digits with an optional fraction and exponent ("12", "-1", "0.5",
// "2e1", "7 apples"). Nullopt when the line starts with no number or the
// number is not finite.
std::optional<double> leadingNumber(std::string_view line);

// The leading number truncated toward zero, when it lies within [min, max].
std::optional<std::int64_t> leadingInteger(std::string_view line, std::int64_t min, std::int64_t max);

// Joins lines into a file, each line ended by LF. A CR or LF inside a value
// would shift every later line, so each becomes a blank.
Block joinSettingsLines(std::span<const std::string> lines);

// Port numbers are rows of the port lists (at most 128 ports a list), -1 for none.
inline constexpr std::int64_t kPortNumberMin = -1;
inline constexpr std::int64_t kPortNumberMax = 127;

// ---- Main settings file: 49 lines written -------------------------------
//   0, 1   carried unchanged from the read (never interpreted)
//   2, 3, 4 synthesizer input, output, keyboard input port numbers
//   29     MIDI channel 0-15
//   32     note-on velocity 1-127 (a missing line gives 100)
//   33     reserved number, written back as read
//   34     model: a value above 0 is ARC, anything else the first model
//   every other line up to 48 is empty
inline constexpr std::size_t kMainSettingsLineCount = 49;
inline constexpr std::int64_t kDefaultVelocity = 100;

struct MainSettings {
    std::array<std::string, kMainSettingsMaxLines> lines{};   // the file's lines as read
    std::int64_t MIDI_IN_NUMBER = 0;
    std::int64_t MIDI_OUT_NUMBER = 0;
    std::int64_t MIDI_KBD_NUMBER = 0;
    std::int64_t MIDI_CH = 0;
    std::int64_t MIDIVolume = kDefaultVelocity;
    std::int64_t reserved = 0;
    bool VX_ARC = true;
    // The file ran past the 101 lines of the line buffer: the buffer keeps
    // lines 0-100 (so lines 0 and 1 are still written back) and nothing else
    // is applied.
    bool overflowed = false;
};

// The values of a main settings file. A file of more than 101 lines gives
// its first 101 lines and `overflowed`, and no value.
std::optional<MainSettings> parseMainSettings(std::span<const std::uint8_t> bytes);
Block formatMainSettings(const MainSettings& settings);
// The values of a read put into the shared state (line buffer included).
void applyMainSettings(const MainSettings& settings, AppState& state);
// What the shared state holds now, for a write.
MainSettings mainSettingsFrom(const AppState& state);

// ---- MIDI settings file: 10 lines written ------------------------------
//   0, 1, 2 port numbers: synthesizer input, output, keyboard input
//   3, 4, 5 port names: synthesizer input, keyboard input, output
//   6      "on"/"off": clock thru; "on" turns it on, anything else leaves it
//   7      "on"/"off": anything but "off" reads as on
//   8      always "off", read but unused
//   9      "on"/"off": "on" is on, anything else off
inline constexpr std::size_t kMidiSettingsLineCount = 10;

// MidiSettings (the values of this file) is the shared state's `ports` part.

std::optional<MidiSettings> parseMidiSettings(std::span<const std::uint8_t> bytes);
Block formatMidiSettings(const MidiSettings& settings);
// The values of a read put into the shared state's ports (`state.ports`); a
// write formats `state.ports` itself.
void applyMidiSettings(const MidiSettings& settings, MidiSettings& ports);

// ---- Preferences file: 27 lines written --------------------------------
//   0-5    texts carried from run to run (PrefColor 0-5)
//   6-26   Pref_Control 0-20 as decimal integers
inline constexpr std::size_t kPreferencesLineCount = 27;
inline constexpr std::size_t kPrefColorsKept = 6;
inline constexpr std::size_t kPrefControlCount = 21;

struct Preferences {
    std::array<std::string, kPrefColorsKept> PrefColor{};
    std::array<std::int64_t, kPrefControlCount> Pref_Control{1};   // entry 0 starts at 1
};

// Pref_Control 0: mouse-wheel step, 1 or -1 (default 1); 1: knob drag mode
// 0-2 (default 0); 2: start/stop method 0-1 (default 0); 3-20: any integer.
std::optional<Preferences> parsePreferences(std::span<const std::uint8_t> bytes);
Block formatPreferences(const Preferences& prefs);
void applyPreferences(const Preferences& prefs, AppState& state);
Preferences preferencesFrom(const AppState& state);

} // namespace vx
