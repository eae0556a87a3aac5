// The moment capacity of a column in uniaxial eccentric compression at a
// known N (210) as the shell sees it: no dialog or routine computes for the
// number; the error report names its document all the same.
#include "shell/registry.h"

namespace woj {
namespace {

const bool registered = registerDescriptor({.KEYID = 210, .error = {"zun0210.pdf", "单偏压柱复核弯矩(已知N求Mu)"}});

}  // namespace
}  // namespace woj
