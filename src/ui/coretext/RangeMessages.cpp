// One wording per field; a refusal without a field is the core's own text.
#include "RangeMessages.h"

#include <QCoreApplication>

namespace kelvaro {

QString RangeMessageText(const StepOutcome& outcome) {
    switch (outcome.Field) {
        case EntryField::Year:
            return QCoreApplication::translate("RangeMessages",
                                               "Invalid YEAR, year range: 2002-2061");
        case EntryField::Month:
            return QCoreApplication::translate("RangeMessages", "Invalid MONTH, month range: 1-12");
        case EntryField::Day:
            return QCoreApplication::translate("RangeMessages", "Invalid DAY, day range: 1-%1")
                .arg(outcome.LastDay);
        case EntryField::Hours:
            //: The closing parenthesis is part of the message the program has
            //: always shown; a translation may leave it out.
            return QCoreApplication::translate("RangeMessages",
                                               "Invalid HOUR, hours range: 00-23)");
        case EntryField::Minutes:
            return QCoreApplication::translate("RangeMessages",
                                               "Invalid MINUTES, minutes range: 00-59");
        case EntryField::None:
            break;
    }
    return QString::fromStdString(outcome.Message);
}

}  // namespace kelvaro
