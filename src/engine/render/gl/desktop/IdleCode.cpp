#include "engine/render/gl/Gl.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace pantry::gl {
namespace {

/// The system's record of where each of this process's pages lies, read 8 bytes a page; or nothing, where it is not
/// to be read.
int pageRecords() {
    static const int records = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    return records;
}

} // namespace

// A page that was written, as a loader or a driver may patch its code in place, is the process's own copy, and
// dropping it would lose the change: only the pages that still lie in their file, or are not in memory at all, go.
// Without the system's record of the pages, nothing does.
void releaseFilePages(std::uintptr_t start, std::uintptr_t end) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    start = (start + page - 1) / page * page;
    end = end / page * page;
    const int records = pageRecords();
    if (end <= start || records < 0)
        return;
    constexpr std::uint64_t present = 1ull << 63, swapped = 1ull << 62, ofAFile = 1ull << 61;
    constexpr std::size_t batch = 4096;
    std::uint64_t entries[batch];
    std::uintptr_t run = start; // The first page of the droppable run under way.
    const auto drop = [&](std::uintptr_t to) {
        if (to > run)
            madvise(reinterpret_cast<void*>(run), to - run, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
    };
    for (std::uintptr_t at = start; at < end;) {
        const std::size_t count = std::min<std::size_t>(batch, (end - at) / page);
        const ssize_t read = pread(records, entries, count * sizeof(std::uint64_t), off_t(at / page * 8));
        if (read < ssize_t(count * sizeof(std::uint64_t))) {
            drop(at);
            return;
        }
        for (std::size_t i = 0; i < count; ++i, at += page) {
            const std::uint64_t entry = entries[i];
            const bool isOwnCopy = (entry & swapped) || ((entry & present) && !(entry & ofAFile));
            if (isOwnCopy) {
                drop(at);
                run = at + page;
            }
        }
    }
    drop(end);
}

namespace {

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
                    releaseFilePages(library->dlpi_addr + segment.p_vaddr,
                                     library->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            return 0;
        },
        nullptr);
}

} // namespace pantry::gl
