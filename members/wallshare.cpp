#include "members/wallshare.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/axialcapacity.h"
#include "basis/bars.h"
#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "members/wall.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::wall {

Materials materials(int32_t ics, int32_t iss, int32_t isw) {
    Materials m;
    m.fcu = static_cast<double>(ics);
    m.fc = GETFC(m.fcu);
    GETFT(m.fcu);
    m.fy = GETFY(iss);
    m.fyw = GETFY(isw);
    m.xib = CKMAX(m.fcu, iss);
    m.alpha1 = stressBlockAlpha1(m.fcu);
    m.beta1 = stressBlockBeta1(m.fcu);
    return m;
}

Section section(int32_t ib, int32_t ih, const REAL& bf, const REAL& hf, const REAL& bfa, const REAL& hfa) {
    Section s;
    const double b = ib;
    s.ac = b * ih + (bf - b) * hf + (bfa - b) * hfa;
    s.be = b;
    if (b < bf || b < bfa) {
        // In double: a REAL overflowed to Inf at a flange of 1e13 mm.
        const double inertia = (b * b * b * (ih - hf - hfa) + (hf + hfa) * bf * bf * bf) / 12.0f;
        s.be = std::sqrt(12.0 * inertia / s.ac);
    }
    return s;
}

Eccentricity eccentricity(const REAL& xm, const REAL& xn, int32_t ih, int32_t ia) {
    Eccentricity c;
    c.e0 = std::fabs(xm * 1000.0f / xn);
    c.ea = accidentalEccentricity(static_cast<double>(ih));
    // 166.7 + 66.7 had read 233.4 for e_0 + e_a = 233.33: the terms a place
    // finer add up to it.
    c.sum = printedSum({c.e0, c.ea}, 1, 1, 1 + kMostExtraPlaces);
    c.places = c.sum.totalPlaces;
    c.ei = c.sum.shown;
    // from the far bars, about which the moment is taken (h0 = h - a): from
    // a' the design had been short wherever a' > a
    c.e = printedAt(c.ei + ih / 2.0 - ia, c.places);
    return c;
}

Field eccentricityField(const Eccentricity& c, int w, int d, double v) { return withPlaces(w, d, c.places, v); }

void eccentricityLines(const Eccentricity& c, int32_t ih, int32_t ia, bool flangedWall) {
    Statement{kEi, "=", kE0, "+", kEa, "=", c.sum.term(7, c.e0), "+", c.sum.term(7, c.ea), "=", c.sum.printedTotal(7),
              "mm"}
        .writeSheet();
    const Statement far = flangedWall ? Statement{kEi, "+h_w/2-a_s="} : Statement{kEi, "+h/2-a_s="};
    const Statement given = flangedWall ? Statement{"; ", kE0, "=", Fw(10, 1, c.e0), " mm"}
                                        : Statement{"; ", kE0, ",", kEa, "=", Fw(10, 1, c.e0), Fw(10, 1, c.ea), " mm"};
    Statement{inBriefOnly({"偏心距"}), "e=",
              onSheetOnly(far + Statement{eccentricityField(c, 7, 1, c.ei), "+", Iw(7, ih), "/2-", Iw(4, ia), "="}),
              value(eccentricityField(c, 10, 1, c.e), eccentricityField(c, 7, 1, c.e)), "mm", inBriefOnly(given)}
        .write();
}

