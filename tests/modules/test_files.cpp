#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "modules/files.h"

using namespace karvo;
namespace fs = std::filesystem;

namespace {
fs::path scratch(const char* name) {
  fs::path d = fs::temp_directory_path() / ("karvo_files_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d / name;
}
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(Files, SequentialWriteEndsTheFile) {
  auto p = scratch("seq.txt");
  std::ofstream(p) << "old line one\nold line two\nold line three\n";
  ASSERT_EQ(files::open_unit(40, p.string(), "unknown"), 0);
  std::string l;
  ASSERT_EQ(files::read_line(40, l), 0);
  EXPECT_EQ(l, "old line one");
  files::write_line(40, "new");
  files::close_unit(40);
  EXPECT_EQ(slurp(p), "old line one\nnew\n");
}

TEST(Files, RewindBackspaceAndEndOfFile) {
  auto p = scratch("bs.txt");
  ASSERT_EQ(files::open_unit(41, p.string(), "replace"), 0);
  files::write_line(41, "a");
  files::write_line(41, "b");
  files::backspace_unit(41);
  files::write_line(41, "c");
  files::rewind_unit(41);
  std::string l;
  ASSERT_EQ(files::read_line(41, l), 0);
  EXPECT_EQ(l, "a");
  ASSERT_EQ(files::read_line(41, l), 0);
  EXPECT_EQ(l, "c");
  EXPECT_EQ(files::read_line(41, l), -1);
  files::close_unit(41, true);
  EXPECT_FALSE(files::file_exists(p.string()));
}

TEST(Files, CrLfLinesAndStatus) {
  auto p = scratch("crlf.txt");
  std::ofstream(p, std::ios::binary) << "one\r\ntwo";
  ASSERT_EQ(files::open_unit(42, p.string(), "old", "formatted", "asis", "read"), 0);
  std::string l;
  ASSERT_EQ(files::read_line(42, l, 6), 0);
  EXPECT_EQ(l, "one   ");
  ASSERT_EQ(files::read_line(42, l), 0);
  EXPECT_EQ(l, "two");
  EXPECT_NE(files::write_line(42, "x"), 0);  // opened for reading only
  files::close_unit(42);
  EXPECT_EQ(files::open_unit(43, scratch("absent.txt").string(), "old"), 1);
  EXPECT_FALSE(files::file_exists(scratch("absent.txt").string()));  // nothing created
  EXPECT_EQ(files::open_unit(43, p.string(), "new"), 3);
  EXPECT_NE(files::open_unit(43, fs::temp_directory_path().string(), "old"), 0);  // a directory
}

TEST(Files, UnformattedRecordsAreFramedByTheirLength) {
  auto p = scratch("rec.bin");
  ASSERT_EQ(files::open_unit(44, p.string(), "replace", "unformatted"), 0);
  files::Record r;
  const double v[2] = {1.5, -2.0};
  r.i4(7).l4(true).r8s(v, 2);
  ASSERT_EQ(files::write_record(44, r), 0);
  files::Record r2;
  r2.i4(-1);
  ASSERT_EQ(files::write_record(44, r2), 0);
  files::close_unit(44);
  std::string raw = slurp(p);
  ASSERT_EQ(raw.size(), 4u + 24 + 4 + 4 + 4 + 4);
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 24);  // little-endian byte count before ...
  EXPECT_EQ(static_cast<unsigned char>(raw[28]), 24);  // ... and after the record

  ASSERT_EQ(files::open_unit(44, p.string(), "old", "unformatted", "asis", "read"), 0);
  files::RecordReader in;
  ASSERT_EQ(files::read_record(44, in), 0);
  std::int32_t i = 0;
  bool b = false;
  double w[2] = {};
  EXPECT_TRUE(in.i4(i));
  EXPECT_TRUE(in.l4(b));
  EXPECT_TRUE(in.r8s(w, 2));
  EXPECT_FALSE(in.r8(w[0]));  // nothing left
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(b);
  EXPECT_EQ(w[1], -2.0);
  files::backspace_unit(44);
  ASSERT_EQ(files::read_record(44, in), 0);
  EXPECT_EQ(in.size(), 24u);
  ASSERT_EQ(files::read_record(44, in), 0);
  EXPECT_EQ(files::read_record(44, in), -1);
  files::close_unit(44);

  // A record whose length runs past the end of the file is corrupt, not a crash.
  std::ofstream(p, std::ios::binary) << std::string("\xff\xff\x00\x00" "abc", 7);
  ASSERT_EQ(files::open_unit(44, p.string(), "old", "unformatted", "asis", "read"), 0);
  EXPECT_GT(files::read_record(44, in), 0);
  files::close_unit(44);
}

// What a data set names for reading: only a regular file is opened, and a
// FIFO is refused without waiting for a writer.
TEST(Files, OnlyRegularFilesAreOpenedToRead) {
  auto text = scratch("named.txt");
  std::ofstream(text, std::ios::binary) << "line one\nline two";
  auto pipe = scratch("named.fifo");
  fs::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string name;
    int status;
  } cases[] = {
      {text.string(), 0},
      {"  " + text.string() + "  ", 0},  // blanks around a name are not part of it
      {scratch("absent.txt").string(), 1},
      {"", 1},
      {pipe.string(), 5},
      {"/dev/zero", 5},
      {"/dev/null", 5},
      {fs::temp_directory_path().string(), 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::open_to_read(45, c.name), c.status) << "[" << c.name << "]";
    EXPECT_EQ(files::is_open(45), c.status == 0);
    files::close_unit(45);
  }
  ASSERT_EQ(files::open_to_read(45, text.string()), 0);
  std::string l;
  ASSERT_EQ(files::read_line(45, l), 0);
  EXPECT_EQ(l, "line one");
  EXPECT_NE(files::write_line(45, "x"), 0);  // read only
  files::close_unit(45);
  EXPECT_EQ(slurp(text), "line one\nline two");
  fs::remove(pipe);
}

