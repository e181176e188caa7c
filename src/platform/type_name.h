#pragma once

#include <string>
#include <typeinfo>

namespace convoy::platform {

// The class name as written, without namespaces or template arguments ("HelperMono").
std::string UnqualifiedTypeName(const std::type_info& type);

}  // namespace convoy::platform
