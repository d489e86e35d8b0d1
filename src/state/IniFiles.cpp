#include "state/IniFiles.h"

#include <charconv>
#include <cmath>

namespace vx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string numberLine(std::int64_t value) { return std::to_string(value); }

std::string_view lineAt(std::span<const std::string> lines, std::size_t index)
{
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
}

std::int64_t integerOr(std::string_view line, std::int64_t min, std::int64_t max, std::int64_t fallback)
{
    return leadingInteger(line, min, max).value_or(fallback);
}

const char* onOff(bool on) { return on ? "on" : "off"; }

// A whole-number line of a settings file: its range and default and the field
// of the file's values it fills. Reading and writing run over one table, so a
// line's number and range are stated once.
template <typename Settings>
struct NumberLine {
    std::size_t line;
    std::int64_t min;
    std::int64_t max;
    std::int64_t fallback;
    std::int64_t Settings::*value;
};

// A text line carried as it is.
template <typename Settings>
struct TextLine {
    std::size_t line;
    std::string Settings::*value;
};

template <typename Settings, std::size_t N>
void readLines(const std::array<NumberLine<Settings>, N>& table, std::span<const std::string> lines, Settings& s)
{
    for (const NumberLine<Settings>& f : table)
        s.*f.value = integerOr(lineAt(lines, f.line), f.min, f.max, f.fallback);
}

template <typename Settings, std::size_t N>
void readLines(const std::array<TextLine<Settings>, N>& table, std::span<const std::string> lines, Settings& s)
{
    for (const TextLine<Settings>& f : table)
        s.*f.value = std::string(lineAt(lines, f.line));
}

template <typename Settings, std::size_t N>
void writeLines(const std::array<NumberLine<Settings>, N>& table, const Settings& s, std::span<std::string> out)
{
    for (const NumberLine<Settings>& f : table)
        out[f.line] = numberLine(s.*f.value);
}

template <typename Settings, std::size_t N>
void writeLines(const std::array<TextLine<Settings>, N>& table, const Settings& s, std::span<std::string> out)
{
    for (const TextLine<Settings>& f : table)
        out[f.line] = s.*f.value;
}

// Main settings: the three port numbers, the channel and the velocity.
constexpr std::array<NumberLine<MainSettings>, 5> kMainNumbers{{
    {2, kPortNumberMin, kPortNumberMax, 0, &MainSettings::MIDI_IN_NUMBER},
    {3, kPortNumberMin, kPortNumberMax, 0, &MainSettings::MIDI_OUT_NUMBER},
    {4, kPortNumberMin, kPortNumberMax, 0, &MainSettings::MIDI_KBD_NUMBER},
    {29, 0, 15, 0, &MainSettings::MIDI_CH},
    {32, 1, 127, kDefaultVelocity, &MainSettings::MIDIVolume},
}};

// MIDI settings: the three port numbers and the three port names.
constexpr std::array<NumberLine<MidiSettings>, 3> kMidiNumbers{{
    {0, kPortNumberMin, kPortNumberMax, 0, &MidiSettings::MIDI_IN_NUMBER},
    {1, kPortNumberMin, kPortNumberMax, 0, &MidiSettings::MIDI_OUT_NUMBER},
    {2, kPortNumberMin, kPortNumberMax, 0, &MidiSettings::MIDI_KBD_NUMBER},
}};

constexpr std::array<TextLine<MidiSettings>, 3> kMidiTexts{{
    {3, &MidiSettings::MIDI_IN_STRING},
    {4, &MidiSettings::MIDI_KBD_STRING},
    {5, &MidiSettings::MIDI_OUT_STRING},
}};

// Every line a table names lies within the lines its file is written with.
template <typename Table>
constexpr bool linesWithin(const Table& table, std::size_t lineCount)
{
    for (const auto& f : table)
        if (f.line >= lineCount)
            return false;
    return true;
}
static_assert(linesWithin(kMainNumbers, kMainSettingsLineCount));
static_assert(linesWithin(kMidiNumbers, kMidiSettingsLineCount));
static_assert(linesWithin(kMidiTexts, kMidiSettingsLineCount));

