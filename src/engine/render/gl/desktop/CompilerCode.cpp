#include "engine/render/gl/Gl.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <span>

namespace pantry::gl {
namespace {

/// The code generator that software OpenGL, and some drivers for graphics cards, compile shaders with.
constexpr const char* compilerLibrary = "libLLVM";

/// Of a segment that is mapped from its file and never written, so that dropping its pages loses nothing.
void unmapPagesOf(std::uintptr_t start, std::uintptr_t end) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    start = (start + page - 1) / page * page;
    end = end / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void releaseCompilerCode() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (!std::strstr(library->dlpi_name, compilerLibrary))
                return 0;
            for (const ElfW(Phdr) & segment : std::span(library->dlpi_phdr, library->dlpi_phnum))
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) && !(segment.p_flags & PF_W))
                    unmapPagesOf(library->dlpi_addr + segment.p_vaddr,
                                 library->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            return 1;
        },
        nullptr);
}

} // namespace pantry::gl
