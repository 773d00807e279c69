// A program whose relative relocations are packed must say that it needs the C library's loader
// to read them, by naming the version that the C library defines for it. Newer linkers name it
// themselves; here the program refers to the library's symbol of that version, kept through the
// linker's removal of unreferenced sections.

__asm__(".symver packed_relocations_version, GLIBC_ABI_DT_RELR@GLIBC_ABI_DT_RELR");
extern "C" char packed_relocations_version[];
[[gnu::used, gnu::retain]] static void* const needsPackedRelocations = packed_relocations_version;
