// The lower tails of ErfcInv and CdfNormInv, below the range of their binade tables. Subnormals are served too.
#pragma once

namespace nux::erfs {

double erfcInvTail_64f(double x);    // for 0 < x < 2^-24
double cdfNormInvTail_64f(double p); // for 0 < p < 2^-25

} // namespace nux::erfs
