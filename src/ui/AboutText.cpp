// The About text. The home page address comes from the build, so the desktop
// files and this window always show the same one.
#include "AboutText.h"

#include "ProgramTexts.h"

namespace kelvaro {

QStringList AboutLines() {
    // The misspellings and the doubled blanks are the program's own text,
    // kept on purpose: users know the window by it, so it is not corrected.
    return {
        QStringLiteral("          The  biorythmic  acupuncture  is an  independent  method   of  "
                       "treatment."),
        QStringLiteral("This  method  used  do  not  take  into  account  a  status  of  disease."),
        QStringLiteral("The  treatment will be carried out only throug one needle is neces sary "
                       "enter the"),
        QStringLiteral("important  condition  in  correct way  presence of an kelvaro,  in which "
                       "needle"),
        QStringLiteral("in  the  activity  of  a meridian,  the certain  point opens.  In  the "
                       "same activity  of a"),
        QStringLiteral("meridian the  certain  point  opens   moment  of  time  is  the  main   "
                       "source  of  an"),
        QStringLiteral("exchange   of  energy   in  a   body.  At  production  needle   in  an "
                       "kelvaro the"),
        QStringLiteral("superfluous  energy  leaves  (abandons)  a  body,  and  insufficient  "
                       "enters,  that"),
        QStringLiteral("results  in balance  organism as a whole.  The  needle  is entered in the "
                       "point for"),
        QStringLiteral("20 - 30 of minutes perpendiculary."),
        QString(),
        QStringLiteral("           ") + HomePageAddress(),
    };
}

}  // namespace kelvaro
