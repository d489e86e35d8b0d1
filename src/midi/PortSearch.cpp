#include "midi/PortSearch.h"

#include "app/AppState.h"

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

void findSavedPorts(AppState& app)
{
    app.ports.MIDI_IN_NUMBER = -1;
    app.ports.MIDI_OUT_NUMBER = -1;
    app.ports.MIDI_KBD_NUMBER = -1;
    for (std::int64_t i = 1; i <= lastRow(app.portLists.MIDIPORT_IN_NAME, app.portLists.MIDIPORT_IN_COUNT); ++i) {
        const std::string& name = app.portLists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)];
        if (sameName(app.ports.MIDI_IN_STRING, name))
            app.ports.MIDI_IN_NUMBER = i - 1;
        if (sameName(app.ports.MIDI_KBD_STRING, name))
            app.ports.MIDI_KBD_NUMBER = i - 1;
    }
    for (std::int64_t j = 1; j <= lastRow(app.portLists.MIDIPORT_OUT_NAME, app.portLists.MIDIPORT_OUT_COUNT); ++j) {
        if (sameName(app.ports.MIDI_OUT_STRING, app.portLists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)]))
            app.ports.MIDI_OUT_NUMBER = j - 1;
    }
}

bool openSynthPorts(AppState& app, const QString& inName, const QString& outName,
                    const std::function<void()>& openInput, const std::function<void()>& openOutput)
{
    for (std::int64_t i = 1; i <= lastRow(app.portLists.MIDIPORT_IN_NAME, app.portLists.MIDIPORT_IN_COUNT); ++i) {
        if (named(app.portLists.MIDIPORT_IN_NAME[static_cast<std::size_t>(i)], inName)) {
            app.ports.MIDI_IN_NUMBER = i - 1;
            openInput();
        }
    }
    for (std::int64_t j = 1; j <= lastRow(app.portLists.MIDIPORT_OUT_NAME, app.portLists.MIDIPORT_OUT_COUNT); ++j) {
        if (named(app.portLists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(j)], outName)) {
            app.ports.MIDI_OUT_NUMBER = j - 1;
            openOutput();
            return true;
        }
    }
    return false;
}

} // namespace vx
