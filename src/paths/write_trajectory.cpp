// The trajectory file <job>.xyz: one XYZ frame per reported point, and the
// reversal of the frames written so far (between the two legs of an IRC).
#include <algorithm>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "paths/paths.h"

namespace karvo {

namespace {
// Appends reported geometries to a trajectory file and, on request, rewrites that file with its
// frames in reverse order. icalcn holds the step_num for which the file was last opened and
// decides between a fresh open and an append. The reversal relies on the layout that mode 1
// writes, two header lines and then nl_atoms atom lines, and on itemp_1 as the number of frames to
// read back.
int icalcn = -1;
}  // namespace

void reset_trajectory_state() { icalcn = -1; }

void write_trajectory(const Array1<double>& xyz, int mode, const Array1<double>& charges, double escf, double ekin,
                      double time, double xtot) {
  using chanel_c::ixyz;
  using molkst_c::nl_atoms;
  const std::string name = trim(chanel_c::xyz_fn);
  // A new step_num opens the file without append; the same step_num with the unit closed reopens
  // it for appending, so the frames already written stay.
  if (molkst_c::step_num != icalcn || !files::is_open(ixyz)) {
    opened_for_writing(molkst_c::step_num != icalcn ? files::open_unit(ixyz, name, "unknown", "formatted")
                                                    : files::open_unit(ixyz, name, "unknown", "formatted", "append"),
                       name);
    icalcn = molkst_c::step_num;
  }
  const auto& nat = common_arrays_c::nat;
  const auto& l_atom = common_arrays_c::l_atom;
  const int numat = molkst_c::numat;
  auto listed = [&](int i) { return i <= static_cast<int>(l_atom.size()) && l_atom(i); };
  if (mode == 1) {
    files::write_line(ixyz, fmt::I(nl_atoms, 6) + " ");
    files::write_line(ixyz, " DRC ");
    int w = 15;
    // The width starts at 15 and is passed on from atom to atom, so one value serves the whole
    // frame and its columns line up.
    for (int i = 1; i <= numat; ++i)
      if (listed(i)) w = fmt::fitting_width(&xyz(3 * (i - 1) + 1), 3, w, 5);
    for (int i = 1; i <= numat; ++i) {
      if (!listed(i)) continue;
      std::string l = fmt::X(3) + elemts_c::elemnt(nat(i));
      for (int k = 1; k <= 3; ++k) l += fmt::F(xyz(3 * (i - 1) + k), w, 5);
      files::write_line(ixyz, l);
    }
    if (molkst_c::itemp_1 % 10 == 0) {
      std::string l = " CYCLE:" + fmt::I(molkst_c::itemp_1, 6);
      // Without a time, ekin is printed as an energy difference. The cap of 99999.999 exactly
      // fills the nine characters of its field.
      if (time > 1.0e-6)
        l += "  Pot.E:" + fmt::F(escf, 17, 5) + "  Kin.E:" + fmt::F(ekin, 9, 4) + "  Move:" + fmt::F(xtot, 9, 4) +
             "  Time:" + fmt::F(std::min(time, 99999.999), 9, 3);
      else
        l += "  Potential energy:" + fmt::F(escf, 17, 5) + "  Diff.:" + fmt::F(ekin, 9, 4) + "  Move:" +
             fmt::F(xtot, 9, 4);
      molkst_c::line = l;
      to_screen(l);
    }
  } else if (mode == 2) {
    files::close_unit(ixyz);
    std::vector<std::vector<std::string>> frames;
    if (files::open_unit(ixyz, name, "unknown", "formatted") == 0) {
      files::rewind_unit(ixyz);
      std::string l;
      for (int f = 1; f <= molkst_c::itemp_1; ++f) {
        files::read_line(ixyz, l);
        files::read_line(ixyz, l);
        std::vector<std::string> atoms;
        bool ok = true;
        for (int a = 1; a <= nl_atoms && ok; ++a) {
          ok = files::read_line(ixyz, l) == 0;
          if (ok) atoms.push_back(l);
        }
        // A frame cut short is dropped whole, and itemp_1 is later set to the number of frames
        // kept.
        if (!ok) break;
        frames.push_back(std::move(atoms));
      }
    }
    files::close_unit(ixyz);
    opened_for_writing(files::open_unit(ixyz, name, "unknown", "formatted"), name);
    files::rewind_unit(ixyz);
    molkst_c::itemp_1 = static_cast<int>(frames.size());
    // Frames 1, 2, 3 go out as 3, 2, 1, while the atom lines inside each frame keep their order.
    for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
      files::write_line(ixyz, fmt::I(nl_atoms, 6) + " ");
      files::write_line(ixyz, "  reversed ");
      for (const std::string& a : *f) files::write_line(ixyz, trim(a));
    }
  }
}

}  // namespace karvo
