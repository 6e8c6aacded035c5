// Name of the running test as it may stand in a file name: the tests run in
// parallel in one directory, so each names its scratch files after itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace karvo::test_support {

// "Suite_Test" (parameterised names with '/' made file-safe); empty outside a test.
inline std::string test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return {};
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return name;
}

}  // namespace karvo::test_support
