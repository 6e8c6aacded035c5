// The density file of a localized-orbital run: the LMOs themselves (atom
// counts, atom lists, coefficients) with the orbital counts and the bond
// lists of the atoms, one unformatted record per list.
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using chanel_c::iden;
using chanel_c::iw;

void out(std::string_view line) { files::write_line(iw, line); }

// Records of integers taken from the stores, one LMO or one list each.
void put_ints(const std::int32_t* v, long n, int& status) {
  files::Record r;
  r.i4s(v, static_cast<std::size_t>(n));
  // Failures are or-ed together, so a later record that succeeds cannot hide an earlier one that
  // failed, and write_file can test status once at the end.
  status |= files::write_record(iden, r);
}

void put_reals(const double* v, long n, int& status) {
  files::Record r;
  r.r8s(v, static_cast<std::size_t>(n));
  status |= files::write_record(iden, r);
}

// Coefficients lie iorbs(a) to an atom in the order of the atom list, so an LMO on atoms with 4
// and 1 orbitals has 5. The atom numbers index iorbs, so a list read from a file must be checked
// before it comes here.
long lmo_size(const Array1<int>& ic, long first, int count) {
  return lmo_coefficients(ic, first, count, vorlan_c::iorbs);
}

// The order of the records is the file's whole format: read_file takes them in the same order, so
// a change here needs the same change there. Failure is reported through karend, and pinout then
// tests karerr.
void write_file(const std::string& name) {
  using namespace vorlan_c;
  using common_arrays_c::ibonds;
  using common_arrays_c::nbonds;
  const int o = molkst_c::nelecs / 2, v = molkst_c::norbs - o, numat = molkst_c::numat;
  int status = files::open_unit(iden, name, "unknown", "unformatted");
  if (status == 0) {
    files::rewind_unit(iden);
    put_ints(ncf.data(), o, status);
    put_ints(nce.data(), v, status);
    // nncf(k) and nnce(k) count the entries before LMO k, so adding them to data() gives its first
    // atom. Only the entries in use are written, not the spare room an LMO may have before the
    // next one starts.
    for (int k = 1; k <= o; ++k) put_ints(icocc.data() + nncf(k), ncf(k), status);
    for (int k = 1; k <= v; ++k) put_ints(icvir.data() + nnce(k), nce(k), status);
    put_ints(iorbs.data(), numat, status);
    put_ints(nbonds.data(), numat, status);
    std::vector<std::int32_t> bonded(static_cast<std::size_t>(9) * numat);
    // The table goes out as nine entries per atom whatever the first extent of ibonds: bond 2 of
    // atom 3 lands at 9 * 2 + 2 - 1 = 19, counted from 0.
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= 9; ++j) bonded[9 * (i - 1) + j - 1] = ibonds(j, i);
    put_ints(bonded.data(), 9L * numat, status);
    for (int k = 1; k <= o; ++k) put_reals(cocc.data() + ncocc(k), lmo_size(icocc, nncf(k), ncf(k)), status);
    for (int k = 1; k <= v; ++k) put_reals(cvir.data() + ncvir(k), lmo_size(icvir, nnce(k), nce(k)), status);
    // A write that fails only when the buffer is emptied must count too, so the flush comes before
    // the close and its result enters status.
    if (!files::flush_unit(iden)) status = 1;
    files::close_unit(iden);
  }
  if (status != 0) {
    out(fmt::ld(" Cannot write density matrix to " + files::printable(name)));
    karend(" Cannot write density matrix to file");
  }
}

// Faulty means that the file does not open or its first record cannot be used; corrupt, that a
// later record is missing or too short; mismatch, that the data can be read but do not fit this
// molecule.
enum class Outcome { ok, faulty, corrupt, mismatch, memory };

