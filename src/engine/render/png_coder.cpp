// The PNG reader and writer, compiled into the game rather than loaded as a library: only PNG
// is read here (JPEG goes to its own decoder, texture_formats.cpp), so the other formats' readers
// are left out, and the library's relocation and symbol tables are not mapped
// (docs/performance.md).

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
