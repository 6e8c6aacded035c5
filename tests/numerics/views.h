// Views of std::vector for the routines' array arguments.
#pragma once

#include <vector>

#include "modules/array.h"

template <typename T>
karvo::View1<T> view(std::vector<T>& v) {
  return karvo::View1<T>(v.data(), static_cast<long>(v.size()));
}
template <typename T>
karvo::View1<const T> cview(const std::vector<T>& v) {
  return karvo::View1<const T>(v.data(), static_cast<long>(v.size()));
}
