// The glTF reader's own code, compiled into the game rather than loaded as a library: only the
// parts that reading a binary model from memory reaches are linked, and the library's relocation
// and symbol tables, and the picture coders it would bring, are not mapped (docs/performance.md).
// The models hold no pictures and are read from memory, so neither is compiled in
// (TINYGLTF_NO_STB_IMAGE and the rest, set for every source of the engine, see CMakeLists.txt).

#include <fstream>  // the writer's file functions use it even without files

#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