namespace {

// gamma_0 of 0.9 to 1.5 outside seismic design (KGRADE 5 and above).
RealRule importanceFactor(int32_t kgrade) {
    return [kgrade](ArgumentCheck& c, const Argument& a, const REAL& gamma0) {
        if (seismic(kgrade)) return;
        c.atLeast(a, gamma0, 0.9f);
        c.require(!(gamma0 > 1.5f), a, gamma0, {"不应大于1.5", "不应大于$1.5$"});
    };
}

// A flange's width or thickness: none, or a length the one rule for lengths
// takes (a flange of 1e13 mm had been worked).
RealRule flangeSize() {
    return [](ArgumentCheck& c, const Argument& a, const REAL& v) {
        if (v > 0.0f) calculationLengthArgument(c, a, v);
        else c.atLeast(a, v, 0.0f);
    };
}

// h - a - a' above nothing, of the row of h: both lever arms, h0 - a' and
// the web bars' zone, need room between the bars.
WholeRule roomBetweenBars(int32_t ia, int32_t iab) {
    return [ia, iab](ArgumentCheck& c, const Argument& a, int32_t ih) {
        if (!(ih > 0 && ia > 0 && iab > 0)) return;
        const int64_t lever = static_cast<int64_t>(ih) - ia - iab;
        const std::string terms = rec(Iw(1, ih), "-", Iw(1, ia), "-", Iw(1, iab), "=") + std::to_string(lever);
        c.require(lever > 0, a, terms, {"应大于0", "应大于$0$"});
    };
}

// h_f + h'_f below h, of the row of h_f.
RealRule flangesThinnerThanWall(const REAL& hfa, int32_t ih) {
    return [hfa, ih](ArgumentCheck& c, const Argument& a, const REAL& hf) {
        if (!(ih > 0 && hf >= 0.0f && hfa >= 0.0f && std::isfinite(hf + hfa))) return;
        const std::string h = std::to_string(ih);
        c.require(hf + hfa < ih, a, givenValue(REAL(hf + hfa)), {"应小于h=" + h, "应小于$h=" + h + "$"});
    };
}

// The section's area b h + (b_f - b) h_f + (b'_f - b) h'_f a number a REAL
// holds (flanges of 3.4e38 mm had made it infinite), of the row of b.
WholeRule finiteArea(const Arguments& s) {
    return [ih = s.ih, bf = s.bf, hf = s.hf, bfa = s.bfa, hfa = s.hfa](ArgumentCheck& c, const Argument& a,
                                                                          int32_t ib) {
        if (!(std::isfinite(bf.f() + hf.f() + bfa.f() + hfa.f()) && ib > 0 && ih > 0)) return;
        const double area =
            static_cast<double>(ib) * ih + (bf - static_cast<double>(ib)) * hf + (bfa - static_cast<double>(ib)) * hfa;
        c.require(std::isfinite(REAL(area).f()), a, std::string(area > 0.0 ? "无穷大" : "负无穷大"),
                  {"应为有限的数", "应为有限的数"});
    };
}

// M in N.mm and N in newtons as REALs (M of 3.4e38 kN.m had made e_0
// infinite).
RealRule finiteIn(float factor, Requirement must) {
    return [factor, must = std::move(must)](ArgumentCheck& c, const Argument& a, const REAL& v) {
        c.finite(a, v);
        if (std::isfinite(v.f())) c.require(std::isfinite(REAL(factor * v).f()), a, v, must);
    };
}

// e_0 = M / N a number too, of the row of N (N of 1.4e-45 kN beside M had
// made it infinite).
RealRule finiteEccentricity(const REAL& xm) {
    return [xm](ArgumentCheck& c, const Argument& a, const REAL& xn) {
        if (std::isfinite(xm.f()) && std::isfinite(REAL(1000.0f * xn).f()) && xn > 0.0f)
            c.require(std::isfinite(REAL(std::fabs(xm * 1000.0f / xn)).f()), a, xn,
                      {"应使偏心距e0=M/N为有限的数", R"(应使偏心距$e_0=M/N$为有限的数)"});
    };
}

}  // namespace

std::vector<ArgumentRow> argumentTable(const Arguments& a, std::initializer_list<ArgumentRow> web) {
    const Argument force{"轴力N", "轴力$N$"};
    std::vector<ArgumentRow> table{
        {{"重要性系数γ0", R"(重要性系数$\gamma_0$)"}, a.gamma0, importanceFactor(a.kgrade)},
        {kSeismicGrade, a.kgrade, rule::seismicGrade()},
        // Every size by the one rule for lengths: a wall 100001 mm thick had
        // been designed 60,001,200 mm2 of end bars.
        {{"墙厚b", "墙厚$b$"}, a.ib, rule::wholeLength()},
        {{"墙长h", "墙长$h$"}, a.ih, rule::wholeLength()},
        {{"受拉筋合力点至截面边缘a", "受拉筋合力点至截面边缘$a_s$"}, a.ia, rule::wholeLength()},
        {{"受压筋合力点至截面边缘a'", "受压筋合力点至截面边缘$a^,_s$"}, a.iab, rule::wholeLength()},
        {{"h-a-a'", R"($h-a_s-a^,_s$)"}, a.ih, roomBetweenBars(a.ia, a.iab)},
        {{"受拉端翼缘宽bf", "受拉端翼缘宽$b_f$"}, a.bf, flangeSize()},
        {{"受拉端翼缘厚hf", "受拉端翼缘厚$h_f$"}, a.hf, flangeSize()},
        {{"受压端翼缘宽b'f", "受压端翼缘宽$b^,_f$"}, a.bfa, flangeSize()},
        {{"受压端翼缘厚h'f", "受压端翼缘厚$h^,_f$"}, a.hfa, flangeSize()},
        {{"两端翼缘厚hf+h'f", R"(两端翼缘厚$h_f+h^,_f$)"}, a.hf, flangesThinnerThanWall(a.hfa, a.ih)},
        {{"截面面积Ac", "截面面积$A_c$"}, a.ib, finiteArea(a)},
        // The strengths' table ends at C80: a grade past it had been
        // designed with C80's values.
        {kConcreteGrade, a.ics, rule::concreteGrade()},
        {{"端部纵筋强度等级", "端部纵筋强度等级"}, a.iss, rule::steelGrade()},
        {{"分布筋强度等级", "分布筋强度等级"}, a.isw, rule::steelGrade()},
        {{"弯矩M", "弯矩$M$"}, a.xm, finiteIn(1.0e6f, {"化为N·mm后应为有限的数", R"(化为$N\cdot mm$后应为有限的数)"})},
        {force, a.xn, finiteIn(1000.0f, {"化为N后应为有限的数", "化为$N$后应为有限的数"})},
        {force, a.xn, finiteEccentricity(a.xm)},
    };
    table.insert(table.end(), web);
    return table;
}

bool argumentsRefused(const ArgumentCheck& c, REAL& as, int32_t& kerr) {
    if (!c.report()) return false;
    as = 0.0f;
    kerr = kWallRefused;
    return true;
}

