#include "prestressed/zun203.h"

#include <limits>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "prestressed/zunpc0.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/units.h"

namespace woj {
namespace {

// The symbols of one steel group as each report writes them: a prime is a
// double quote after the letter, the sheet subscripts with "_".
struct Group {
    const char* sheetLabel;   // formula up to "=" on the sheet
    const char* briefLabel;   // formula up to "=" in the brief report
};

const Group kBottom = {
    R"x($a=\frac{F_{py}A_pa_p+F_yA_sa_s}{F_{py}A_p+F_yA_s}=\frac{)x",
    " a=(Fpy×Ap×ap+Fy×As×as)/(Fpy×Ap+Fy×As)"};
const Group kTop = {
    R"x($a"=\frac{F_{py}A"_pa"_p+F_yA"_sa"_s}{F_{py}A"_p+F_yA"_s}=\frac{)x",
    R"x( a"=(Fpy×A"p×a"p+Fy×A"s×a"s)/(Fpy×A"p+Fy×A"s))x"};

// Distance of the resultant of one group (prestressing steel Ap at ap,
// ordinary bars As at as) from its own face, with its lines in both reports.
// The distance as worked, in double: the lines print it as a REAL holds it.
double resultant(const Group& g, REAL fpy, REAL fy, REAL Ap, int32_t ap, REAL As, int32_t as) {
    const double worked = tensionResultantDepth(fpy, Ap, REAL(float(ap)), fy, As, REAL(float(as)));
    const REAL a = worked;
    WR(9, g.sheetLabel, Fw(5, 0, fpy), R"(\times)", givenField(7, 1, Ap), R"(\times)", Iw(7, ap), "+",
       Fw(4, 0, fy), R"(\times)", givenField(7, 1, As), R"(\times)", Iw(3, as), "}{", Fw(5, 0, fpy), R"(\times)",
       givenField(7, 1, Ap), "+", Fw(4, 0, fy), R"(\times)", givenField(7, 1, As), "}=", Fw(5, 1, a), R"(mm$\\[9pt])");
    WR(8, g.briefLabel);
    WR(8, " =(", Fw(5, 0, fpy), "×", givenField(7, 1, Ap), "×", Iw(3, ap), "+", Fw(4, 0, fy), "×", givenField(7, 1, As),
       "×", Iw(3, as), ")/(", Fw(5, 0, fpy), "×", givenField(7, 1, Ap), "+", Fw(4, 0, fy), "×", givenField(7, 1, As),
       ")=", Fw(5, 1, a), "mm");
    return worked;
}

// One-line verdict: compacted there and back, shown in the status line.
}  // namespace

FarSide farSide(int32_t h, double a, int32_t e, double aTop) {
    FarSide f;
    f.ep = h - a - e - aTop;
    f.h0p = h - aTop;
    return f;
}

double farSideCapacity(double fy, double As, int32_t as, double fpy, double Ap, int32_t ap, const FarSide& f) {
    return (fy * As * (f.h0p - as) + fpy * Ap * (f.h0p - ap)) / f.ep;
}

namespace {

// GB50010-2010 6.2.23-1, moments about the resultant of A_s and A_p, in
// both reports; infinite where N acts on that resultant (e = 0): that
// equation then sets no limit. Worked in double from h_0 as worked (H0): a
// small e prints h_0 past the digits a REAL holds.
double nearSideCapacity(REAL fy, REAL ASBAR, int32_t IAB, REAL fpy, REAL APB, int32_t IAPB, int32_t IE, double H0) {
    double Nu1 = std::numeric_limits<double>::infinity();
    if (IE > 0) {
        // Moments about the resultant of As and Ap.
        // A'_s and A'_p as given, h_0 with the places N_u1 is redone from
        // to the newton, as it is worked in double (h_0 to the hundredth put
        // it 137 N out where e is small, and past a REAL's seven digits 44 N
        // at e 1 mm)
        const Field as = givenField(7, 1, ASBAR), ap = givenField(7, 1, APB);
        const auto capacity = [&](double h0) {
            return (double(fy) * printedValue(as) * (h0 - IAB) + double(fpy) * printedValue(ap) * (h0 - IAPB)) / IE;
        };
        const double worked = capacity(H0);
        Nu1 = worked;
        const double printed = printedAt(worked, 0);
        const Field h0 = substitutedValue(
            7, 2, H0, [&](double v) { return redoesTo(capacity(v), printed, 0); }, 2 + kMostExtraPlaces);
        WR(9, R"x($N_{u1}=\frac{F_yA"_s(h_0-a"_s)+F_{py}A"_p(h_0-a"_p)}{e}$\\[9pt])x");
        WR(9, R"($=\frac{)", Fw(4, 0, fy), R"(\times)", as, R"(\times()", h0, "-", Iw(3, IAB), ")+", Fw(5, 0, fpy),
           R"(\times)", ap, R"(\times()", h0, "-", Iw(4, IAPB), ")}{", Iw(5, IE), "}=", Fw(9, 0, worked),
           R"(N$\\[9pt])");
        WR(8, R"x( Nu1=[Fy×A"s×(h0-a"s)+Fpy×A"p×(h0-a"p)]/e)x");
        WR(8, " =[", Fw(4, 0, fy), "×", as, "×(", h0, "-", Iw(4, IAB), ")+", Fw(5, 0, fpy), "×", ap, "×(", h0, "-",
           Iw(4, IAPB), ")]/", Iw(5, IE), "=", Fw(9, 0, worked), "N");
    } else {
        WR(9, R"($e=0$，$N$作用于$A_s$与$A_p$的合力点上，对该点的力矩平衡式不控制\\[9pt])");
        WR(8, " e=0，N作用于As与Ap的合力点上，对该点的力矩平衡式不控制");
    }

    return Nu1;
}

// GB50010-2010 6.2.23-2, moments about the resultant of A'_s and A'_p, in
// both reports; infinite where N acts on that resultant (e' = 0). Worked in
// double from e' and h'_0 as worked (FAR), A_s and A_p as given.
double farSideCapacityLines(REAL fy, REAL AS, int32_t IA, REAL fpy, REAL AP, int32_t IAP, const FarSide& far) {
    double Nu2 = std::numeric_limits<double>::infinity();
    if (far.ep > 0.0) {
        // Moments about the resultant of A's and A'p; h'_0 and e' with the
        // places N_u2 is redone from to the newton (to the hundredth they
        // put it 18 N out)
        const Field as = givenField(7, 1, AS), ap = givenField(7, 1, AP);
        const auto capacity = [&](const FarSide& f) {
            return farSideCapacity(fy, printedValue(as), IA, fpy, printedValue(ap), IAP, f);
        };
        const double worked = capacity(far);
        Nu2 = worked;
        const std::vector<Field> least = substitutedOperands({{7, 2, far.h0p}, {9, 2, far.ep}}, worked, 0,
                                                             [&](const std::vector<double>& n) {
                                                                 return capacity(FarSide{n[1], n[0]});
                                                             });
        // those places raised together where the line gives the capacity
        // to a REAL's seven digits only
        const std::vector<int> p = placesGivingExactly({least[0].d, least[1].d}, worked, 0, [&](const std::vector<int>& q) {
            return capacity(FarSide{printedAt(far.ep, q[1]), printedAt(far.h0p, q[0])});
        });
        const Field h0p = withPlaces(7, 2, p[0], far.h0p), ep = withPlaces(9, 2, p[1], far.ep);
        WR(9, R"x($N_{u2}=\frac{F_yA_s(h"_0-a_s)+F_{py}A_p(h"_0-a_p)}{e"}$\\[9pt])x");
        WR(9, R"($=\frac{)", Fw(4, 0, fy), R"(\times)", as, R"(\times()", h0p, "-", Iw(3, IA), ")+", Fw(5, 0, fpy),
           R"(\times)", ap, R"(\times()", h0p, "-", Fw(7, 1, IAP), ")}{", ep, "}=", Fw(9, 0, worked), R"(N$\\[9pt])");
        WR(8, R"x( Nu2=[Fy×As×(h"0-as)+Fpy×Ap×(h"0-ap)]/e")x");
        WR(8, " =[", Fw(4, 0, fy), "×", as, "×(", h0p, "-", Iw(4, IA), ")+", Fw(5, 0, fpy), "×", ap, "×(", h0p, "-",
           Fw(4, 1, IAP), ")]/", ep, "=", Fw(9, 0, worked), "N");
    } else {
        WR(9, R"x($e"=0$，$N$作用于$A"_s$与$A"_p$的合力点上，对该点的力矩平衡式不控制\\[9pt])x");
        WR(8, R"x( e"=0，N作用于A"s与A"p的合力点上，对该点的力矩平衡式不控制)x");
    }
    return Nu2;
}

// e' and h'0 of 6.2.23-2 with their lines in both reports, each
// difference's terms with the places that give its result as printed.
void farSideGeometry(int32_t IH, REAL a, int32_t IE, REAL ab) {
    const PrintedSum epSum = printedSum({IH, -a, -IE, -ab}, 1, 1, 9);
    const PrintedSum h0pSum = printedSum({IH, -ab}, 1, 1, 9);
    WR(9, R"x($e"=h-a-e-a"=)x", Iw(4, IH), "-", epSum.term(6, a), "-", Iw(4, IE), "-", epSum.term(6, ab), "=",
       epSum.printedTotal(7), R"x(mm,\ h"_0=h-a"=)x", Iw(4, IH), "-", h0pSum.term(6, ab), "=", h0pSum.printedTotal(6),
       R"(mm$\\[9pt])");
    WR(8, R"x( e"=h-a-e-a"=)x", Iw(4, IH), "-", epSum.term(6, a), "-", Iw(4, IE), "-", epSum.term(6, ab), "=",
       epSum.printedTotal(7), R"x(mm; h"0=h-a"=)x", Iw(4, IH), "-", h0pSum.term(6, ab), "=", h0pSum.printedTotal(6),
       "mm");
}

// The smaller of the two capacities, with the force the member takes at
// this eccentricity, in both reports; the result line. In double, as each
// capacity's line prints it (a REAL put 2192.99 kN beside the 2192984.9 N
// of N_u2).
std::string governingCapacity(double Nu1, double Nu2, int32_t IE) {
    const double inf = std::numeric_limits<double>::infinity();
    // A tie, or a capacity that is not a number, keeps Nu1.
    double Nu = Nu1;
    if (Nu2 < Nu1 || Nu1 == inf) Nu = Nu2;
    const Field kN = Fw(9, 2, Nu / 1000.0);
    WR(9, "小偏心受拉，取二者较小值，$N_u=", kN, R"(kN$\\[9pt])");
    WR(8, " 小偏心受拉，取二者较小值，Nu=", kN, "kN");
    // No design force is given: the result is the force the member
    // takes at this eccentricity.
    WR(9, "偏心距$e=", Iw(1, IE), R"(mm$处构件可承受的轴向拉力设计值$N\leq N_u=)", kN, R"(kN$\\[9pt])");
    WR(8, " 偏心距e=", Iw(1, IE), "mm处构件可承受的轴向拉力设计值N≤Nu=", kN, "kN");
    return rec("小偏心受拉，Nu=", kN, "kN");
}

}  // namespace

void ZUN1503P(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IA, const int32_t& IAB,
              const int32_t& IAP, const int32_t& IAPB, const int32_t& IE, const int32_t& IXGM,
              const REAL& AP, const REAL& APB, const REAL& AS, const REAL& ASBAR) {
    (void)KEYID;
    const REAL fpy = GETFPY(JSS);
    WR(8, " b=", Iw(4, IB), ";h=", Iw(4, IH), ";as=", Iw(3, IA), R"x(;a"s=)x", Iw(3, IAB), ";ap=", Iw(3, IAP),
       R"x(;a"p=)x", Iw(3, IAPB), "mm");
    WR(8, " C", Iw(2, ICS), "; Fpy=", Fw(5, 0, fpy), "MPa; e=", Iw(4, IE), "mm;σpe=", Iw(5, IXGM), "MPa");
    WR(8, " As=", Fw(7, 1, AS), R"x(;A"s=)x", Fw(7, 1, ASBAR), ";Ap=", Fw(7, 1, AP), R"x(;A"p=)x", Fw(7, 1, APB), "mm^2");
    const REAL fy = GETFY(ISS);

    sheetHeading(203, "woj0203.pdf", "预应力偏拉杆复核");
    TEXFIG0101(8, IB, IH, 0, 0, 0, 1, 1.0f);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "边长$b=", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 普通纵筋)", Iw(4, ISS), R"(,\ 预应力筋)", Iw(4, JSS),
       R"($MPa$,\ 有效预应力$\sigma_{pe}=)", Fw(9, 1, IXGM), R"(MPa$\\[9pt])");
    WR(9, "$A_s=", Fw(7, 1, AS), R"x(,\ A"_s=)x", Fw(7, 1, ASBAR), R"(,\ A_p=)", Fw(7, 1, AP), R"x(,\ A"_p=)x",
       Fw(7, 1, APB), R"(mm^2$\\[9pt])");
    WR(9, "$a_s=", Iw(3, IA), R"x(,\ a"_s=)x", Iw(3, IAB), R"(,\ a_p=)", Iw(7, IAP), R"x(,\ a"_p=)x",
       Iw(3, IAPB), R"(mm$\\[9pt])");
    // e as the dialog's "拉力偏心距e" is measured: from the resultant of the
    // bottom steel, towards the top.
    WR(9, R"x(轴向拉力$N$至$A_s$与$A_p$合力点的距离（偏向$A"_s$一侧）$e=)x", Iw(4, IE), R"(mm$\\[9pt])");
    // The control stress is at least the effective prestress (GB50010-2010 10.1.3).
    controlStressStatement(double(IXGM), strandOfClass(JSS), true);
    // The capacity of 6.2.23 takes the steel at f_py and f_y: the effective
    // prestress enters no line of it.
    WR(9, R"(（有效预应力$\sigma_{pe}$仅用于核对GB50010-2010第10.1.3条的张拉控制应力限值，)"
          R"(小偏心受拉承载力按第6.2.23条取预应力筋强度$f_{py}$，不含$\sigma_{pe}$）\\[9pt])");
    WR(8, " (σpe仅用于核对第10.1.3条张拉控制应力限值,小偏心受拉承载力(第6.2.23条)不含σpe)");

    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(①确定$A_s$与$A_p$的合力点距底边距离\\[9pt])");
    WR(8, " ①确定As与Ap的合力点距底边距离");
    const double aWorked = resultant(kBottom, fpy, fy, AP, IAP, AS, IA);
    const REAL a = aWorked;

