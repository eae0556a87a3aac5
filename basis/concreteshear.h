// The concrete's share of the shear of a member with an axial force, as
// GB50010-2010 writes it for members without seismic action and for seismic
// frame columns:
//   6.3.12   1.75/(lambda + 1) f_t b h0 + 0.07 N    (compression)
//   6.3.14   1.75/(lambda + 1) f_t b h0 - 0.2 N     (tension)
//   11.4.7   1.05/(lambda + 1) f_t b h0 + 0.056 N   (compression)
//   11.4.8   1.05/(lambda + 1) f_t b h0 - 0.2 N     (tension)
// lambda held within 1..3, a compression counted at most 0.3 f_c A, and in
// tension the sum not taken below nil: the clauses take their right side at
// no less than the stirrups' own term f_yv A_sv h0/s.
#pragma once

#include "runtime/real.h"

namespace woj {

// The two forms: the factor of f_t b h0 and that of a compression.
struct AxialShearClause {
    float span;          // 1.75 or 1.05, over lambda + 1
    float compression;   // 0.07 or 0.056
};
inline constexpr AxialShearClause kStaticAxialShear{1.75f, 0.07f};     // 6.3.12, 6.3.14
inline constexpr AxialShearClause kSeismicAxialShear{1.05f, 0.056f};   // 11.4.7, 11.4.8

// The concrete term k/(lambda + 1) f_t b h0 of lambda as taken (N).
double spanConcreteShear(const AxialShearClause& clause, double lambda, double FTBH0);
// The axial force's term of the force N as counted (its size, N): + k N in
// compression, -0.2 N in tension.
double axialForceShear(const AxialShearClause& clause, bool tension, double N);

// The two together, k/(lambda + 1) f_t b h0 + k N or - 0.2 N, of the
// values as given (lambda as taken, N as counted), worked in double.
double concreteShearTerm(const AxialShearClause& clause, double lambda, double FTBH0, bool tension, double N);

// lambda as the clauses take it: below 1 as 1, above 3 as 3. side: -1 raised
// to 1, +1 cut to 3, 0 taken as it is.
struct ClauseShearSpan {
    REAL lambda;
    int side;
};
ClauseShearSpan clauseShearSpan(const REAL& lambda);

// 0.3 f_c A, the most compression the term counts.
double compressionCounted(double FC, double A);

// The axial force as its term counts it: N its size (N), FC and A give
// 0.3 f_c A, which a compression is held at.
struct AxialShear {
    bool tension;
    REAL n03;    // 0.3 f_c A
    REAL n;      // the force counted: a compression at most 0.3 f_c A
    bool held;   // a compression past 0.3 f_c A, counted as it
    REAL vn;     // + k n, or -0.2 n
};
AxialShear axialShear(const AxialShearClause& clause, bool tension, const REAL& N, const REAL& FC, const REAL& A);

// The whole concrete share. LAMBDA as worked out, FTBH0 f_t b h0 (N), N the
// axial force's size (N), FC and A give 0.3 f_c A.
struct ConcreteShear {
    REAL lambda;      // as held
    int lambdaSide;   // -1 raised to 1, +1 cut to 3, 0 as given
    double ftbh0;
    REAL vc;          // k/(lambda + 1) f_t b h0
    bool tension;
    REAL n03;         // 0.3 f_c A
    REAL n;           // the force counted: a compression at most 0.3 f_c A
    bool nHeld;       // a compression past 0.3 f_c A
    REAL vn;          // + k n, or -0.2 n
    REAL raw;         // vc + vn as the formula gives it
    REAL vcn;         // raw, or nil where tension takes it below nil
    bool held;        // taken as nil
};
ConcreteShear concreteShear(const AxialShearClause& clause, const REAL& LAMBDA, double FTBH0, bool tension,
                            const REAL& N, const REAL& FC, const REAL& A);
// GB50010-2010 6.3.12 and 6.3.14.
ConcreteShear staticConcreteShear(const REAL& LAMBDA, double FTBH0, bool tension, const REAL& N, const REAL& FC,
                                  const REAL& A);
// GB50010-2010 11.4.7 and 11.4.8.
ConcreteShear seismicConcreteShear(const REAL& LAMBDA, double FTBH0, bool tension, const REAL& N, const REAL& FC,
                                   const REAL& A);
using SeismicConcreteShear = ConcreteShear;

}  // namespace woj
