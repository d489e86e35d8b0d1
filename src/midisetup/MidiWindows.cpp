#include "midisetup/MidiWindows.h"

namespace vx {

MidiWindows::MidiWindows(AppState& app, Engine& engine, Pictures& pictures, OpenFlag setupOpen, QUrl helpPage,
                         std::function<void(const QUrl&)> openPage)
    : setup(app, engine, pictures, std::move(setupOpen), std::move(helpPage), std::move(openPage))
    , debug(app, engine)
{
}

} // namespace vx