bool noCompression(const REAL& xn, REAL& as, int32_t& kerr) {
    if (xn > 0.0f) return false;
    refuse(Statement{"N=", Fw(10, 1, xn), "kN"} + notDesigned(",不是偏心受压"), as, kerr);
    return true;
}

Piece wallWords(std::string_view brief) {
    std::string sheet;
    for (const char c : brief) sheet += c == ',' ? std::string(",\\ ") : std::string(1, c);
    return words(brief, sheet);
}

Statement notDesigned(std::string_view reason) {
    return {wallWords(std::string(reason) + ",未求出"), kEndBars};
}

void refuse(const Statement& why, REAL& as, int32_t& kerr) {
    why.write();
    as = 0.0f;
    kerr = kWallRefused;
}

LeastEndBars leastEndBars(int32_t kgrade, int32_t ib) {
    LeastEndBars l{};
    l.seismic = seismic(kgrade);
    l.ac = static_cast<double>(ib) * (ib > 400 ? ib : 400);
    if (!l.seismic) {
        l.count = 2;
        l.diameter = 16;
    } else {
        l.grade = kgrade;
        static const float ratios[4] = {0.008f, 0.006f, 0.005f, 0.004f};
        static const int32_t counts[4] = {6, 6, 4, 4}, diameters[4] = {14, 12, 12, 12};
        l.ratio = ratios[l.grade - 1];
        l.count = counts[l.grade - 1];
        l.diameter = diameters[l.grade - 1];
        l.byRatio = l.ratio * l.ac;
    }
    l.byBars = l.count * barArea(l.diameter);
    l.area = l.byRatio > l.byBars ? l.byRatio : l.byBars;
    return l;
}

REAL leastEndBarsGovern(const LeastEndBars& l, double as, bool flangedEnd, int32_t& kerr) {
    if (!l.seismic) {
        Statement{words("端部纵筋最小配筋(GB50010-2010第9.4.8条):", R"(端部纵筋最小配筋(GB50010-2010第9.4.8条):\ )"), "4",
                  kPhi, "12", words("或"), "2", kPhi, "16", wallWords(","), kLeastEndBars, Fw(7, 1, l.area), kAreaUnit}
            .write();
    } else {
        static const char* const grades[4] = {"一", "二", "三", "四"};
        const Piece perEnd = onSheetOnly({"mm^2"});
        Statement{words(rec("端部纵筋最小配筋(GB50010-2010表11.7.19,", grades[l.grade - 1], "级):"),
                        rec(R"(端部纵筋最小配筋(GB50010-2010表11.7.19,\ )", grades[l.grade - 1], R"(级):\ )")),
                  Fw(5, 3, l.ratio), Symbol{"Ac", "A_c"}, "=", Fw(5, 3, l.ratio), kTimes, Fw(8, 0, l.ac), "=",
                  Fw(7, 1, l.byRatio), perEnd, wallWords(","), Iw(1, l.count), kPhi, Iw(2, l.diameter), "=",
                  Fw(7, 1, l.byBars), perEnd, words("; ", R"(,\ )"), kLeastEndBars, Fw(7, 1, l.area), kAreaUnit}
            .write();
        bothReports("底部加强部位及约束边缘构件(第11.7.18条)的更大配筋未校核");
        if (flangedEnd) bothReports("有翼缘的墙端按其阴影面积的配筋率未校核");
    }
    if (!(as < l.area)) return as;
    const Statement taken{wallWords(",最小配筋控制,取"), kBothEndBars, "=", Fw(7, 1, l.area), kAreaUnit};
    // A need of none or less is no area to compare with the minimum.
    if (!needsBars(as)) (Statement{wallWords("计算不需配筋")} + taken).write();
    else (Statement{kBothEndBars, "=", Fw(9, 1, as), "<", Fw(7, 1, l.area), onSheetOnly({"mm^2"})} + taken).write();
    kerr = kWallLeastGoverns;
    return l.area;
}

bool needsBars(double as) { return as > 0.0; }

std::string sheetAreaEnd(double as, int w) {
    if (!needsBars(as)) return R"(\leq0$\\[9pt])";
    return rec("=", Fw(w, 1, as), R"(mm^2$\\[9pt])");
}

std::string forceRelation(double carried, double gn) {
    if (std::fabs(carried - gn) <= 1.0e-3 * std::fabs(gn)) return R"(N\approx)";
    return carried > gn ? R"(N\geq)" : "N<";
}

void byEccentricity(bool belowTwoA, const REAL& xi, const REAL& xib, const Roads& roads, REAL& as, int32_t& kerr) {
    if (xi <= xib) {
        as = belowTwoA ? roads.belowTwoA() : roads.large();
    } else if (xi > xib) {
        as = roads.small();
    } else {
        refuse(Statement{Symbol{"ξ", R"(\xi)"}, "=", Fw(5, 3, xi), Symbol{"; ξb=", R"(,\ \xi_b=)"}, Fw(5, 3, xib)} +
                   notDesigned(",无法判别大小偏心"),
               as, kerr);
    }
}

double nearEccentricity(const Eccentricity& c, int32_t ih, int32_t iab) { return printedAt(c.ei - ih / 2.0 + iab, c.places); }

