// The one export without a slot.
#include "frame/version.h"

#include "nuxka.h"

#ifdef __ELF__
[[gnu::visibility("default")]]
#endif
const NuxLibVersion* NUX_CALL nuxkaGetLibVersion() {
    static constexpr NuxLibVersion version{NUX_FILE_VERSION, "r4", NUX_FILE_NAME, NUX_VERSION_TEXT, "Jan  5 2011"};
    return &version;
}
