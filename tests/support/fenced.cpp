#include "support/fenced.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace nux::test {
namespace {

constexpr size_t pageSize = 4096;
constexpr unsigned char filler = 0x5A;

#ifdef _WIN32

void* reserve(size_t size) { return VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS); }
void release(void* pages, size_t) { VirtualFree(pages, 0, MEM_RELEASE); }
bool permit(void* page, bool writing) {
    DWORD previous;
    return VirtualProtect(page, pageSize, writing ? PAGE_READWRITE : PAGE_READONLY, &previous) != 0;
}

#else

void* reserve(size_t size) { return mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }
void release(void* pages, size_t size) { munmap(pages, size); }
bool permit(void* page, bool writing) { return mprotect(page, pageSize, PROT_READ | (writing ? PROT_WRITE : 0)) == 0; }

#endif

} // namespace

FencedPage::FencedPage() : page_(static_cast<unsigned char*>(reserve(3 * pageSize)) + pageSize) {}

FencedPage::~FencedPage() { release(page_ - pageSize, 3 * pageSize); }

void* FencedPage::room(size_t size, int gap) {
    if (!permit(page_, true)) throw std::runtime_error("cannot open a fenced page");
    std::memset(page_, filler, pageSize);
    start_ = gap < 0 ? pageSize - size : size_t(gap);
    size_ = size;
    return page_ + start_;
}

const void* FencedPage::readOnlyCopy(const std::vector<unsigned char>& bytes, int gap) {
    void* copy = std::memcpy(room(bytes.size(), gap), bytes.data(), bytes.size());
    if (!permit(page_, false)) throw std::runtime_error("cannot protect a fenced page");
    return copy;
}

bool FencedPage::untouchedElsewhere() const {
    static const std::vector<unsigned char> untouched(pageSize, filler);
    const size_t end = start_ + size_;
    return std::memcmp(page_, untouched.data(), start_) == 0 &&
           std::memcmp(page_ + end, untouched.data(), pageSize - end) == 0;
}

} // namespace nux::test
