#include "engine/render/gl/Gl.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <span>

namespace pantry::gl {
namespace {

/// Of a segment that is mapped from its file and never written, so that dropping its pages loses nothing.
void unmapPagesOf(std::uintptr_t start, std::uintptr_t end) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    start = (start + page - 1) / page * page;
    end = end / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
}

/// A library whose code the loader patched in place holds those changes only in memory.
bool isPatchedInPlace(const dl_phdr_info& library) {
    for (const ElfW(Phdr) & segment : std::span(library.dlpi_phdr, library.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

} // namespace

void releaseIdleCode() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // The kernel's own page of entry points is no file's.
            if (std::strstr(library->dlpi_name, "linux-vdso") || isPatchedInPlace(*library))
                return 0;
            for (const ElfW(Phdr) & segment : std::span(library->dlpi_phdr, library->dlpi_phnum))
                if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W))
                    unmapPagesOf(library->dlpi_addr + segment.p_vaddr,
                                 library->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            return 0;
        },
        nullptr);
}

} // namespace pantry::gl
