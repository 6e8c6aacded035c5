// Name of the running test as it may stand in a file name: the tests run in
// parallel in one directory, so each names its scratch files after itself.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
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

// Names the tests of a string parameter after it, every character other
// than a letter or digit made '_'.
struct ParamName {
  std::string operator()(const ::testing::TestParamInfo<std::string>& i) const {
    std::string n = i.param;
    for (char& c : n)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
  }
};

}  // namespace karvo::test_support