double nearEccentricityLine(const Eccentricity& c, int32_t ih, int32_t iab, bool flangedWall) {
    const double e1 = nearEccentricity(c, ih, iab);
    Statement{"e^,=", kEi, flangedWall ? "-h_w/2+a^,_s=" : "-h/2+a^,_s=", eccentricityField(c, 7, 1, c.ei), "-",
              Iw(7, ih), "/2+", Iw(4, iab), "=", eccentricityField(c, 7, 1, e1), "mm"}
        .writeSheet();
    return e1;
}

WallSmallInput smallInput(const Setup& s, int32_t ib, int32_t ih, int32_t iab, const REAL& bfa, const REAL& hfa,
                          double asw, double hsw, double omega) {
    const Materials& m = s.m;
    const CompressionZone z = compressionZone(ib, bfa, hfa);
    return {s.load.gn, s.ecc.e, m.alpha1, m.fc, z.b, static_cast<double>(ih), s.h0, static_cast<double>(iab), m.fy,
            m.fyw, asw, hsw, omega, m.beta1, m.xib, z.bfa, z.hfa, nearEccentricity(s.ecc, ih, iab)};
}

bool notFound(const WallSmallDesign& d, REAL& as, int32_t& kerr) {
    if (d.kind != WallSmallDesign::NotFound) return false;
    refuse(Statement{wallWords(rec("迭代", Iw(3, d.passes), "次未求得")), "x"} + notDesigned(""), as, kerr);
    return true;
}

void largeAtDepthLines(const WallSmallDesign& d, double h0, bool withoutWebBars) {
    const WallSmallState& s = d.at;
    const Statement then = d.belowTwoA ? Statement{words("", R"(,\ )"), onSheetOnly({"x<2a^,_s"}),
                                                   words("", R"(,\ 对受压钢筋合力点取矩(第6.2.14条))")}
                                       : Statement{words("", R"(,\ 由弯矩平衡求)"), onSheetOnly({kAs})};
    (Statement{wallWords(withoutWebBars ? "不计分布筋," : ""), kXi, "=", kXib,
               words(rec("时轴力已平衡有余,为大偏心受压,迭代", Iw(3, d.passes), "次: "),
                     rec(R"(时轴力已平衡有余,\ 为大偏心受压:\ 由轴力平衡(两侧钢筋均屈服)迭代)", Iw(3, d.passes),
                         R"(次,\ )"))} +
     depthFound(s.xi * h0, s.xi) + then)
        .write();
}

double nearBarsLines(const Setup& s, const WallSmallDesign& d, const WallSmallInput& in, int32_t ih,
                     bool flangedWall) {
    const Loading& l = s.load;
    const Eccentricity& c = s.ecc;
    const int32_t iab = static_cast<int32_t>(in.aps);
    const Field e1 = eccentricityField(c, 7, 1, nearEccentricityLine(c, ih, iab, flangedWall));
    // M'_sw of the web bars at x = 2a', to the N.mm; f_y, N
    const double msw1 = printedAt(d.near.msw - d.near.nsw * (in.h0 - in.aps), 0);
    const bool web = in.asw > 0.0;
    const SubstitutedLine f = lineOperands(
        {{4, 0, in.fy}, {9, 0, l.n1000}}, {}, d.at.as, 1, [&](const std::vector<double>& v) {
            return (l.factor * v[1] * printedValue(e1) - (web ? msw1 : 0.0)) / (v[0] * (in.h0 - in.aps));
        });
    WR(9, R"($A_s=A^,_s=\frac{)", l.gName, "Ne^,", web ? R"(-M^,_{sw})" : "",
       flangedWall ? R"(}{f_y(h_{w0}-a^,_s)}=\frac{)" : R"(}{f_y(h_0-a^,_s)}=\frac{)", l.g, f[1],
       R"(\times)", in.e1 < 0.0 ? rec("(", e1, ")") : rec(e1),
       web ? rec(msw1 < 0.0 ? "+" : "-", Fw(12, 0, std::fabs(msw1))) : std::string(), "}{", f[0], R"(\times()",
       Fw(6, 0, in.h0), "-", Iw(4, iab), ")}", sheetAreaEnd(f.result, 8));
    briefAreaLine(f.result);
    return f.result;
}

void overhangWithinLine(const WallSmallInput& in, const WallSmallState& s) {
    if (!(s.x < in.hfa)) return;
    WR(9, R"($x<h^,_f$,\ $N_f$、$M_f$按受压区高度$x$计:\ $N_f=\alpha_1f_c(b^,_f-b)x$,\ $M_f=N_f(h_0-0.5x)$\\[9pt])");
}

void briefAreaLine(double as) {
    if (needsBars(as)) WR(8, " A\"s=", Fw(12, 1, as), " mm^2");
}

Statement depthFound(double x, double xi) { return {"x=", Fw(7, 1, x), "mm", kThen, kXi, "=", Fw(6, 3, xi)}; }

Statement wholeSectionShort(double xi, const Statement& sheetDepth) {
    return Statement{words("全截面受压仍不足以平衡轴力: ", R"(受压区达全截面仍不足以平衡轴力:\ )"), kXi, "=", Fw(6, 3, xi),
                     onSheetOnly(sheetDepth), words("; ", R"(,\ )"), kSigmaS, "=-", kFy, wallWords(",按轴力平衡求"),
                     kAs};
}

