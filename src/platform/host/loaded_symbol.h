// A function of a library opened with dlopen, typed as its header declares it.
#pragma once

#include <dlfcn.h>

namespace veldrix::platform::host {

// Sets function to the library's symbol of that name; false when it has none.
template <typename Function>
bool LoadSymbol(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace veldrix::platform::host
