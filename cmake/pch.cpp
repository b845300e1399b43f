// The precompiled headers of the targets that reuse one copy (cmake/precompiled.cmake) are built with this file.