Statement smallVerdict(const Field& xi, const Statement& sheetXi, const Field& xib) {
    return {kXi, inBriefOnly({"=", xi}), onSheetOnly(sheetXi), Symbol{"＞", ">"}, kXib, onSheetOnly({"=", xib}),
            wallWords(",是小偏心受压")};
}

bool seismic(int32_t kgrade) { return kgrade < 5; }

REAL factoredForce(const REAL& gamma0, int32_t kgrade, const REAL& xn) {
    return seismic(kgrade) ? REAL(kGammaREWall * 1000.0f * xn) : REAL(gamma0 * 1000.0f * xn);
}

namespace {

Field gamma0Field(const REAL& gamma0) { return withPlaces(3, 1, givenPlaces(gamma0, 1), gamma0); }

}  // namespace

std::string factorTimes(const REAL& gamma0, int32_t kgrade) {
    return (seismic(kgrade) ? gammaREText(kGammaREWall) : rec(gamma0Field(gamma0))) + R"(\times)";
}

double factorShown(const REAL& gamma0, int32_t kgrade) {
    return seismic(kgrade) ? printedAt(kGammaREWall, 2) : printedValue(gamma0Field(gamma0));
}

Field givenField(int w, int d, const REAL& v) { return substitutedValue(w, d, v, kGivenTolerance); }

namespace {

// Whether V lies on a half at PLACES: within the room redoesTo leaves for a
// double's own rounding of it, so that moving it by that room toward zero
// and away from it prints it two ways.
bool onHalf(double v, int places) {
    const double toward = v - (awayOnHalf(v, places) - v);
    return std::isfinite(v) && printedAt(awayOnHalf(v, places), places) != printedAt(toward, places);
}

// How far a result worked from the operands V, each held as a REAL, may lie
// from what they give as printed: each moved by its single precision (a
// denominator that nearly cancels, 6.2.17-8's at xi of 45, magnifies that
// many times).
double realSpread(const std::function<double(const std::vector<double>& shown)>& REDO, const std::vector<double>& v) {
    const double at = REDO(v);
    double spread = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::vector<double> u(v);
        u[i] *= 1.0 + kRealPrecision;
        const double moved = std::fabs(REDO(u) - at);
        if (std::isfinite(moved)) spread += moved;
    }
    return spread;
}

}  // namespace

SubstitutedLine lineOperands(std::initializer_list<Operand> given, std::initializer_list<Operand> worked, double result,
                             int places, const std::function<double(const std::vector<double>& shown)>& REDO,
                             double within) {
    SubstitutedLine line{{}, result};
    std::vector<double> shown;
    for (const Operand& o : given) {
        line.f.push_back(givenField(o.w, o.d, o.v));
        shown.push_back(printedValue(line.f.back()));
    }
    const auto redoneAt = [&](const std::vector<Field>& fields) {
        std::vector<double> v(shown);
        for (const Field& f : fields) v.push_back(printedValue(f));
        return REDO(v);
    };
    // A worked operand held as a REAL takes no more places than give its
    // single precision back (0.518, not 0.51800001): more would show none
    // of it.
    const std::vector<Operand> ops(worked);
    std::vector<int> most;
    for (const Operand& o : ops) {
        const int back = static_cast<double>(static_cast<float>(o.v)) == o.v ? placesGivingBack(o.v, o.d, o.d + 8) : -1;
        most.push_back(back >= 0 ? back : o.d + kMostExtraPlaces);
    }
    std::vector<int> least;
    for (const Operand& o : ops) least.push_back(o.d);
    // (0.80-0.51800001) had printed xi_b past what it holds
    const auto held = [&](std::size_t i, int at) { return std::min(at, std::max(most[i], ops[i].d)); };
    const std::vector<int> p = substitutedPlaces(least, result, places, [&](const std::vector<int>& at) {
        std::vector<double> v(shown);
        for (std::size_t i = 0; i < ops.size(); ++i) v.push_back(printedAt(ops[i].v, held(i, at[i])));
        return REDO(v);
    });
    std::vector<Field> w;
    for (std::size_t i = 0; i < ops.size(); ++i) w.push_back(withPlaces(ops[i].w, ops[i].d, held(i, p[i]), ops[i].v));
    const double shownResult = printedAt(result, places), redone = redoneAt(w);
    if (!redoesToReal(redone, shownResult, places) && std::isfinite(redone) && std::isfinite(shownResult) &&
        shownResult != 0.0) {
        // What the given values as printed and the worked ones at their most
        // places give: where it lies within a unit of the last place the line's
        // result is redone to (its own, or the seventh digit where it prints
        // past the digits a REAL holds), within the precision the operands as
        // REALs leave it, or WITHIN, of the worked, the line gives it at the
        // fewest places more of the worked operands. Where those put it on a
        // half, a checker rounds it away from zero, where the engine, printing
        // the double just below it, had not (0.5 x 270. x 630.0 x 700. =
        // 59.535 printed 59.53): the line prints the checker's digit.
        std::vector<double> exact(shown);
        for (std::size_t i = 0; i < ops.size(); ++i) exact.push_back(printedAt(ops[i].v, most[i]));
        const double fine = REDO(exact);
        const int held = kRealDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(shownResult))));
        const double near = std::max({std::pow(10.0, -std::min(places, held)), within, realSpread(REDO, exact)});
        for (int more = 0; more <= kMostExtraPlaces && std::fabs(fine - result) < near; ++more) {
            std::vector<Field> finer;
            for (std::size_t i = 0; i < ops.size(); ++i)
                finer.push_back(withPlaces(ops[i].w, ops[i].d, std::min(ops[i].d + more, most[i]), ops[i].v));
            const double r = redoneAt(finer);
            if (redoesToReal(r, printedAt(fine, places), places)) {
                w = finer;
                line.result = fine;
                break;
            }
            if (onHalf(r, places) && std::fabs(r - result) < near) {
                w = finer;
                line.result = awayOnHalf(r, places);
                break;
            }
        }
    }
    line.f.insert(line.f.end(), w.begin(), w.end());
    return line;
}