// The lines of a settings file, at most maxLines of them; `overflowed` tells
// whether the file held more.
std::vector<std::string> firstSettingsLines(std::span<const std::uint8_t> bytes, std::size_t maxLines,
                                            bool& overflowed)
{
    overflowed = false;
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto push = [&](std::size_t end) {
        if (lines.size() == maxLines) {
            overflowed = true;
            return false;
        }
        lines.emplace_back(reinterpret_cast<const char*>(bytes.data()) + start, end - start);
        return true;
    };
    while (i < n) {
        const std::uint8_t c = bytes[i];
        if (c == '\n' || c == '\r') {
            if (!push(i))
                return lines;
            i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // The last line has no terminator, or the file is empty: either way one
    // more line, unless a terminator ended the file.
    if (start < n || n == 0)
        push(n);
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> splitSettingsLines(std::span<const std::uint8_t> bytes,
                                                           std::size_t maxLines)
{
    bool overflowed = false;
    std::vector<std::string> lines = firstSettingsLines(bytes, maxLines, overflowed);
    if (overflowed)
        return std::nullopt;
    return lines;
}

std::optional<double> leadingNumber(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < line.size() && isDigit(line[i])) {
        ++i;
        ++digits;
    }
    if (i < line.size() && line[i] == '.') {
        ++i;
        while (i < line.size() && isDigit(line[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // An exponent counts only when digits follow it ("2e" is the number 2).
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < line.size() && (line[j] == '+' || line[j] == '-'))
            ++j;
        if (j < line.size() && isDigit(line[j])) {
            while (j < line.size() && isDigit(line[j]))
                ++j;
            i = j;
        }
    }
    std::string_view text = line.substr(start, i - start);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int64_t> leadingInteger(std::string_view line, std::int64_t min, std::int64_t max)
{
    const std::optional<double> number = leadingNumber(line);
    if (!number)
        return std::nullopt;
    const double truncated = std::trunc(*number);
    // Outside [-2^63, 2^63) the conversion itself would be undefined.
    if (!(truncated >= -0x1p63 && truncated < 0x1p63))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(truncated);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

Block joinSettingsLines(std::span<const std::string> lines)
{
    Block out;
    for (const std::string& line : lines) {
        for (const char c : line)
            out.push_back(c == '\n' || c == '\r' ? std::uint8_t(' ') : static_cast<std::uint8_t>(c));
        out.push_back('\n');
    }
    return out;
}

// ---- Main settings -----------------------------------------------------

std::optional<MainSettings> parseMainSettings(std::span<const std::uint8_t> bytes)
{
    bool overflowed = false;
    const std::vector<std::string> lines = firstSettingsLines(bytes, kMainSettingsMaxLines, overflowed);
    MainSettings s;
    std::copy(lines.begin(), lines.end(), s.lines.begin());
    if (overflowed) {
        // Lines 0-100 stay in the line buffer; no value is taken from them.
        s.overflowed = true;
        return s;
    }
    const std::span<const std::string> l(s.lines);
    readLines(kMainNumbers, l, s);
    s.reserved = integerOr(lineAt(l, 33), INT64_MIN, INT64_MAX, 0);
    // The model compares the value before truncation: "0.5" selects ARC.
    s.VX_ARC = leadingNumber(lineAt(l, 34)).value_or(0.0) > 0.0;
    return s;
}

Block formatMainSettings(const MainSettings& s)
{
    std::array<std::string, kMainSettingsLineCount> out{};
    out[0] = s.lines[0];
    out[1] = s.lines[1];
    writeLines(kMainNumbers, s, out);
    out[33] = numberLine(s.reserved);
    out[34].assign(1, s.VX_ARC ? '1' : '0');
    return joinSettingsLines(out);
}

void applyMainSettings(const MainSettings& s, AppState& state)
{
    state.session.ssA = s.lines;
    if (s.overflowed)
        return;
    state.ports.MIDI_IN_NUMBER = s.MIDI_IN_NUMBER;
    state.ports.MIDI_OUT_NUMBER = s.MIDI_OUT_NUMBER;
    state.ports.MIDI_KBD_NUMBER = s.MIDI_KBD_NUMBER;
    state.synth.MIDI_CH = s.MIDI_CH;
    state.keys.MIDIVolume = s.MIDIVolume;
    state.synth.VX_ARC = s.VX_ARC;
    state.synth.VX_ORG = !s.VX_ARC;
}

MainSettings mainSettingsFrom(const AppState& state)
{
    MainSettings s;
    s.lines = state.session.ssA;
    s.MIDI_IN_NUMBER = state.ports.MIDI_IN_NUMBER;
    s.MIDI_OUT_NUMBER = state.ports.MIDI_OUT_NUMBER;
    s.MIDI_KBD_NUMBER = state.ports.MIDI_KBD_NUMBER;
    s.MIDI_CH = state.synth.MIDI_CH;
    s.MIDIVolume = state.keys.MIDIVolume;
    s.reserved = integerOr(state.session.ssA[33], INT64_MIN, INT64_MAX, 0);
    s.VX_ARC = state.synth.VX_ARC;
    return s;
}

// ---- MIDI settings -----------------------------------------------------

std::optional<MidiSettings> parseMidiSettings(std::span<const std::uint8_t> bytes)
{
    const auto lines = splitSettingsLines(bytes, kMidiSettingsMaxLines);
    if (!lines)
        return std::nullopt;
    const std::span<const std::string> l(*lines);
    MidiSettings s;
    readLines(kMidiNumbers, l, s);
    readLines(kMidiTexts, l, s);
    s.ClockOn = lineAt(l, 6) == "on";
    s.RealTmCnt = lineAt(l, 7) != "off";
    s.XP_ON = lineAt(l, 9) == "on";
    return s;
}

Block formatMidiSettings(const MidiSettings& s)
{
    std::array<std::string, kMidiSettingsLineCount> out{};
    writeLines(kMidiNumbers, s, out);
    writeLines(kMidiTexts, s, out);
    out[6] = onOff(s.ClockOn);
    out[7] = onOff(s.RealTmCnt);
    out[8] = onOff(false);
    out[9] = onOff(s.XP_ON);
    return joinSettingsLines(out);
}

void applyMidiSettings(const MidiSettings& s, MidiSettings& ports)
{
    // The clock line can only switch the option on; "off" keeps what was set.
    const bool clockOn = ports.ClockOn || s.ClockOn;
    ports = s;
    ports.ClockOn = clockOn;
}

// ---- Preferences -------------------------------------------------------

std::optional<Preferences> parsePreferences(std::span<const std::uint8_t> bytes)
{
    const auto lines = splitSettingsLines(bytes, kPreferencesMaxLines);
    if (!lines)
        return std::nullopt;
    const std::span<const std::string> l(*lines);
    Preferences p;
    for (std::size_t j = 0; j < kPrefColorsKept; ++j)
        p.PrefColor[j] = std::string(lineAt(l, j));

    // The wheel step is 1 or -1; 0 would leave every wheel dead.
    const auto wheel = leadingInteger(lineAt(l, kPrefColorsKept + 0), -1, 1);
    p.Pref_Control[0] = (wheel && *wheel != 0) ? *wheel : 1;
    p.Pref_Control[1] = integerOr(lineAt(l, kPrefColorsKept + 1), 0, 2, 0);
    p.Pref_Control[2] = integerOr(lineAt(l, kPrefColorsKept + 2), 0, 1, 0);
    for (std::size_t k = 3; k < kPrefControlCount; ++k)
        p.Pref_Control[k] = integerOr(lineAt(l, kPrefColorsKept + k), INT64_MIN, INT64_MAX, 0);
    return p;
}

Block formatPreferences(const Preferences& p)
{
    std::array<std::string, kPreferencesLineCount> out{};
    for (std::size_t j = 0; j < kPrefColorsKept; ++j)
        out[j] = p.PrefColor[j];
    for (std::size_t k = 0; k < kPrefControlCount; ++k)
        out[kPrefColorsKept + k] = numberLine(p.Pref_Control[k]);
    return joinSettingsLines(out);
}

void applyPreferences(const Preferences& p, AppState& state)
{
    for (std::size_t j = 0; j < kPrefColorsKept; ++j)
        state.prefs.PrefColor[j] = p.PrefColor[j];
    state.prefs.Pref_Control = p.Pref_Control;
}

Preferences preferencesFrom(const AppState& state)
{
    Preferences p;
    for (std::size_t j = 0; j < kPrefColorsKept; ++j)
        p.PrefColor[j] = state.prefs.PrefColor[j];
    p.Pref_Control = state.prefs.Pref_Control;
    return p;
}

} // namespace vx
