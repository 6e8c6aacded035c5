/*
 * Derives the names of the job's files in chanel_c from one job name, each with its own suffix; no
 * file is opened here.
 */
#include <string>

#include "input/input.h"
#include "modules/chanel_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

// Needs jobnam set beforehand; a later change of it reaches these names only through another call.
void init_filenames() {
  using namespace chanel_c;
  // Trimmed so the suffix follows the name directly: water gives water.out.
  const std::string b = trim(molkst_c::jobnam);
  auto name = [&b](const char* ext) { return fixed(b + ext, 241); };
  input_fn = name(".temp");
  output_fn = name(".out");
  restart_fn = name(".res");
  density_fn = name(".den");
  log_fn = name(".log");
  end_fn = name(".end");
  archive_fn = name(".arc");
  brillouin_fn = name(".brz");
  esp_fn = name(".esp");
  ump_fn = name(".ump");
  mep_fn = name(".mep");
  pol_fn = name(".pol");
  gpt_fn = name(".gpt");
  esr_fn = name(".esr");
  xyz_fn = name(".xyz");
  syb_fn = name(".syb");
  cosmo_fn = name(".cos");
}

}  // namespace karvo