std::string minusTerm(Field f) {
    const bool negative = f.r < 0.0;
    f.r = std::fabs(f.r);
    return rec(negative ? "+" : "-", f);
}

std::string plusTerm(double v, int w, int d) { return rec(v < 0.0 ? "-" : "+", Fw(w, d, std::fabs(v))); }

double awayOnHalf(double v, int places) {
    if (!std::isfinite(v)) return v;
    // half redoesTo's room for the double's own rounding: less than any
    // value off the half moves by
    const double room = 0.5e-9 * 0.5 * std::pow(10.0, -places) + 0.5e-15 * std::fabs(v);
    return v + std::copysign(room, v);
}

void stressLine(const WallSmallInput& in, double xi, double sigma, int w, int d) {
    const bool held = !(std::fabs(sigma) < in.fy);
    const auto redo = [&](const std::vector<double>& v) { return v[0] * (v[3] - v[1]) / (v[2] - v[1]); };
    // f_y, beta_1; xi_b, xi
    SubstitutedLine f;
    if (held) {
        // Held at its bound, the formula as printed reaches it or passes
        // it: xi_b and xi with the fewest places more at which it does
        // (0.508 and 0.5084 had given 359.5 for 360).
        const Field fy = givenField(4, 0, in.fy), beta1 = givenField(4, 2, in.beta1);
        // Each try: both a place more, then xi_b with as many as xi (xi at
        // xi_b, 0.5564 against 0.556, is the bound itself).
        // xi_b, a REAL of the code's table, no further than it holds
        // ("0.51800001" had been printed)
        const int xibMost = std::max(3, placesGivingBack(in.xib, 3, 3 + kMostExtraPlaces));
        const auto at = [&](int tried) {
            const int more = tried / 2, xibPlaces = tried % 2 == 0 ? 3 + more : std::max(3, d) + more;
            return std::vector<Field>{fy, beta1, withPlaces(5, 3, std::min(xibPlaces, xibMost), in.xib),
                                      withPlaces(w, d, d + more, xi)};
        };
        const int tried = fewestPlaces(0, 2 * kMostExtraPlaces + 2, [&](int t) {
            std::vector<double> v;
            for (const Field& g : at(t)) v.push_back(printedValue(g));
            return reachesBound(redo(v), sigma);
        });
        f = SubstitutedLine{at(tried > 2 * kMostExtraPlaces + 1 ? 0 : tried), sigma};
    } else {
        f = lineOperands({{4, 0, in.fy}, {4, 2, in.beta1}}, {{5, 3, in.xib}, {w, d, xi}}, sigma, 1, redo);
    }
    WR(9, R"($\sigma_s=)", f[0], R"(\times\frac{)", f[3], "-", f[1], "}{", f[2], "-", f[1], "}", held ? R"(\Rightarrow)" : "=",
       Fw(7, 1, f.result), R"(N/mm^2$\\[9pt])");
}

bool reachesBound(double redone, double bound) {
    // a double's own rounding of an exact tie (360 x 0.279 / -0.279) kept
    return redone * bound > 0.0 && std::fabs(redone) >= std::fabs(bound) * (1.0 - 1.0e-12);
}

CompressionZone compressionZone(int32_t ib, const REAL& bfa, const REAL& hfa) {
    const bool flange = hasFlange(hfa);
    return {static_cast<double>(ib), flange ? static_cast<double>(bfa) : static_cast<double>(ib),
            flange ? static_cast<double>(hfa) : 0.0};
}

double rectangleMoment(double alpha1, double fc, double width, double x, double h0) {
    // GB50010-2010 6.2.17-2
    return alpha1 * fc * width * x * (h0 - 0.5 * x);
}

double zoneMoment(const CompressionZone& z, double alpha1, double fc, double x, double h0) {
    // GB50010-2010 6.2.18
    if (!z.endDiffers()) return rectangleMoment(alpha1, fc, z.b, x, h0);
    if (z.within(x)) return rectangleMoment(alpha1, fc, z.bfa, x, h0);
    return rectangleMoment(alpha1, fc, z.b, x, h0) + rectangleMoment(alpha1, fc, z.bfa - z.b, z.hfa, h0);
}

REAL flangeForce(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa) {
    if (!hasFlange(hfa)) return 0.0f;
    return m.alpha1 * m.fc * (bfa - ib) * hfa;
}

