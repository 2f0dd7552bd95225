/*
 * Demangles a type's name through the C++ ABI and strips our namespace from its front only;
 * template arguments keep theirs.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace vantry {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "vantry::";
    // The ABI allocates the result with malloc, so free must release it. If it is null, the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
    return std::string(name);
}

}  // namespace vantry
