// The deflection check of a composite beam (808) as the shell sees it: no
// dialog or routine computes for the number; the error report names its
// document all the same.
#include "shell/registry.h"

namespace woj {
namespace {

const bool registered = registerDescriptor({.KEYID = 808, .error = {"zun0808.pdf", "叠合梁挠度验算"}});

}  // namespace
}  // namespace woj
