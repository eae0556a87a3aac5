/*
 * Holds what the two web-opening designs share: stop puts the reason in the dialog and closes the
 * reports, refusedWithHeading writes the heading and refusals before that stop, and argumentTable
 * lays the beam's rows, each design's own rows and the centre check out in one fixed order.
 */
#include "members/openingshare.h"

#include "report/finish.h"
#include "report/report.h"
#include "toolkit/toolkit.h"

namespace woj::opening {

void stop(std::string_view reason) {
    WDialogPutString(1025, reason);
    WDialogPutString(1026, " ");
    closeReports();
}

bool refusedWithHeading(const ArgumentCheck& args, int32_t sheet, std::string_view file, std::string_view title) {
    if (!args.refused()) return false;
    sheetHeading(sheet, file, title);
    // The heading and refusals are written before stop, which closes the reports.
    args.report();
    stop(args.first());
    return true;
}

WholeRule centre(int32_t IH) {
    return [IH](ArgumentCheck& c, const Argument& a, int32_t IE) {
        if (IH <= 0) return;
        // Widened to 64 bits, so negating -2^31 and doubling stay in range; with IH 500, IE -249
        // passes (498 < 500) and 250 fails.
        const int64_t e = IE < 0 ? -static_cast<int64_t>(IE) : IE;
        c.require(2 * e < IH, a, IE, {"绝对值应小于h/2", "绝对值应小于$h/2$"});
    };
}

std::vector<ArgumentRow> argumentTable(const BeamArguments& a, std::initializer_list<ArgumentRow> opening,
                                       WholeRule chords, std::initializer_list<ArgumentRow> forces) {
    std::vector<ArgumentRow> rows = {
        {kWidth, a.IB, rule::wholeLength()},
        {kDepth, a.IH, rule::wholeLength()},
        {kConcreteGrade, a.ICS, rule::concreteGrade()},
        {kBarsGrade, a.ISS, rule::steelGrade()},
        {kStirrupGrade, a.JSS, rule::steelGrade()},
        {a.cover, a.IA, rule::wholeLength()},
        {{"箍筋间距s", "箍筋间距$s$"}, a.IST, rule::wholeLength()},
    };
    rows.insert(rows.end(), opening);
    rows.push_back({kCentre, a.IE, centre(a.IH)});
    // IA is checked again here, now under the design's own chord rule.
    rows.push_back({a.cover, a.IA, std::move(chords)});
    rows.push_back({{"孔洞中心处弯矩M", "孔洞中心处弯矩$M$"}, a.XM, rule::finite()});
    rows.insert(rows.end(), forces);
    rows.push_back({{"孔洞中心处剪力V", "孔洞中心处剪力$V$"}, a.V, rule::finite()});
    return rows;
}

}  // namespace woj::opening
