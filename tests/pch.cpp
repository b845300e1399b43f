// The precompiled headers of the test targets are built with this file.
