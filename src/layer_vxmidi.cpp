// Anchor of the vxmidi layer; the layer's code lives in the subsystem folders.
