#pragma once
// How every drop target answers a drag it takes.
//
// A file dragged in from a file manager is only read, so the drag is
// answered as a copy whatever action the source proposed: a source told
// "moved" deletes the user's file once the drop is done. A source that
// offers no copy is refused for the same reason. The program's own drags
// between its lists (their own payload) keep the action the user chose.

class QDropEvent;

namespace vx {

// Accepts the drag entering, moving over or dropped on a target that takes
// what it carries: its own payload with the proposed action, anything
// else as a copy. True when accepted; a drag offering no copy is ignored.
bool acceptDrag(QDropEvent& event);

} // namespace vx
