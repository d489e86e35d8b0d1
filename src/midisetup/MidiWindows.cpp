#include "midisetup/MidiWindows.h"

namespace vx {

MidiWindows::MidiWindows(Parts parts, Engine& engine, Pictures& pictures, PopupMenus* popups, OpenFlag setupOpen,
                         QUrl helpPage, std::function<void(const QUrl&)> openPage)
    : setup(parts.ports, parts.portLists, parts.synth, engine, pictures, popups, std::move(setupOpen), std::move(helpPage), std::move(openPage))
    , debug(parts.model, parts.editor, engine)
{
}

} // namespace vx