// A store that must hold `need` values, enlarged (contents lost) when it
// cannot.
template <typename T>
bool make_room(Array1<T>& a, int& dim, long need) {
  // A store that is already large enough is kept with its size, so reading a small file does not
  // shrink it.
  if (dim >= need) return true;
  try {
    a.deallocate();
    a.allocate(need);
    dim = static_cast<int>(need);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Room for 1.6 times the atoms the file's LMOs carry; the coefficient
// store grows in the same proportion, and at least to what is read.
bool room_for(long atoms, Array1<int>& ic, int& ic_dim, Array1<double>& c, int& c_dim) {
  // Integer form of 1.6 * atoms: 1000 atom entries ask for 1600, which leaves spare entries beyond
  // those read.
  const long wanted = 8 * atoms / 5;
  if (ic_dim < wanted) {
    // This must be worked out before make_room changes ic_dim. With ic_dim 1000, c_dim 5000 and
    // 1000 atom entries it gives 5000 * 1.6 * 1000 / 1000 = 8000.
    const long cwant = std::lround(static_cast<float>(c_dim) * 1.6f * static_cast<float>(atoms) / static_cast<float>(ic_dim));
    if (!make_room(ic, ic_dim, wanted)) return false;
    if (!make_room(c, c_dim, cwant)) return false;
  }
  return true;
}

// One record of `count` integers (more may follow in it).
bool get_ints(files::RecordReader& rec, std::int32_t* v, long count) {
  return files::read_record(iden, rec) == 0 && rec.i4s(v, static_cast<std::size_t>(count));
}

// Each record is checked before its numbers are used as sizes or subscripts. The stores are filled
// as the reading goes on, so after any outcome but ok they may hold part of the file.
Outcome read_file(const std::string& name) {
  using namespace vorlan_c;
  using common_arrays_c::ibonds;
  using common_arrays_c::nbonds;
  const int o = molkst_c::nelecs / 2, v = molkst_c::norbs - o, numat = molkst_c::numat;
  if (files::open_to_read(iden, name, "unformatted") != 0) return Outcome::faulty;
  files::rewind_unit(iden);
  files::RecordReader rec;
  // Atom counts: a record of another size, or a count outside 0..numat,
  // belongs to another molecule.
  std::vector<std::int32_t> nocc(static_cast<std::size_t>(o) + 1), nvir(static_cast<std::size_t>(v) + 1);
  if (!get_ints(rec, nocc.data(), o)) return Outcome::faulty;
  if (rec.remaining() != 0) return Outcome::mismatch;
  if (!get_ints(rec, nvir.data(), v)) return Outcome::corrupt;
  if (rec.remaining() != 0) return Outcome::mismatch;
  long s_occ = 0, s_vir = 0;
  // The sums give the lengths of the atom lists, from which the stores are sized before any list
  // is read.
  for (int k = 0; k < o; ++k) {
    if (nocc[k] < 0 || nocc[k] > numat) return Outcome::mismatch;
    s_occ += nocc[k];
  }
  for (int k = 0; k < v; ++k) {
    if (nvir[k] < 0 || nvir[k] > numat) return Outcome::mismatch;
    s_vir += nvir[k];
  }
  for (int k = 1; k <= o; ++k) ncf(k) = nocc[k - 1];
  for (int k = 1; k <= v; ++k) nce(k) = nvir[k - 1];
  if (!room_for(s_occ, icocc, icocc_dim, cocc, cocc_dim) || !room_for(s_vir, icvir, icvir_dim, cvir, cvir_dim))
    return Outcome::memory;
  // The offsets are not in the file but rebuilt as running sums: counts 3, 2, 4 give 0, 3, 5. The
  // LMOs are thus packed without gaps, and spare room lies only after the last one. The offset
  // arrays have one element more than there are LMOs, so element 1 exists even for an empty set.
  nncf(1) = 0;
  for (int k = 2; k <= o; ++k) nncf(k) = nncf(k - 1) + ncf(k - 1);
  nnce(1) = 0;
  for (int k = 2; k <= v; ++k) nnce(k) = nnce(k - 1) + nce(k - 1);
  for (int k = 1; k <= o; ++k)
    if (!get_ints(rec, icocc.data() + nncf(k), ncf(k))) return Outcome::corrupt;
  for (int k = 1; k <= v; ++k)
    if (!get_ints(rec, icvir.data() + nnce(k), nce(k))) return Outcome::corrupt;
  // As the lists are packed, one pass over 1..s_occ covers every entry. It has to come before
  // lmo_size, which looks up iorbs by these atom numbers.
  for (long q = 1; q <= s_occ; ++q)
    if (icocc(q) < 1 || icocc(q) > numat) return Outcome::mismatch;
  for (long q = 1; q <= s_vir; ++q)
    if (icvir(q) < 1 || icvir(q) > numat) return Outcome::mismatch;
  std::vector<std::int32_t> list(static_cast<std::size_t>(9) * numat);
  if (!get_ints(rec, list.data(), numat)) return Outcome::corrupt;
  // The lengths of the coefficient records follow from the orbitals per atom, so these must agree
  // before any coefficient is read.
  for (int i = 1; i <= numat; ++i)
    if (list[i - 1] != iorbs(i)) return Outcome::mismatch;
  if (!get_ints(rec, list.data(), numat)) return Outcome::corrupt;
  // The bond counts are copied because list is used again for the bond table.
  std::vector<std::int32_t> bonds(list.begin(), list.begin() + numat);
  for (int i = 0; i < numat; ++i)
    if (bonds[i] < 0 || bonds[i] > ibonds.extent(1)) return Outcome::mismatch;
  if (!get_ints(rec, list.data(), 9L * numat)) return Outcome::corrupt;
  // Only entries within an atom's bond count are checked; those after it may hold anything.
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= std::min(9, bonds[i - 1]); ++j)
      if (list[9 * (i - 1) + j - 1] < 1 || list[9 * (i - 1) + j - 1] > numat) return Outcome::mismatch;
  // The job's own bond lists are replaced only here, after counts and entries have passed, so a
  // mismatch found earlier leaves them as they were.
  for (int i = 1; i <= numat; ++i) {
    nbonds(i) = bonds[i - 1];
    for (int j = 1; j <= 9; ++j) ibonds(j, i) = list[9 * (i - 1) + j - 1];
  }
  long l_occ = 0, l_vir = 0;
  for (int k = 1; k <= o; ++k) l_occ += lmo_size(icocc, nncf(k), ncf(k));
  for (int k = 1; k <= v; ++k) l_vir += lmo_size(icvir, nnce(k), nce(k));
  // room_for leaves the coefficient store alone when the atom store was large enough, and
  // otherwise scales it by proportion. The exact totals, known only now, are therefore checked as
  // well.
  if (!make_room(cocc, cocc_dim, l_occ) || !make_room(cvir, cvir_dim, l_vir)) return Outcome::memory;
  cocc.fill(0.0);
  long at = 0;
  for (int k = 1; k <= o; ++k) {
    // The coefficients are packed like the atom lists: LMOs of 5 and 8 coefficients start at
    // offsets 0 and 5, and the next at 13.
    ncocc(k) = static_cast<int>(at);
    const long l = lmo_size(icocc, nncf(k), ncf(k));
    if (files::read_record(iden, rec) != 0 || !rec.r8s(cocc.data() + at, static_cast<std::size_t>(l)))
      return Outcome::corrupt;
    at += l;
  }
  cvir.fill(0.0);
  at = 0;
  for (int k = 1; k <= v; ++k) {
    ncvir(k) = static_cast<int>(at);
    const long l = lmo_size(icvir, nnce(k), nce(k));
    if (files::read_record(iden, rec) != 0 || !rec.r8s(cvir.data() + at, static_cast<std::size_t>(l)))
      return Outcome::corrupt;
    at += l;
  }
  files::close_unit(iden);
  return Outcome::ok;
}

}  // namespace

