// The one source of the target that builds the precompiled headers of the
// tests of the standard C++ and MIDI layers.
