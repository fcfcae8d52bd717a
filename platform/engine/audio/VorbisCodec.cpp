// The one place stb's Ogg Vorbis decoder is compiled; AudioClip.cpp includes its declarations only.
// Like the image code in graphics/ImageCodec.cpp, stb is compiled into the engine rather than taken
// from a shared library, so that one copy of each decoder, built with our options, is linked.
#include <stb/stb_vorbis.h>
