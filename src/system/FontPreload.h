#pragma once

#include <thread>

// Loads the font configuration on a thread of its own while the toolkit starts: the first text the
// splash measures would otherwise wait for it, some 5 ms of parsing configuration and caches. It
// prepares what the toolkit itself asks for first (fontconfig's own configuration) and does nothing
// where the toolkit draws its fonts without fontconfig.
class FontPreload
{
public:
    FontPreload();
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Returns once the configuration is loaded; call it before the first text is measured, so that
    // the toolkit does not load it a second time alongside.
    void wait();

private:
    std::thread m_loader;
};
