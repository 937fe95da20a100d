#include "FontPreload.h"

#include <dlfcn.h>

FontPreload::FontPreload()
{
    // Only a library the toolkit has already brought in is used; nothing new is loaded.
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!fontconfig)
        return;
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
    if (!init) {
        dlclose(fontconfig);
        return;
    }
    m_loader = std::thread([fontconfig, init] {
        init();
        dlclose(fontconfig);
    });
}

FontPreload::~FontPreload() { wait(); }

void FontPreload::wait()
{
    if (m_loader.joinable())
        m_loader.join();
}
