// Keeps a layer buildable while it has no source of its own.
