// A page of memory between two that fault.
#pragma once

#include <cstddef>
#include <vector>

namespace nux::test {

// A gap of 0 or more puts an array that many bytes from the start of the page; a negative one puts it against the end.
class FencedPage {
public:
    FencedPage();
    ~FencedPage();
    FencedPage(const FencedPage&) = delete;
    FencedPage& operator=(const FencedPage&) = delete;

    const void* readOnlyCopy(const std::vector<unsigned char>& bytes, int gap);
    void* room(size_t size, int gap);
    bool untouchedElsewhere() const;

private:
    unsigned char* page_;
    size_t start_ = 0, size_ = 0;
};

} // namespace nux::test
