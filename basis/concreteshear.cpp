/*
 * Works the concrete's share of shear under an axial force in one routine, concreteShear,
 * parametrised by a clause's two factors; the static and seismic wrappers only pass different
 * constant sets. concreteShear clamps lambda through clauseShearSpan, caps a compression through
 * axialShear, adds the span and axial terms and holds a negative sum at nil, keeping each step for
 * a report.
 */
#include "basis/concreteshear.h"

namespace woj {

// Example, static: lambda 2, FTBH0 300000 gives 1.75 x 300000 / 3 = 175000 N.
double spanConcreteShear(const AxialShearClause& clause, double lambda, double FTBH0) {
    return clause.span * FTBH0 / (lambda + 1.0f);
}

// Tension ignores the clause's compression factor: -0.2 N in both forms.
double axialForceShear(const AxialShearClause& clause, bool tension, double N) {
    return tension ? -(0.2f * N) : clause.compression * N;
}

double concreteShearTerm(const AxialShearClause& clause, double lambda, double FTBH0, bool tension, double N) {
    return spanConcreteShear(clause, lambda, FTBH0) + axialForceShear(clause, tension, N);
}

ClauseShearSpan clauseShearSpan(const REAL& lambda) {
    if (lambda < 1.0f) return {1.0f, -1};
    if (lambda > 3.0f) return {3.0f, 1};
    return {lambda, 0};
}

double compressionCounted(double FC, double A) { return 0.3f * FC * A; }

AxialShear axialShear(const AxialShearClause& clause, bool tension, const REAL& N, const REAL& FC, const REAL& A) {
    AxialShear a{};
    a.tension = tension;
    a.n03 = compressionCounted(FC, A);
    // Only a compression is capped at 0.3 f_c A; a tension is counted in full however large.
    a.held = !tension && N > a.n03;
    a.n = a.held ? a.n03 : N;
    a.vn = axialForceShear(clause, tension, a.n);
    return a;
}

ConcreteShear concreteShear(const AxialShearClause& clause, const REAL& LAMBDA, double FTBH0, bool tension,
                            const REAL& N, const REAL& FC, const REAL& A) {
    ConcreteShear s{};
    const ClauseShearSpan span = clauseShearSpan(LAMBDA);
    s.lambda = span.lambda;
    s.lambdaSide = span.side;
    s.ftbh0 = FTBH0;
    s.vc = spanConcreteShear(clause, s.lambda, FTBH0);
    const AxialShear a = axialShear(clause, tension, N, FC, A);
    s.tension = tension;
    s.n03 = a.n03;
    s.n = a.n;
    s.nHeld = a.held;
    s.vn = a.vn;
    // Built from the capped force. Example: tension N 1000000 with vc 175000 gives raw -25000, so
    // vcn is nil and held is set.
    s.raw = s.vc + axialForceShear(clause, tension, s.n);
    s.held = s.raw < 0.0f;
    s.vcn = s.held ? REAL(0.0f) : s.raw;
    return s;
}

ConcreteShear staticConcreteShear(const REAL& LAMBDA, double FTBH0, bool tension, const REAL& N, const REAL& FC,
                                  const REAL& A) {
    return concreteShear(kStaticAxialShear, LAMBDA, FTBH0, tension, N, FC, A);
}

ConcreteShear seismicConcreteShear(const REAL& LAMBDA, double FTBH0, bool tension, const REAL& N, const REAL& FC,
                                   const REAL& A) {
    return concreteShear(kSeismicAxialShear, LAMBDA, FTBH0, tension, N, FC, A);
}

}  // namespace woj
