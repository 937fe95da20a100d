// The toolkit's precompiled headers are made with this file's target (cmake/ToolkitHeaders.cmake).
