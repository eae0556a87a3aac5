// What the two shear-wall routines share: materials, the section's area and
// equivalent thickness, the eccentricity and the factored axial force. Pure
// functions; each routine prints them in its own lines.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "members/wall.h"
#include "report/arguments.h"
#include "report/places.h"
#include "report/statement.h"
#include "runtime/real.h"

namespace woj::wall {

// The arguments both walls take, as their set-up reads them, and the rows
// of their tables these make. Each is checked against what the design can
// take before anything is worked from it: sizes above nothing and none past
// the longest length (kLongestCalculationLength; a and a' leaving h - a - a'
// > 0, the flanges none or more and together thinner than h, the section's
// area a number a REAL holds), a grade of C15 to C80
// (the strengths' table), the steel codes of the bar table, gamma_0 of 0.9
// to 1.5 (GB50010-2010 3.3.2 asks at least 0.9; past 1.5 no safety class
// reaches, and a factor of 3.4e38 had overflowed the lines; not read in
// seismic design), a seismic grade 1 to 4 or 5 and above for none, M and N
// finite in N mm and N, and e_0 = M/N too (N that is no compression is
// refused by `noCompression`). A relation among arguments is a rule of its
// own row, which holds the relation's first operand.
struct Arguments {
    REAL gamma0;
    int32_t kgrade, ib, ih;
    REAL bf, hf, bfa, hfa;
    int32_t ics, iss, isw, ia, iab;
    REAL xm, xn;
};
// The table of a wall routine: the rows both walls share, in the order their
// refusals are named, then the routine's own rows of its web bars, WEB (the
// bars within the concrete they lie in: a ratio of 1000 % and an area of 1e7
// mm2 on a 400000 mm2 wall had been designed).
std::vector<ArgumentRow> argumentTable(const Arguments& a, std::initializer_list<ArgumentRow> web);
// Both reports name every argument C refused; AS = 0 and KERR =
// kWallRefused. True when that is so.
bool argumentsRefused(const ArgumentCheck& c, REAL& as, int32_t& kerr);

struct Materials {
    REAL fcu, fc, fy, fyw, xib, alpha1, beta1;
};
// fc, fy of the end bars, fyw of the web bars, xi_b; GETFT is called for its
// range report only.
Materials materials(int32_t ics, int32_t iss, int32_t isw);

struct Section {
    REAL ac, be;
};
// Area of the flanged section and the thickness of the rectangle with the
// same area and moment of inertia (both flanges taken at the width bf).
Section section(int32_t ib, int32_t ih, const REAL& bf, const REAL& hf, const REAL& bfa, const REAL& hfa);

// GB50010-2010 6.2.5 and 6.2.17: e_i = e_0 + e_a printed as a sum that
// adds (its terms and total at the places that show it), and e = e_i + h/2
// - a from the e_i printed, at e_i's places: from the far bars A_s, about
// which 6.2.17-3 and 6.2.19 take the moment. The design works from e as
// printed, so that every line substituting it redoes.
struct Eccentricity {
    REAL e0, ea;
    PrintedSum sum;          // e_0 + e_a
    int places;              // of e_i and e
    double ei, e;            // as printed
};
Eccentricity eccentricity(const REAL& xm, const REAL& xn, int32_t ih, int32_t ia);
// e_i = e_0 + e_a and e on the sheet, e on the brief report; a flanged
// wall's names its length h_w and gives e_0 alone on the brief report.
void eccentricityLines(const Eccentricity& c, int32_t ih, int32_t ia, bool flangedWall);
// A value a line substitutes for e or e_i (Fw(w, d, v)), at their places.
Field eccentricityField(const Eccentricity& c, int w, int d, double v);

bool seismic(int32_t kgrade);
// gamma N in newtons: gamma_0 N, or gamma_RE N in seismic design (Table
// 11.1.6's row of the walls, kGammaREWall).
REAL factoredForce(const REAL& gamma0, int32_t kgrade, const REAL& xn);
// The factor as a sheet line prints it before "\times": "1.0\times", or
// "0.85\times" in seismic design; gamma_0 with the places that give it
// back ("1.05", which "1.0" had stood for).
std::string factorTimes(const REAL& gamma0, int32_t kgrade);
// That factor as printed.
double factorShown(const REAL& gamma0, int32_t kgrade);

// A value a substituted line takes as the code's table or the caller gives
// it, or as the design works it straight from them (alpha_1, beta_1, f_c,
// f_y, f_yw; N, b'f, h'f, A_sw, N_f), Fw(w, d, v) with
// the fewest places more at which it prints within kGivenTolerance of its
// single precision (beta_1 0.77 of C65, which "0.8" had stood for; h'f
// 187.5, which "188." had; f_c 14.3 of C30, held as 14.2999992).
inline constexpr double kGivenTolerance = 2.0e-7;
Field givenField(int w, int d, const REAL& v);

// The relative precision of a value worked from a few REALs: four units of
// the single precision's last place (2^-24 each).
inline constexpr double kRealPrecision = 2.5e-7;

// The operands of a line whose result, printed with PLACES, REDO works out
// of them as printed: the GIVEN ones (givenField) as they are, the WORKED
// ones with the places substitutedOperands finds for the line; REDO takes
// them, and the fields come back, in that order, the given first. The
// line's result is the one worked, or, where no places give it (a tie the
// single precision of the given values tips: f_c 14.3 held as 14.2999992
// had M_c 4517.835026 worked and 4517.834944 from what the line prints),
// what the given values as printed give with the worked as they are, where
// that lies within a unit of its last place of the worked, within the
// precision its operands as REALs leave it, or WITHIN (a difference of terms
// far larger than it), of the worked, the worked operands at the
// fewest places more that give it: the line prints it and the design goes
// on with it; where they put it on a half, the line prints it rounded away
// from zero (awayOnHalf), as a checker rounds it.
struct SubstitutedLine {
    std::vector<Field> f;
    double result;
    const Field& operator[](std::size_t i) const { return f[i]; }
};
SubstitutedLine lineOperands(std::initializer_list<Operand> given, std::initializer_list<Operand> worked, double result,
                             int places, const std::function<double(const std::vector<double>& shown)>& REDO,
                             double within = 0.0);

// A term a line subtracts: "-" and F, or, where F holds a negative value,
// "+" and its magnitude at the same places (not "--143000.0").
std::string minusTerm(Field f);
// A term a sum adds, Fw(w, d) of V: "+" and V, or "-" and its magnitude.
std::string plusTerm(double v, int w, int d);

// V moved away from zero by half the room redoesTo leaves for a double's
// own rounding: printed with PLACES, a value on a half (59.535, held as
// 59.534999...) rounds away from zero, as a checker rounds it, and every
// other value prints as before.
double awayOnHalf(double v, int places);

// GB50010-2010 6.2.8-3 on the sheet, sigma_s = f_y (xi - beta_1) / (xi_b -
// beta_1) at the xi a small eccentricity's depth was found at, printed as
// Fw(w, d, xi) with the places more the line needs ("\Rightarrow" and the
// bound where sigma_s is held at -f_y or f_y).
void stressLine(const WallSmallInput& in, double xi, double sigma, int w, int d);
// Whether a stress REDONE from a line's printed operands reaches the BOUND
// it is held at or passes it, the same way.
bool reachesBound(double redone, double bound);
// M_c = alpha_1 f_c b x (h0 - 0.5x) of a small eccentricity's state S on
// the sheet after FORMULA, x as Fw(w, d, x) with the places more the line
// needs; the state goes on with M_c as the line gives it, and A_s with it
// where the MOMENT balance gives A_s.
void concreteMomentLine(const WallSmallInput& in, WallSmallState& s, int32_t b, const char* formula, int w, int d,
                        bool moment);

// Both routines design a wall in eccentric compression: an axial force that
// is no compression (none, or tension) gets both reports' word that there
// is no A's from them, AS = 0 and KERR = kWallRefused. True when that is so.
bool noCompression(const REAL& xn, REAL& as, int32_t& kerr);

// Words as the walls' sheets set them: each comma followed by a TeX space
// (",未求出" is ",\ 未求出").
Piece wallWords(std::string_view brief);
// A'_s, as both reports name the end bars, and A_s = A'_s; an area's unit
// after its value.
inline constexpr Symbol kEndBars{"A\"s", "A^,_s"};
inline constexpr Symbol kBothEndBars{"A\"s", "A_s=A^,_s"};
inline constexpr Symbol kAreaUnit{" mm^2", "mm^2"};
// The least end bars, as the brief report bounds A'_s and the sheet names
// them; a bar's diameter sign.
inline constexpr Symbol kLeastEndBars{"A\"s≥", "A_{s,min}="};
inline constexpr Symbol kPhi{"φ", R"(\phi)"};
// The eccentricities: e_0 = M/N, the additional e_a and e_i = e_0 + e_a.
inline constexpr Symbol kE0{"e0", "e_0"};
inline constexpr Symbol kEa{"ea", "e_a"};
inline constexpr Symbol kEi{"ei", "e_i"};
// The relative depth and its bound, the far bars and their stress, f_y.
inline constexpr Symbol kXi{"ξ", R"(\xi)"};
inline constexpr Symbol kXib{"ξb", R"(\xi_b)"};
inline constexpr Symbol kAs{"As", "A_s"};
inline constexpr Symbol kSigmaS{"σs", R"(\sigma_s)"};
inline constexpr Symbol kFy{"fy", "f_y"};
// A length's unit after its value; a second quantity in the same run of
// mathematics ("x= 405.6mm; ξ=0.213" and "x= 405.6mm,\ \xi=0.213").
inline constexpr Symbol kLengthUnit{" mm", "mm"};
inline constexpr Symbol kThen{"; ", R"(,\ )"};
// A refusal's close, REASON (",不是偏心受压") and that no A'_s was found.
Statement notDesigned(std::string_view reason);

// A wall the routine cannot design (no case fits, no solution): both
// reports state WHY, AS = 0 and KERR = kWallRefused.
void refuse(const Statement& why, REAL& as, int32_t& kerr);

// The least bars at each end of a wall, GB50010-2010: without seismic design
// 9.4.8 (4 bars of 12 mm or 2 of 16 mm, so at least 2 x 201.1 mm2); with it
// Table 11.7.19 in the row of the parts above the strengthened base, which
// every end of the grade has at least: 0.008, 0.006, 0.005, 0.004 A_c and
// 6 bars of 14, 6 of 12, 4 of 12, 4 of 12 for grades 1 to 4. A_c is the end
// zone of a plain end, b times the larger of b and 400 mm.
struct LeastEndBars {
    bool seismic;
    int32_t grade;       // 1 to 4 in seismic design
    REAL ratio, ac;      // the ratio part: ratio x A_c
    int32_t count, diameter;
    REAL byRatio, byBars, area;   // area: the larger of the two
};
LeastEndBars leastEndBars(int32_t kgrade, int32_t ib);

// Both reports: the least end bars, what they leave unchecked (the larger
// minima of the strengthened base and of confined end members, the shaded
// area of a flanged end), and, where the calculated AS is below them, that
// they govern. Returns the area each end takes; KERR becomes
// kWallLeastGoverns where the least bars govern.
REAL leastEndBarsGovern(const LeastEndBars& least, double as, bool flangedEnd, int32_t& kerr);

// A calculated need of end bars that comes out none or less is no area: a
// substituted line of A_s ends in "\leq0" instead of the area
// (`sheetAreaEnd`: "=  748.0mm^2$\\[9pt]" or "\leq0$\\[9pt]", the area
// w wide), the brief report leaves its line of A's out (`briefAreaLine`),
// and the least end bars that follow say that none is needed.
bool needsBars(double as);
std::string sheetAreaEnd(double as, int w);

// The relation a small eccentricity's force line states between what the
// section carries and gamma N: "\approx" where the depth was solved for
// them (within 0.1 %), "\geq" where it carries more, "<" should it ever
// carry less. The sheet then says what holds.
std::string forceRelation(double carried, double gn);

void briefAreaLine(double as);

// The depth a design found, x (mm) and xi, as one statement.
Statement depthFound(double x, double xi);
// A small eccentricity whose zone reached the whole section and still fell
// short of gamma N: xi (and on the sheet SHEETDEPTH, the depth it stands
// for), sigma_s = -f_y and A_s from the force balance.
Statement wholeSectionShort(double xi, const Statement& sheetDepth);
// xi past xi_b: a small eccentricity. The brief report gives xi (XI), the
// sheet what xi is (SHEETXI, "=x/h_{w0}") and xi_b (XIB).
Statement smallVerdict(const Field& xi, const Statement& sheetXi, const Field& xib);

// GB50010-2010 6.2.17's roads by the zone a wall's force balance gave, for
// both walls: up to xi_b large eccentricity, its compression bars short of
// yield where BELOWTWOA (x < 2a', 6.2.14), past xi_b small eccentricity;
// where xi (or xi_b) is no number no road applies and both reports say so
// (AS 0, KERR kWallRefused). AS takes what the road gives.
struct Roads {
    std::function<REAL()> belowTwoA, large, small;
};
void byEccentricity(bool belowTwoA, const REAL& xi, const REAL& xib, const Roads& roads, REAL& as, int32_t& kerr);

// A compression flange thinner than 1 mm is no flange.
inline bool hasFlange(const REAL& hfa) { return hfa > 1.0f; }

// GB50010-2010 6.2.18: a wall's compression zone is a rectangle b'_f wide
// while x <= h'_f, and past it the web b with the overhang (b'_f - b) h'_f
// beside it. A compressed end without a flange (h'_f of 1 mm or less) or as
// wide as the web is the web alone.
struct CompressionZone {
    double b, bfa, hfa;   // hfa 0 where there is no flange
    bool endDiffers() const { return hfa > 0.0 && bfa != b; }
    // x within the compressed end: at h'_f both forms are the same section
    bool within(double x) const { return !(x > hfa); }
    // the overhang's depth at the zone's depth x
    double overhangDepth(double x) const { return x < hfa ? x : hfa; }
};
CompressionZone compressionZone(int32_t ib, const REAL& bfa, const REAL& hfa);

// A rectangle WIDTH wide and X deep at alpha_1 f_c: its moment about the far
// bars, h0 from the compressed face (6.2.17-2's alpha_1 f_c b x (h0 - 0.5x)).
double rectangleMoment(double alpha1, double fc, double width, double x, double h0);
// The moment of the zone Z, X deep, about the far bars (6.2.18): the
// rectangle b'_f wide within the end, the web's and the overhang's past it.
double zoneMoment(const CompressionZone& z, double alpha1, double fc, double x, double h0);

// The force of the compression flange outside the web.
REAL flangeForce(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa);

// The loading both routines design for: the flange and its force (its brief
// line written), the factored axial force gamma N in newtons with its factor
// as the sheet prints it and its symbol, and N in newtons.
struct Loading {
    bool flange;
    REAL nf;
    bool seismic;
    REAL gn;
    std::string g;
    double factor;   // g as printed
    const char* gName;
    REAL n1000;
};
Loading loading(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa, const REAL& gamma0, int32_t kgrade,
                const REAL& xn);

// What both routines work out before their design, in this order: the
// materials (ALPHA1 given back), the section and its brief line, the axial
// force refused where it is no compression, the axial ratio of 11.7.16, the
// least end bars, the eccentricity with its lines and the loading. h0 is
// h - a.
struct Setup {
    Materials m;
    Section sec;
    LeastEndBars least;
    bool flangedEnd;
    Eccentricity ecc;
    Loading load;
    double h0;
};
// None where N is no compression (both reports say so, AS = 0, KERR =
// kWallRefused); `flangedWall` gives WALLHM's forms of the eccentricity.
std::optional<Setup> setUp(const Arguments& a, bool flangedWall, REAL& alpha1, REAL& as, int32_t& kerr);

// e' = e_i - h/2 + a' (GB50010-2010 6.2.14) from e_i as printed, at its
// places.
double nearEccentricity(const Eccentricity& c, int32_t ih, int32_t iab);
// The same on the sheet (a flanged wall's length is h_w); returns it.
double nearEccentricityLine(const Eccentricity& c, int32_t ih, int32_t iab, bool flangedWall);

// A small eccentricity's input from the set-up: the compressed end b'_f
// over h'_f where there is a flange (else the web alone), the web bars ASW
// over HSW (none: 0), e and e' as printed.
WallSmallInput smallInput(const Setup& s, int32_t ib, int32_t ih, int32_t iab, const REAL& bfa, const REAL& hfa,
                          double asw, double hsw, double omega);
// A small eccentricity no depth balances: both reports say so after how
// many passes, AS = 0 and KERR = kWallRefused. True when that is so.
bool notFound(const WallSmallDesign& d, REAL& as, int32_t& kerr);

// Both reports: a design past xi_b whose section at xi_b already carries
// more than gamma N (WallSmallDesign::Large): no small eccentricity, the
// zone from the force balance with both bars at yield, A_s by the moments
// about the far bars, or, below 2a', about the compression bars; where the
// design leaves the web bars out, WITHOUTWEBBARS, it says so first.
void largeAtDepthLines(const WallSmallDesign& d, double h0, bool withoutWebBars);
// Below 2a' there: e' and A_s = (gamma N e' - M'_sw) / (f_y (h0 - a')),
// M'_sw = M_sw - N_sw (h0 - a') of the web bars at x = 2a' (none without
// them); the brief's area. Returns A_s as its line gives it.
double nearBarsLines(const Setup& s, const WallSmallDesign& d, const WallSmallInput& in, int32_t ih,
                     bool flangedWall);
// Where the zone found stays within the compression flange (6.2.18), the
// sheet says that N_f and M_f are the overhang's to the depth x.
void overhangWithinLine(const WallSmallInput& in, const WallSmallState& s);

// GB50010-2010 6.2.17: a member in small eccentric compression is also
// checked as an axial member out of the plane of bending (6.2.15),
// gamma N <= 0.9 phi (f_c A + f'_y A'_s), with every vertical bar (both ends
// and the web) at f'_y of axial compression and A less A'_s past 3 %. The
// walls have no height here: phi = 1, and both reports say the slender check
// is the caller's. Returns the end bars each end takes: AS, or what the
// check needs where AS falls short (KERR kWallAxialGoverns); where the bars
// would be as much as the section or more, both reports say the section is
// too small and there is no design (AS 0, KERR kWallRefused). The check's
// heading names the road taken: a small eccentricity, or, where the design
// past xi_b found none (WallSmallDesign::Large), an eccentric compression.
REAL outOfPlaneAxial(const Materials& m, int32_t iss, int32_t isw, const REAL& ac, const REAL& asw, const Loading& l,
                     const REAL& as, bool smallEccentricity, int32_t& kerr);

// GB50010-2010 11.7.16: the axial ratio N / (f_c A) of a wall of seismic
// grade 1 to 3 (0.5, 0.4 at intensity 9, for grade 1; 0.6 for 2 and 3),
// with N under the gravity load's representative value. The routines have
// only the design N: both reports give the ratio of that N, the limit and
// whether it is met, and that the clause's N is the caller's.
void axialRatioLines(const Materials& m, int32_t kgrade, const REAL& ac, const REAL& xn);

}  // namespace woj::wall
