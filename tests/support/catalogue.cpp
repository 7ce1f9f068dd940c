#include "support/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <stdexcept>

namespace nux::test {
namespace {

template <class T> constexpr int partsIn = std::is_floating_point_v<T> ? 1 : 2;

template <class S, class D> Member shaped(const std::string& name, int sources, int destinations, Routine call) {
    const size_t suffix = name.rfind("_A");
    return {.name = name,
        .family = name.substr(0, name.find('_')),
        .tier = suffix == std::string::npos ? 0 : std::stoi(name.substr(suffix + 2)),
        .single = sizeof(S) / partsIn<S> == sizeof(float),
        .sources = sources,
        .sourceParts = partsIn<S>,
        .destinations = destinations,
        .destinationParts = partsIn<D>,
        .takesValue = false,
        .call = call};
}

template <class T> const T* in(const Arrays& a, int k) { return static_cast<const T*>(a.source[k]); }
template <class T> T* out(const Arrays& a, int k) { return static_cast<T*>(a.destination[k]); }

template <auto F, class S, class D> Member entry(const char* name, NuxStatus(NUX_CALL*)(const S*, D*, int32_t)) {
    return shaped<S, D>(name, 1, 1, [](const Arrays& a, int32_t len) { return F(in<S>(a, 0), out<D>(a, 0), len); });
}

template <auto F, class T> Member entry(const char* name, NuxStatus(NUX_CALL*)(const T*, const T*, T*, int32_t)) {
    return shaped<T, T>(
        name, 2, 1, [](const Arrays& a, int32_t len) { return F(in<T>(a, 0), in<T>(a, 1), out<T>(a, 0), len); });
}

template <auto F, class T> Member entry(const char* name, NuxStatus(NUX_CALL*)(const T*, T*, T*, int32_t)) {
    return shaped<T, T>(
        name, 1, 2, [](const Arrays& a, int32_t len) { return F(in<T>(a, 0), out<T>(a, 0), out<T>(a, 1), len); });
}

template <auto F, class T> Member entry(const char* name, NuxStatus(NUX_CALL*)(const T*, T, T*, int32_t)) {
    Member member = shaped<T, T>(name, 2, 1, [](const Arrays& a, int32_t len) {
        T value;
        std::memcpy(&value, a.source[1], sizeof value);
        return F(in<T>(a, 0), value, out<T>(a, 0), len);
    });
    member.takesValue = true;
    return member;
}

} // namespace

const std::vector<Member>& allMembers() {
    static const std::vector<Member> members = [] {
        std::vector<Member> all;
#define NUX_EXPORT(name, form, member) all.push_back(entry<name>(&#name[sizeof "nuxs" - 1], name));
#include "frame/exports.def"
#undef NUX_EXPORT
        return all;
    }();
    return members;
}

bool matches(const std::string& pattern, const Member& member) {
    thread_local std::map<std::string, std::regex> compiled;
    const std::regex& expression = compiled.try_emplace(pattern, pattern).first->second;
    return std::regex_search(member.name, expression, std::regex_constants::match_continuous);
}

std::vector<Member> membersMatching(const std::string& pattern) {
    std::vector<Member> found;
    std::copy_if(allMembers().begin(), allMembers().end(), std::back_inserter(found),
        [&](const Member& member) { return matches(pattern, member); });
    if (found.empty()) throw std::invalid_argument("no member matches " + pattern);
    return found;
}

const Member& memberNamed(const std::string& name) {
    for (const Member& member : allMembers()) {
        if (member.name == name) return member;
    }
    throw std::invalid_argument("there is no member " + name);
}

std::string describe(const Point& point, int parts) {
    std::string text;
    for (int k = 0; k < parts; ++k) {
        char part[40];
        std::snprintf(part, sizeof part, "%.17g", point[k]);
        text += (k == 0 ? "" : ", ") + std::string(part);
    }
    return parts == 1 ? text : '(' + text + ')';
}

} // namespace nux::test