Loading loading(const Materials& m, int32_t ib, const REAL& bfa, const REAL& hfa, const REAL& gamma0, int32_t kgrade,
                const REAL& xn) {
    Loading l;
    l.flange = hasFlange(hfa);
    l.nf = flangeForce(m, ib, bfa, hfa);
    if (l.flange) WR(8, " α1×Fc(Bf-B)Hf=", Fw(10, 0, l.nf));
    l.seismic = seismic(kgrade);
    l.gn = factoredForce(gamma0, kgrade, xn);
    l.g = factorTimes(gamma0, kgrade);
    l.factor = factorShown(gamma0, kgrade);
    l.gName = l.seismic ? R"(\gamma_{RE})" : R"(\gamma_0)";
    l.n1000 = 1000.0f * xn;
    return l;
}

void concreteMomentLine(const WallSmallInput& in, WallSmallState& s, int32_t b, const char* formula, int w, int d,
                        bool moment) {
    // alpha_1, f_c; x
    const SubstitutedLine c = lineOperands(
        {{4, 2, in.alpha1}, {4, 1, in.fc}}, {{w, d, s.x}}, s.mc / 1.0e6, 2,
        [&](const std::vector<double>& v) { return rectangleMoment(v[0], v[1], b, v[2], in.h0) / 1.0e6; });
    if (c.result != s.mc / 1.0e6) {
        s.mc = c.result * 1.0e6;
        if (moment) s.as = wallMomentBars(in, s);
    }
    WR(9, formula, c[0], R"(\times)", c[1], R"(\times)", Iw(5, b), R"(\times)", c[2], R"(\times()", Fw(6, 0, in.h0),
       R"(-0.5\times)", c[2], ")=", Fw(9, 2, c.result), R"(kN\bullet m$\\[9pt])");
}

REAL outOfPlaneAxial(const Materials& m, int32_t iss, int32_t isw, const REAL& ac, const REAL& asw, const Loading& l,
                     const REAL& as, bool smallEccentricity, int32_t& kerr) {
    // 0.9 phi (f_c A + f'_y A'_s), phi = 1; A less A'_s where A'_s / A > 3 %   // GB50010-2010 6.2.15
    const double fyc = axialCompressionFyc(iss), fywc = axialCompressionFyc(isw), fc = m.fc;
    const double nd = axialDemand(l.gn, 1.0);
    auto capacity = [&](double a) { return axialCapacity(1.0, fc, ac, 2.0 * a + asw, fyc * 2.0 * a + fywc * asw); };
    const char* gName = l.seismic ? "γRE" : "γ0";
    const Symbol phi{"φ", R"(\varphi)"};
    Statement{words(rec(smallEccentricity ? "小偏心受压" : "偏心受压",
                        ",按轴心受压验算垂直于弯矩作用平面(规范6.2.17、6.2.15),无构件高度取"),
                    rec(smallEccentricity ? "小偏心受压构件" : "偏心受压构件",
                        R"(按轴心受压验算垂直于弯矩作用平面的承载力(第6.2.17、6.2.15条):\ 本计算无构件高度,\ 取)")),
              phi, "=1.0", wallWords(",按"), Symbol{"l0/b", "l_0/b"}, words("的"), phi, words("由调用者验算")}
        .write();
    // Bars as much as the section or more leave it no concrete: a state that
    // cannot be, with no verdict (f_c (A - A'_s) had been printed below nil
    // and the section said to carry N).
    REAL none = 0.0f;
    auto tooMany = [&](double a) {
        const double bars = 2.0 * a + asw;
        if (!(bars >= ac)) return false;
        const Field shown = Fw(9, 1, printedSum({{2.0, a}, asw}, 1, 1, 1).shown), area = Fw(9, 0, ac);
        refuse(Statement{Symbol{"A's", "A^,_s"}, "=", Symbol{"2As+Asw", "2A_s+A_{sw}"}, "=", shown, "mm^2", kGeq, "A=",
                         area, "mm^2"} +
                   notDesigned(",钢筋不能多于截面,截面太小,请增大后再算"),
               none, kerr);
        return true;
    };
    if (tooMany(as)) return none;
    // REL the relation found, or, for the bars taken to meet it, none
    // (they give gamma N to the last digits a REAL holds)
    auto lines = [&](double a, const char* rel, bool compared) {
        const double bars = 2.0 * a + asw;
        const bool net = axialNetArea(bars, ac);
        const double area = net ? ac - bars : static_cast<double>(ac);
        const double nu = capacity(a);
        // The total of the terms as printed: 2 x 8843.7 + 800.0 had read 18487.5.
        const double barsShown = printedSum({{2.0, a}, asw}, 1, 1, 1).shown;
        // 0.9 x 1.0 x (f_c A + f'_y 2 A_s + f'_yw A_sw) in kN from what it
        // prints, with gamma N to the places that show how they stand: f_c,
        // f'_y, f'_yw, A_sw; A, A_s
        const int p = compared ? comparisonDecimals(nu / 1000.0, l.gn / 1000.0, 1) : 1;
        const SubstitutedLine f = lineOperands(
            {{4, 1, fc}, {4, 0, fyc}, {4, 0, fywc}, {8, 1, asw}}, {{9, 0, area}, {8, 1, a}}, nu / 1000.0, p,
            [](const std::vector<double>& v) { return 0.9 * (v[0] * v[4] + v[1] * 2.0 * v[5] + v[2] * v[3]) / 1000.0; });
        const Field capacityShown = withPlaces(9, 1, p, f.result), force = withPlaces(9, 1, p, l.gn / 1000.0);
        WR(8, " A's=2As+Asw=", Fw(9, 1, barsShown), "mm^2(ρ'=", Fw(5, 2, 100.0 * bars / ac), "%); 0.9φ(fc", net ? "(A-A's)" : "A",
           "+f'y×2As+f'yw×Asw)=", capacityShown, "kN", rel, gName, "N=", force, "kN");
        WR(9, R"($A^,_s=2A_s+A_{sw}=2\times)", Fw(8, 1, a), "+", Fw(8, 1, asw), "=", Fw(9, 1, barsShown),
           R"(mm^2$,\ $\rho^,=)", Fw(5, 2, 100.0 * bars / ac), R"(\%$\\[9pt])");
        WR(9, R"($0.9\varphi[f_c)", net ? "(A-A^,_s)" : "A", R"(+f^,_y\cdot2A_s+f^,_{yw}A_{sw}]=0.9\times1.0\times()",
           f[0], R"(\times)", f[4], "+", f[1], R"(\times2\times)", f[5], "+", f[2], R"(\times)", f[3], ")=", capacityShown,
           "kN", rel[0] == '<' ? "<" : R"(\geq)", l.gName, "N=", force, R"(kN$\\[9pt])");
    };
    if (capacity(as) >= l.gn) {
        lines(as, "≥", true);
        return as;
    }
    lines(as, "<", true);
    // The end bars the check needs: with A, then with A less A'_s past 3 %.
    const REAL taken = axialBarsNeeded(nd, m.fc, ac, fyc, 0.0, asw, fywc).area / 2.0;
    if (tooMany(taken)) return none;
    Statement{wallWords("垂直于弯矩作用平面受压承载力不足,按"),
              onSheetOnly({l.gName, "N", kLeq, R"(0.9\varphi(f_cA+f^,_yA^,_s))"}), words("此取", "取"),
              Symbol{"As=A's=", "A_s=A^,_s="}, Fw(9, 1, taken), kAreaUnit}
        .write();
    lines(taken, "≥", false);
    kerr = kWallAxialGoverns;
    return taken;
}

