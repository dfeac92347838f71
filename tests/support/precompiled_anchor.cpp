// Gives the shared precompiled header of the logic tests a program of its own to be built for.
