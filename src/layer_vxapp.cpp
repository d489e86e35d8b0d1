// Anchor of the vxapp layer; the layer's code lives in the subsystem folders.