    // Each difference's terms with the places that give its result as
    // printed (376.5 - 62.8 = 313.8 did not add).
    const REAL h0 = IH - a;
    const PrintedSum h0Sum = printedSum({IH, -a}, h0, 1, 1, 9);
    WR(9, "$h_0=h-a=", Iw(4, IH), "-", h0Sum.term(5, a), "=", h0Sum.printedTotal(6), R"(mm$\\[9pt])");
    WR(8, " h0=h-a=", Iw(4, IH), "-", h0Sum.term(5, a), "=", h0Sum.printedTotal(6), "mm");

    const double abWorked = resultant(kTop, fpy, fy, APB, IAPB, ASBAR, IAB);
    const REAL ab = abWorked;

    // Distance of N from the resultant of A's and A'p, and the depth of As
    // and Ap from the top below it (GB50010-2010 6.2.23: e', h'0 = h - a').
    farSideGeometry(IH, a, IE, ab);
    const FarSide far = farSide(IH, aWorked, IE, abWorked);
    WR(8, " IH/2-A=", Fw(7, 1, IH / 2 - a), ";IH/2-IAB=", Fw(7, 1, IH * 0.5 - IAB), "mm");

    std::string verdict;
    // e runs from the resultant of the bottom steel, so N lies between the
    // two resultants while e <= h0 - a'. Beyond that (up to h - a') e' turns
    // small or negative and Nu2 with it: a negative or infinite "capacity".
    // A resultant that is not a number (no top steel) answers no comparison:
    // that is taken as large eccentricity too.
    const REAL reach = h0 - ab;
    const PrintedSum reachSum = printedSum({h0, -ab}, reach, 1, 1, 9);
    if (IE <= reach) {
        WR(9, "$e=", Iw(1, IE), R"x(mm\leq h_0-a"=)x", reachSum.term(6, h0), "-", reachSum.term(6, ab), "=",
           reachSum.printedTotal(6), R"(mm$,\ $N$作用于$A_s$与$A_p$合力点和$A"_s$与$A"_p$合力点之间，属于小偏心受拉\\[9pt])");
        WR(8, " e=", Iw(1, IE), R"x(mm≤h0-a"=)x", reachSum.term(6, h0), "-", reachSum.term(6, ab), "=",
           reachSum.printedTotal(6), "mm,属于小偏心受拉");
        // N on one of the two resultants: the moments about it hold for any
        // N (a zero lever arm), so that equation sets no limit and the other
        // one governs (GB50010-2010 6.2.23).
        const double inf = std::numeric_limits<double>::infinity();
        const double Nu1 = nearSideCapacity(fy, ASBAR, IAB, fpy, APB, IAPB, IE, IH - aWorked);
        const double Nu2 = farSideCapacityLines(fy, AS, IA, fpy, AP, IAP, far);
        if (Nu1 == inf && Nu2 == inf) {
            bothReports("两合力点重合，不能计算！");
            showResult("两合力点重合，不能计算！");
            closeReports();
            return;
        }

        verdict = governingCapacity(Nu1, Nu2, IE);
    } else {
        WR(9, "$e=", Iw(1, IE), R"x(mm>h_0-a"=)x", reachSum.term(6, h0), "-", reachSum.term(6, ab), "=", reachSum.printedTotal(6),
           R"(mm$，$N$不在两合力点之间\\[9pt])");
        WR(8, " e=", Iw(1, IE), R"x(mm>h0-a"=)x", reachSum.term(6, h0), "-", reachSum.term(6, ab), "=", reachSum.printedTotal(6),
           "mm,N不在两合力点之间");
        bothReports("大偏心受拉，暂不能算！");
        verdict = "大偏心受拉，暂不能算！";
    }
    showResult(verdict);
    closeReports();
}

}  // namespace woj