TEST(Files, PrintableReplacesEveryByteThatIsNotText) {
  EXPECT_EQ(files::printable("A ~z"), "A ~z");
  EXPECT_EQ(files::printable(std::string("a\0b\tc\r\n\x7f\x80\xff d", 12)), "a?b?c????? d");
  EXPECT_EQ(files::printable(""), "");
}

// No file the program writes holds a NaN or an infinity: a reader takes one
// as damage, like a record that is too short.
TEST(Files, RecordsWithValuesThatAreNotFiniteAreRefused) {
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    files::Record r;
    const double v[3] = {1.0, bad, 2.0};
    r.r8s(v, 3);
    files::RecordReader in{r.bytes()};
    double w[3] = {};
    EXPECT_FALSE(in.r8s(w, 3)) << bad;
    files::RecordReader one{r.bytes()};
    double x = 0;
    EXPECT_TRUE(one.r8(x));
    EXPECT_FALSE(one.r8(x)) << bad;
    EXPECT_EQ(x, 1.0);  // the value is left as it was
  }
}

// A record is taken apart whole when every item was found, every real is
// finite and nothing is left over.  A real that is not finite is passed
// over, so that the items after it are still read from their places.
TEST(Files, RecordsAreTakenApartWhole) {
  files::Record r;
  const double v[3] = {1.0, std::nan(""), 2.0};
  r.r8s(v, 3).i4(7);
  files::RecordReader in{r.bytes()};
  double w[3] = {};
  std::int32_t k = 0;
  EXPECT_FALSE(in.r8s(w, 3));
  EXPECT_EQ(w[2], 2.0);
  EXPECT_TRUE(in.i4(k));
  EXPECT_EQ(k, 7);
  EXPECT_FALSE(in.whole());

  files::Record g;
  g.r8(0.5).i4(3);
  files::RecordReader good{g.bytes()};
  double x = 0;
  EXPECT_TRUE(good.r8(x));
  EXPECT_FALSE(good.whole());  // an item left over
  EXPECT_TRUE(good.i4(k));
  EXPECT_TRUE(good.whole());
  EXPECT_FALSE(good.i4(k));  // past the end
  EXPECT_FALSE(good.whole());
}

// A file written by the program is its own: a symbolic link or a second
// name of another file in its place is refused, never written through.
TEST(Files, WritesNeverGoThroughALink) {
  const fs::path d = fs::temp_directory_path() / ("karvo_files_links_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  std::ofstream(d / "victim") << "keep\n";
  fs::create_symlink(d / "victim", d / "soft");
  fs::create_hard_link(d / "victim", d / "hard");
  for (const char* status : {"unknown", "replace", "old", "new"})
    for (const char* name : {"soft", "hard"}) {
      const int st = files::open_unit(45, (d / name).string(), status);
      EXPECT_TRUE(st == 6 || (st == 3 && std::string(status) == "new")) << status << " " << name << ": " << st;
      files::write_line(45, "written");
      files::close_unit(45);
    }
  EXPECT_EQ(slurp(d / "victim"), "keep\n");
  // A dangling link is not followed to make a new file either.
  fs::create_symlink(d / "nothing", d / "dangling");
  EXPECT_EQ(files::open_unit(45, (d / "dangling").string(), "unknown"), 6);
  EXPECT_FALSE(fs::exists(d / "nothing"));
  // Reading through a link is fine.
  EXPECT_EQ(files::open_to_read(45, (d / "soft").string()), 0);
  files::close_unit(45);
  EXPECT_FALSE(files::close_all());  // the run had files refused
  fs::remove_all(d);
}
