#pragma once

#include <string>
#include <typeinfo>

namespace vantry {

/// A type's name as the source writes it, without our namespace. For messages.
std::string TypeName(const std::type_info& type);

}  // namespace vantry
