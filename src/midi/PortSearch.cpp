#include "midi/PortSearch.h"

#include "state/MidiSettings.h"
#include "state/PortLists.h"

#include <algorithm>

namespace vx {

namespace {

// The last row a list may name: its count, within the list's own size.
template <typename Names>
std::int64_t lastRow(const Names& names, std::int64_t count)
{
    return std::min<std::int64_t>(count, static_cast<std::int64_t>(names.size()) - 1);
}

bool named(const std::string& name, const QString& lowerName)
{
    return QString::fromStdString(name).toLower() == lowerName;
}

// Names saved and listed are equal without regard to letter case; an empty
// one equals nothing.
bool sameName(const std::string& saved, const std::string& listed)
{
    return !saved.empty() && !listed.empty()
        && QString::fromStdString(saved).compare(QString::fromStdString(listed), Qt::CaseInsensitive) == 0;
}

} // namespace

void findSavedPorts(MidiSettings& ports, const PortLists& lists)
{
    ports.MIDI_IN_NUMBER = -1;
    ports.MIDI_OUT_NUMBER = -1;
    ports.MIDI_KBD_NUMBER = -1;
    for (std::int64_t i = 1; i <= lastRow(lists.MIDIPORT_IN_NAME, lists.MIDIPORT_IN_COUNT); ++i) {
        const std::string& name = lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)];
        if (sameName(ports.MIDI_IN_STRING, name))
            ports.MIDI_IN_NUMBER = i - 1;
        if (sameName(ports.MIDI_KBD_STRING, name))
            ports.MIDI_KBD_NUMBER = i - 1;
    }
    for (std::int64_t j = 1; j <= lastRow(lists.MIDIPORT_OUT_NAME, lists.MIDIPORT_OUT_COUNT); ++j) {
        if (sameName(ports.MIDI_OUT_STRING, lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)]))
            ports.MIDI_OUT_NUMBER = j - 1;
    }
}

bool openSynthPorts(MidiSettings& ports, const PortLists& lists, const QString& inName, const QString& outName,
                    const std::function<void()>& openInput, const std::function<void()>& openOutput)
{
    for (std::int64_t i = 1; i <= lastRow(lists.MIDIPORT_IN_NAME, lists.MIDIPORT_IN_COUNT); ++i) {
        if (named(lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)], inName)) {
            ports.MIDI_IN_NUMBER = i - 1;
            openInput();
        }
    }
    for (std::int64_t j = 1; j <= lastRow(lists.MIDIPORT_OUT_NAME, lists.MIDIPORT_OUT_COUNT); ++j) {
        if (named(lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)], outName)) {
            ports.MIDI_OUT_NUMBER = j - 1;
            openOutput();
            return true;
        }
    }
    return false;
}

} // namespace vx
