// Anchor of the vxcore layer; the layer's code lives in the subsystem folders.