void axialRatioLines(const Materials& m, int32_t kgrade, const REAL& ac, const REAL& xn) {
    if (!seismic(kgrade) || kgrade > 3) return;
    // GB50010-2010 11.7.16: grade 1 0.5 (0.4 at intensity 9), grades 2 and 3 0.6
    const int32_t grade = kgrade;
    const double limit = grade == 1 ? 0.5 : 0.6;
    const double n = 1000.0 * xn / (m.fc * ac);
    const bool ok = n <= limit;
    static const char* const grades[3] = {"一", "二", "三"};
    const char* ninth = grade == 1 ? ",9度时0.4" : "";
    // N / (f_c A) from what it prints, to the places that show how it
    // stands against its limit
    const int p = comparisonDecimals(n, limit, 3);
    const SubstitutedLine f = lineOperands({{4, 1, m.fc}, {10, 0, 1000.0 * xn}, {9, 0, ac}}, {}, n, p,
                                           [](const std::vector<double>& v) { return v[1] / (v[0] * v[2]); });
    const Field ratio = withPlaces(5, 3, p, f.result);
    const std::string named = rec(grades[grade - 1], "级", ninth, ")");
    Statement{words("轴压比"), frac({"N"}, {Symbol{"fc", "f_c"}, "A"}), "=", frac({f[1]}, {f[0], kTimes, f[2]}), "=",
              ratio, ok ? Piece(kLeq) : Piece(">"), Fw(3, 1, limit),
              words(rec("(规范11.7.16,", named, ok ? "" : ",超过限值", ";"),
                    rec("(第11.7.16条,", named, ok ? "" : R"(,\ 超过限值)", R"(;\ )")),
              "N", wallWords("应取重力荷载代表值作用下的设计值,此处按输入"), "N", wallWords(",由设计者核定")}
        .write();
}

std::optional<Setup> setUp(const Arguments& a, bool flangedWall, REAL& alpha1, REAL& as, int32_t& kerr) {
    Setup s;
    s.m = materials(a.ics, a.iss, a.isw);
    alpha1 = s.m.alpha1;
    s.sec = section(a.ib, a.ih, a.bf, a.hf, a.bfa, a.hfa);
    WR(8, " Ac=", Fw(11, 0, s.sec.ac), "mm^2; 截面等效Be=", Fw(7, 0, s.sec.be), "mm");
    if (noCompression(a.xn, as, kerr)) return std::nullopt;
    axialRatioLines(s.m, a.kgrade, s.sec.ac, a.xn);
    s.least = leastEndBars(a.kgrade, a.ib);
    s.flangedEnd = a.ib < a.bf || a.ib < a.bfa;
    s.ecc = eccentricity(a.xm, a.xn, a.ih, a.ia);
    eccentricityLines(s.ecc, a.ih, a.ia, flangedWall);
    s.load = loading(s.m, a.ib, a.bfa, a.hfa, a.gamma0, a.kgrade, a.xn);
    s.h0 = static_cast<double>(a.ih - a.ia);
    return s;
}

}  // namespace woj::wall
