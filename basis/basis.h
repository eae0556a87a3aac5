// The design basis: everything the calculations look up.
#pragma once
#include "basis/bars.h"
#include "basis/circular.h"
#include "basis/fit.h"
#include "basis/materials.h"
#include "basis/options.h"
#include "basis/texthelp.h"
