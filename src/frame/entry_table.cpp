// The dispatch table: one slot for each export, holding its body. Only the entries in entries.S read it.
#include "frame/body.h"

#include <algorithm>
#include <string_view>

namespace nux {

#define NUX_EXPORT(name, form, member) struct member;
#include "frame/exports.def"
#undef NUX_EXPORT

// Each slot has the type that the public header gives its export, so a body of another form does not compile.
struct EntryTable {
#define NUX_EXPORT(name, form, member) decltype(&::name) name;
#include "frame/exports.def"
#undef NUX_EXPORT
};

extern "C" constinit const EntryTable nuxEntryTable{
#define NUX_EXPORT(name, form, member) &Body<member, form>::run,
#include "frame/exports.def"
#undef NUX_EXPORT
};

constexpr std::string_view exportNames[] = {
#define NUX_EXPORT(name, form, member) #name,
#include "frame/exports.def"
#undef NUX_EXPORT
};
static_assert(std::is_sorted(std::begin(exportNames), std::end(exportNames)), "ordinals follow the names' byte order");

} // namespace nux