// Mode 0 reads the file into the stores; any other mode writes it, as set_up_rapid does with 1.
// Errors go through karend, so a caller has to test karerr afterwards.
void pinout(int mode) {
  const std::string name = trim(chanel_c::density_fn);
  const std::string shown = files::printable(name);
  // The unit may still be open from earlier use, and must be free before it is connected to this
  // file.
  if (files::is_open(iden)) files::close_unit(iden);
  if (mode == 0 && !files::path_exists(name)) {
    const std::string line = std::string(10, ' ') + " FILE " + shown + " IS MISSING";
    out("");
    out("");
    out(line);
    to_screen(line);
    karend("DENSITY file is missing");
    return;
  }
  if (mode != 0) {
    write_file(name);
  } else {
    switch (read_file(name)) {
      case Outcome::ok:
        break;
      case Outcome::faulty:
        out("");
        out("");
        out(std::string(10, ' ') + " FILE " + shown + " EXISTS, BUT IS FAULTY");
        karend("DENSITY file is faulty");
        return;
      case Outcome::corrupt:
        out("");
        out("");
        out(std::string(10, ' ') + " OLDENS FILE FOR " + shown + " IS CORRUPT");
        karend("DENSITY file is corrupt");
        return;
      case Outcome::mismatch:
        files::close_unit(iden);
        out(" Density file read in does not match current data set");
        karend(" Density file read in does not match current data set");
        return;
      case Outcome::memory:
        files::close_unit(iden);
        memory_error("pinout");
        return;
    }
  }
  // write_file returns no outcome, so its failure is seen here; the LMOs are printed only after a
  // read or write that worked.
  if (molkst_c::karerr) return;
  if (has_keyword(" PINOUT")) prtlmo();
}

}  // namespace karvo
